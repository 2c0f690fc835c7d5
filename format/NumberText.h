#pragma once
// Numbers in our data files, read the same whatever the process locale is
// (a dialog of the engine switches it to the user's, with its decimal comma).

namespace tolvar {

enum class NumberRead {
    Ok,         // a number, or text that holds none (which reads as 0)
    Unusable    // NaN, infinity, or beyond the range of the type
};

// Leading blanks, an optional sign, digits with an optional point and
// fraction and an optional exponent; reading stops at the first character
// that does not fit. Text that does not begin with a number reads as 0;
// "nan" and "inf" (in any letter case), as the C library reads them, and
// values beyond the double range are Unusable.
NumberRead readDecimal(const char* text, double& value);

// Leading blanks, an optional sign and decimal digits; reading stops at the
// first character that is not a digit, no digits read as 0. A value beyond
// the int range is clamped and reported Unusable.
NumberRead readInteger(const char* text, int& value);

}  // namespace tolvar
