/*
 * Converts between wide text and bytes as Latin-1, one character for each byte, in both
 * directions.
 */
#include "editor/level/TextBytes.h"

namespace editor {

std::string narrowText(const wchar_t* text)
{
    std::string out;
    for (const wchar_t* p = text; p && *p; ++p)
        out += (*p >= 0 && *p <= 255) ? static_cast<char>(*p) : '?';
    return out;
}

std::wstring widenText(const char* text)
{
    std::wstring out;
    // Going through unsigned char keeps bytes 128..255 from sign-extending into negative
    // characters.
    for (const char* p = text; p && *p; ++p)
        out += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return out;
}

}  // namespace editor
