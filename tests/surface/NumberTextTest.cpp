#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "surface/NumberText.h"

namespace skyhop {
namespace {

struct TextCase {
    float x;
    const char* text;  // numberText(x)
};

class NumberTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextCases, GivesSignAndShortestDigits) {
    EXPECT_EQ(numberText(GetParam().x), GetParam().text) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NumberTextCases,
    ::testing::Values(
        // sign position, at most 7 significant digits, no 0 before the point
        TextCase{39.5f, " 39.5"}, TextCase{-77.0f, "-77"}, TextCase{100.0f, " 100"},
        TextCase{0.5f, " .5"}, TextCase{-0.25f, "-.25"}, TextCase{0.0125f, " .0125"},
        TextCase{1.234567f, " 1.234567"}, TextCase{33.0f / 3.28f, " 10.06098"},
        TextCase{0.1f, " .1"}, TextCase{1.0f / 3.0f, " .3333333"},
        TextCase{2.0f / 3.0f, " .6666667"}, TextCase{0.0f, " 0"}, TextCase{-0.0f, " 0"},
        // rounding to 7 digits carries into a new leading digit
        TextCase{std::nextafter(2.0f, 0.0f), " 2"}, TextCase{0.99999994f, " .9999999"},
        // plain form up to e + n = 7 and |e| = 7
        TextCase{1234567.0f, " 1234567"}, TextCase{1200000.0f, " 1200000"},
        TextCase{9999999.0f, " 9999999"}, TextCase{1e-7f, " .0000001"},
        TextCase{-1.25e-5f, "-.0000125"},
        // exponent form beyond
        TextCase{1e7f, " 1E+07"}, TextCase{1.2345678e7f, " 1.234568E+07"},
        TextCase{1e-8f, " 1E-08"}, TextCase{1.5e-7f, " 1.5E-07"},
        TextCase{-16777216.0f, "-1.677722E+07"}, TextCase{1e15f, " 1E+15"},
        TextCase{FLT_MAX, " 3.402823E+38"}, TextCase{-FLT_MIN, "-1.175494E-38"},
        TextCase{std::nextafter(0.0f, 1.0f), " 1.401298E-45"}));

TEST(DecimalDigits, HoldsDigitsExponentAndSign) {
    const DecimalDigits third = decimalDigits(-1.0f / 3.0f);
    EXPECT_EQ(third.digits, "3333333");
    EXPECT_EQ(third.exponent, -7);
    EXPECT_TRUE(third.negative);

    const DecimalDigits hundred = decimalDigits(100.0f);
    EXPECT_EQ(hundred.digits, "1");
    EXPECT_EQ(hundred.exponent, 2);
    EXPECT_FALSE(hundred.negative);

    // correctly rounded from the exact float: 0.35f is 0.34999999…, which shows as 35 × 10^-2
    const DecimalDigits point35 = decimalDigits(0.35f);
    EXPECT_EQ(point35.digits, "35");
    EXPECT_EQ(point35.exponent, -2);

    const DecimalDigits negativeZero = decimalDigits(-0.0f);
    EXPECT_EQ(negativeZero.digits, "0");
    EXPECT_EQ(negativeZero.exponent, 0);
    EXPECT_FALSE(negativeZero.negative);
}

TEST(UnsignedNumberText, HasNoSignPosition) {
    EXPECT_EQ(unsignedNumberText(-0.5f), ".5");
    EXPECT_EQ(unsignedNumberText(-1e7f), "1E+07");
    EXPECT_EQ(unsignedNumberText(40.0f), "40");
}

}  // namespace
}  // namespace skyhop
