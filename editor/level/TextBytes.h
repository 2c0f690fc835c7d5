#pragma once
// The level file keeps text as bytes; the GUI shows wide text. Paths are
// never converted: they stay the bytes the file system gave.
#include <string>

namespace editor {

// One character to one byte; characters above 255 cannot be written and become '?'.
std::string narrowText(const wchar_t* text);
// One byte to one character.
std::wstring widenText(const char* text);
// Bytes that may be UTF-8 (a file name), as text to show; bytes that are
// not UTF-8 show one byte to one character.
std::wstring displayText(const std::string& bytes);

}  // namespace editor
