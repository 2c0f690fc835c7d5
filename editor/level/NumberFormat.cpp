/*
 * Writes numbers with std::to_chars, which ignores the locale, and reads them with
 * tolvar::readDecimal under the level's limits. On a failed read the caller's value is left
 * untouched.
 */
#include "editor/level/NumberFormat.h"

#include <charconv>
#include <cmath>
#include "format/NumberText.h"

namespace editor {

std::string formatFixed(double value, int places)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    // to_chars fails only when the text does not fit in 64 characters (a huge fixed value); "0" is
    // written then.
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

std::wstring formatFixedW(double value, int places) { return widenText(formatFixed(value, places).c_str()); }

std::wstring formatIntegerW(int value) { return std::to_wstring(value); }

std::string formatSeconds(float seconds)
{
    char buffer[64];
    // Fixed notation without a precision: the shortest text that reads back
    // to the same float.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

bool readCoordinate(const char* text, float& value)
{
    double read = 0.0;
    // A value beyond the limit leaves value untouched, so the caller keeps its old coordinate.
    if (tolvar::readDecimal(text, read) != tolvar::NumberRead::Ok || std::fabs(read) > tolvar::MaxLevelCoordinate)
        return false;
    value = static_cast<float>(read);
    return true;
}

// Wide characters above 255 become '?', which ends the number at that point.
bool readTypedCoordinate(const wchar_t* text, float& value)
{
    return readCoordinate(narrowText(text).c_str(), value);
}

bool readClockSeconds(const char* text, float& value)
{
    double read = 0.0;
    if (tolvar::readDecimal(text, read) != tolvar::NumberRead::Ok)
        return false;
    // Compared as the game keeps it, a float.
    const float seconds = static_cast<float>(read);
    // Written as !( ... ) so that any value failing both comparisons is refused too.
    if (!(seconds > 0.0f && seconds <= tolvar::MaxClockSeconds))
        return false;
    value = seconds;
    return true;
}

}  // namespace editor
