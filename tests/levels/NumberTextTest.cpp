/*
 * Checks the two number readers. Each skips leading blanks and an optional sign, reads as far as
 * the text forms a number, and reports Ok with 0 when no number starts there. readDecimal reports
 * Unusable for NaN, infinities and values out of double range, and leaves 0 in the output.
 * readInteger stops at the first non-digit and clamps overflow to INT_MAX or INT_MIN, reporting
 * Unusable.
 */
#include <gtest/gtest.h>
#include <climits>
#include "format/NumberText.h"

using tolvar::NumberRead;

TEST(NumberText, DecimalsReadAsFarAsTheyAreNumbers)
{
    struct Case { const char* text; NumberRead result; double value; };
    // "12,5" reads 12 because a comma ends the number, and "0x10" reads 0 because a hexadecimal
    // prefix is not taken. Every Unusable row expects 0 in place of the -1 the output started as.
    const Case cases[] = {
        {"12.50", NumberRead::Ok, 12.5}, {"-3.0", NumberRead::Ok, -3.0}, {"  +7", NumberRead::Ok, 7.0},
        {".5", NumberRead::Ok, 0.5}, {"2.5s", NumberRead::Ok, 2.5}, {"1e3", NumberRead::Ok, 1000.0},
        {"", NumberRead::Ok, 0.0}, {"abc", NumberRead::Ok, 0.0}, {"-", NumberRead::Ok, 0.0},
        {"12,5", NumberRead::Ok, 12.0},
        {"nan", NumberRead::Unusable, 0.0}, {"-INF", NumberRead::Unusable, 0.0},
        {"Infinity", NumberRead::Unusable, 0.0}, {"0x10", NumberRead::Ok, 0.0},
        {"1e999", NumberRead::Unusable, 0.0}, {"-1e400", NumberRead::Unusable, 0.0},
    };
    for (const Case& c : cases) {
        double value = -1.0;
        EXPECT_EQ(c.result, tolvar::readDecimal(c.text, value)) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(c.value, value) << '"' << c.text << '"';
    }
}

TEST(NumberText, IntegersStopAtTheFirstNonDigitAndClampOverflow)
{
    struct Case { const char* text; NumberRead result; int value; };
    // 2147483648 is one past INT_MAX, so it clamps to INT_MAX and reports Unusable, while the
    // exact limits still read Ok.
    const Case cases[] = {
        {"25", NumberRead::Ok, 25}, {" -40", NumberRead::Ok, -40}, {"+3", NumberRead::Ok, 3},
        {"2.5", NumberRead::Ok, 2}, {"x1", NumberRead::Ok, 0}, {"", NumberRead::Ok, 0},
        {"2147483647", NumberRead::Ok, INT_MAX}, {"-2147483648", NumberRead::Ok, INT_MIN},
        {"2147483648", NumberRead::Unusable, INT_MAX}, {"-99999999999999999999", NumberRead::Unusable, INT_MIN},
    };
    for (const Case& c : cases) {
        int value = -1;
        EXPECT_EQ(c.result, tolvar::readInteger(c.text, value)) << '"' << c.text << '"';
        EXPECT_EQ(c.value, value) << '"' << c.text << '"';
    }
}
