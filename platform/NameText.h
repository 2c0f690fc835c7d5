#pragma once
// File names are bytes; the programs show them as text. Every place that
// shows one (the lists of levels and files, message boxes, the dialogs, the
// window title) decodes it here, so a name reads the same wherever it
// stands, in the game and in the editor alike.
#include <cstddef>
#include <string>

namespace tolvar {

// The length of the well-formed UTF-8 sequence at the start of the
// `available` bytes at `text`, with its code point in `code`; 0 when the
// bytes there are none (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate or a value beyond U+10FFFF), `code` then left
// as it was.
int readUtf8(const unsigned char* text, size_t available, char32_t& code);

// Bytes shown as text: UTF-8 decoded, each byte that is no part of a valid
// sequence shown as U+FFFD.
std::wstring displayText(const std::string& bytes);
// Typed text as the bytes of a name: UTF-8.
std::string utf8Bytes(const std::wstring& text);

}  // namespace tolvar
