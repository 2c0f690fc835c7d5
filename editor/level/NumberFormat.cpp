#include "editor/level/NumberFormat.h"

#include <charconv>
#include <cmath>
#include "format/NumberText.h"

namespace editor {

std::string formatFixed(double value, int places)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

std::wstring formatFixedW(double value, int places) { return widenText(formatFixed(value, places).c_str()); }

std::wstring formatIntegerW(int value) { return std::to_wstring(value); }

bool readCoordinate(const char* text, float& value)
{
    double read = 0.0;
    if (tolvar::readDecimal(text, read) != tolvar::NumberRead::Ok || std::fabs(read) > tolvar::MaxLevelCoordinate)
        return false;
    value = static_cast<float>(read);
    return true;
}

bool readTypedCoordinate(const wchar_t* text, float& value)
{
    return readCoordinate(narrowText(text).c_str(), value);
}

bool readIntegerWithin(const char* text, int lowest, int highest, int& value)
{
    int read = 0;
    if (tolvar::readInteger(text, read) != tolvar::NumberRead::Ok || read < lowest || read > highest)
        return false;
    value = read;
    return true;
}

}  // namespace editor
