#pragma once
// Numbers as the level file holds them and as the author types them:
// written with a point whatever the process locale is, and read with the
// same limits the game's reader puts on a level.
#include <string>
#include "editor/level/TextBytes.h"
#include "format/LevelLimits.h"

namespace editor {

// A clock's whole seconds per cycle: the game refuses a clock outside these.
const int MinClockSeconds = 1;
const int MaxClockSeconds = static_cast<int>(tolvar::MaxClockSeconds);

// Fixed notation with `places` decimals, for instance 12.50 or -3.0.
std::string formatFixed(double value, int places);
std::wstring formatFixedW(double value, int places);
std::wstring formatIntegerW(int value);

// The text as far as it is a number, 0 when it begins with none (so a lone
// "-" being typed reads 0). False for NaN, infinity and values beyond
// tolvar::MaxLevelCoordinate: the caller keeps its old value.
bool readCoordinate(const char* text, float& value);
bool readTypedCoordinate(const wchar_t* text, float& value);

// A whole number within lowest..highest; false (value untouched) otherwise.
bool readIntegerWithin(const char* text, int lowest, int highest, int& value);

}  // namespace editor
