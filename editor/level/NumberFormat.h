#pragma once
// Numbers as the level file holds them and as the author types them:
// written with a point whatever the process locale is, and read with the
// same limits the game's reader puts on a level.
#include <string>
#include "editor/level/TextBytes.h"
#include "format/LevelLimits.h"

namespace editor {

// Fixed notation with `places` decimals, for instance 12.50 or -3.0.
std::string formatFixed(double value, int places);
std::wstring formatFixedW(double value, int places);
std::wstring formatIntegerW(int value);
// A clock's seconds: as few decimals as read back to the same value, so a
// whole number is written without any ("5") and 7.5 stays "7.5".
std::string formatSeconds(float seconds);

// The text as far as it is a number, 0 when it begins with none (so a lone
// "-" being typed reads 0). False for NaN, infinity and values beyond
// tolvar::MaxLevelCoordinate: the caller keeps its old value.
bool readCoordinate(const char* text, float& value);
bool readTypedCoordinate(const wchar_t* text, float& value);

// A clock's seconds as the game takes them: above 0 and at most
// tolvar::MaxClockSeconds; false (value untouched) otherwise.
bool readClockSeconds(const char* text, float& value);

}  // namespace editor
