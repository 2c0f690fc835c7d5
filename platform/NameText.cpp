/*
 * Converts between UTF-8 bytes and wide text. readUtf8 checks and decodes one sequence.
 * displayText walks a byte string through it, putting U+FFFD in place of each byte it rejects.
 * utf8Bytes encodes each wide character back, putting U+FFFD in place of surrogates and values
 * above U+10FFFF.
 */
#include "platform/NameText.h"

#include <algorithm>

namespace tolvar {

int readUtf8(const unsigned char* text, size_t available, char32_t& code)
{
    if (available == 0)
        return 0;
    const unsigned char lead = text[0];
    int length;
    char32_t value, smallest;
    // Lead bytes 0xC0 and 0xC1 could only begin overlong two-byte forms, and leads from 0xF5 on
    // could only give values past U+10FFFF, so those leads, like a stray continuation byte, fall
    // to return 0.
    if (lead < 0x80) { code = lead; return 1; }
    else if (lead >= 0xC2 && lead <= 0xDF) { length = 2; value = lead & 0x1F; smallest = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; value = lead & 0x0F; smallest = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; value = lead & 0x07; smallest = 0x10000; }
    else return 0;
    if (available < static_cast<size_t>(length))
        return 0;
    // For C3 A9 the value starts at 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9, which is at least
    // 0x80, so 2 is returned.
    for (int i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (text[i] & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not text.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    code = value;
    return length;
}

std::wstring displayText(const std::string& bytes)
{
    std::wstring text;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* end = p + bytes.size();
    while (p < end) {
        char32_t code = 0xFFFD;
        // On a rejected byte readUtf8 returns 0 and leaves code at U+FFFD, and max then steps one
        // byte on; so the cut sequence E2 82 yields two U+FFFD.
        const int length = std::max(readUtf8(p, static_cast<size_t>(end - p), code), 1);
        text += static_cast<wchar_t>(code);
        p += length;
    }
    return text;
}

std::string utf8Bytes(const std::wstring& text)
{
    std::string bytes;
    for (wchar_t c : text) {
        char32_t code = static_cast<char32_t>(c);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (code >> 18));
            bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

}  // namespace tolvar
