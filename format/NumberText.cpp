#include "NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace tolvar {

namespace {

// Leading blanks and an optional sign, as the C library's conversions take them.
const char* skipBlanksAndSign(const char* p, bool& negative)
{
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
        ++p;
    negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    return p;
}

}  // namespace

NumberRead readDecimal(const char* text, double& value)
{
    value = 0.0;
    bool negative = false;
    const char* p = skipBlanksAndSign(text, negative);
    // The C library would read these as values no level can use.
    if (strncasecmp(p, "nan", 3) == 0 || strncasecmp(p, "inf", 3) == 0)
        return NumberRead::Unusable;
    // Only digits, or a point followed by a digit, start a number; from_chars
    // would also take hexadecimal forms.
    if (!(*p >= '0' && *p <= '9') && !(*p == '.' && p[1] >= '0' && p[1] <= '9'))
        return NumberRead::Ok;
    double parsed = 0.0;
    auto result = std::from_chars(p, p + std::strlen(p), parsed, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range || !std::isfinite(parsed))
        return NumberRead::Unusable;
    value = negative ? -parsed : parsed;
    return NumberRead::Ok;
}

NumberRead readInteger(const char* text, int& value)
{
    value = 0;
    bool negative = false;
    const char* p = skipBlanksAndSign(text, negative);
    long long magnitude = 0;
    bool tooBig = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) {
            tooBig = true;
            magnitude = static_cast<long long>(INT_MAX) + 1;
        }
    }
    long long signedValue = negative ? -magnitude : magnitude;
    if (tooBig || signedValue > INT_MAX || signedValue < INT_MIN) {
        value = negative ? INT_MIN : INT_MAX;
        return NumberRead::Unusable;
    }
    value = static_cast<int>(signedValue);
    return NumberRead::Ok;
}

}  // namespace tolvar
