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
    for (const char* p = text; p && *p; ++p)
        out += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return out;
}

std::wstring displayText(const std::string& bytes)
{
    std::wstring out;
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        const int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (more < 0 || i + more >= bytes.size())
            return widenText(bytes.c_str());
        wchar_t code = more == 0 ? c : c & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return widenText(bytes.c_str());
            code = (code << 6) | (next & 0x3F);
        }
        out += code;
        i += more + 1;
    }
    return out;
}

}  // namespace editor
