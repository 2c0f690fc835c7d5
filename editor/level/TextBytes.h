#pragma once
// The level file keeps text as bytes; the GUI shows wide text. Paths are
// never converted: they stay the bytes the file system gave.
#include <string>

namespace editor {

// One character to one byte; characters above 255 cannot be written and become '?'.
std::string narrowText(const wchar_t* text);
// One byte to one character.
std::wstring widenText(const char* text);

}  // namespace editor
