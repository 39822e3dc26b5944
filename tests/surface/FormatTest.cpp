#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "surface/Format.h"

namespace skyhop {
namespace {

struct FormatCase {
    const char* format;
    std::vector<FormatValue> values;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << '"' << c.format << "\" -> \"" << c.expected << '"';
}

std::string format(const FormatCase& c) {
    return formatUsing(c.format, c.values);
}

class NumberFields : public ::testing::TestWithParam<FormatCase> {};
TEST_P(NumberFields, RoundAlignAndSign) {
    EXPECT_EQ(format(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NumberFields,
    ::testing::Values(
        // a half rounds away from zero, judged on the 7-digit decimal form (0.35f < 0.35)
        FormatCase{"##.#", {0.35f}, " 0.4"}, FormatCase{"###", {2.5f}, "  3"},
        FormatCase{"###", {-2.5f}, " -3"}, FormatCase{"###", {3.5f}, "  4"},
        FormatCase{"##.#", {12.25f}, "12.3"}, FormatCase{"#.##", {1.005f}, "1.01"},
        FormatCase{"##.#", {-0.05f}, "-0.1"}, FormatCase{"##.#", {7.04f}, " 7.0"},
        // a value below 1: a 0 before the point only where the field has room
        FormatCase{".#", {0.35f}, ".4"}, FormatCase{"#.#", {-0.35f}, "-.4"},
        FormatCase{"#.#", {0.5f}, "0.5"}, FormatCase{"###", {0.2f}, "  0"},
        FormatCase{".##", {0.125f}, ".13"},
        // zero and values rounding to zero carry no sign
        FormatCase{"##.#", {-0.0f}, " 0.0"}, FormatCase{"##.#", {-0.04f}, " 0.0"},
        FormatCase{"###", {-0.4f}, "  0"}, FormatCase{"#.##", {1e-20f}, "0.00"},
        // a point directly behind the digits
        FormatCase{"##.", {3.7f}, " 4."},
        // too wide: "%" and the number as wide as it needs
        FormatCase{"###", {12345.0f}, "%12345"}, FormatCase{"##.#", {123.45f}, "%123.5"},
        FormatCase{"#.#", {9.95f}, "%10.0"}, FormatCase{"##", {-10.0f}, "%-10"},
        FormatCase{".#", {-0.35f}, "%-.4"}, FormatCase{"###", {1e15f}, "%1000000000000000"},
        FormatCase{"###", {999.5f}, "%1000"}));

class TextFieldsAndLiterals : public ::testing::TestWithParam<FormatCase> {};
TEST_P(TextFieldsAndLiterals, Print) {
    EXPECT_EQ(format(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TextFieldsAndLiterals,
    ::testing::Values(
        FormatCase{"\\\\", {std::string("ABC")}, "AB"},
        FormatCase{"[\\   \\]", {std::string("AB")}, "[AB   ]"},
        FormatCase{"\\  \\", {std::string("")}, "    "},
        // a number in a text field is its number text; a text in a number field is 0
        FormatCase{"\\  \\", {5.0f}, " 5  "}, FormatCase{"##.#", {std::string("x")}, " 0.0"},
        // a lone backslash and dots away from '#' print unchanged
        FormatCase{"a\\b ##", {1.0f}, "a\\b  1"},
        FormatCase{"Local .. Sunspot #", {7.0f}, "Local .. Sunspot 7"},
        FormatCase{"Total: ##.", {}, "Total: "}, FormatCase{"no fields", {1.0f}, "no fields"},
        // the format is used again while values remain; it stops before a field without one
        FormatCase{"## ", {1.0f, 2.0f, 3.0f}, " 1  2  3 "},
        FormatCase{"Range=#####km,#####nm", {150.0f}, "Range=  150km,"}));

class ProgramFormats : public ::testing::TestWithParam<FormatCase> {};
TEST_P(ProgramFormats, Print) {
    EXPECT_EQ(format(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Program, ProgramFormats,
    ::testing::Values(
        FormatCase{"Fmuf=##.# Fluf=##.# F-Ecof=##.# MHz ## Hops",
                   {14.25f, 3.5f, 8.05f, 2.0f},
                   "Fmuf=14.3 Fluf= 3.5 F-Ecof= 8.1 MHz  2 Hops"},
        FormatCase{"Range=#####km,#####nm", {12345.6f, 6666.4f}, "Range=12346km, 6666nm"},
        FormatCase{"Az=#### El=###.# deg", {275.5f, 12.25f}, "Az= 276 El= 12.3 deg"},
        FormatCase{
            "##.# ###.# ###.# #### ", {3.5f, -12.75f, 100.0f, 1500.0f}, " 3.5 -12.8 100.0 1500 "},
        FormatCase{"     ###.# ###.#      ", {-45.5f, 0.05f}, "     -45.5   0.1      "},
        FormatCase{
            "\\\\ \\  \\ \\\\:\\\\ Local .. Sunspot Number = ####",
            {std::string("03"), std::string("Mar"), std::string("12"), std::string("30"), 150.0f},
            "03 Mar  12:30 Local .. Sunspot Number =  150"},
        FormatCase{"     2- Home Latitude/Longitude = ###.# N / ####.# W",
                   {39.5f, 77.25f},
                   "     2- Home Latitude/Longitude =  39.5 N /   77.3 W"},
        FormatCase{
            " ##    ##.#    ###.#  \\   \\   ###.#      ##    ##.#    ###.#  \\   \\   ###.#",
            {1.0f, 20.0f, 33.0f / 3.28f, std::string("Hor"), 2.15f, 2.0f, 15.5f, 0.5f,
             std::string("Vertical"), -1.25f},
            "  1    20.0     10.1  Hor       2.2       2    15.5      0.5  Verti    -1.3"},
        FormatCase{"             ### DX Atlas Entries Loaded",
                   {437.0f},
                   "             437 DX Atlas Entries Loaded"}));

TEST(FormatNumberField, MatchesTheFieldOfAFormat) {
    EXPECT_EQ(formatNumberField(0.35f, 2, 1, true), " 0.4");
    EXPECT_EQ(formatNumberField(2.5f, 3, 0, false), "  3");
    EXPECT_EQ(formatNumberField(12.0f, 2, 0, true), "12.");
    EXPECT_EQ(formatNumberField(-1.0f, 1, 0, false), "%-1");
}

// The number field as it was first written, on the digits of printf's "%.6e": the reference that
// the field's quicker routine must match for every float.
std::string referenceNumberField(float value, int integerPositions, int decimals, bool hasPoint) {
    if (!hasPoint) decimals = 0;
    std::string digits;
    int exponent = 0;
    bool isNegative = false;
    if (!std::isnan(value) && value != 0.0f) {
        isNegative = value < 0.0f;
        const float magnitude = std::isinf(value) ? FLT_MAX : std::fabs(value);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(magnitude));
        digits = std::string(1, buffer[0]) + std::string(buffer + 2, 6);
        exponent = std::atoi(buffer + 9) - 6;
        while (digits.size() > 1 && digits.back() == '0') {
            digits.pop_back();
            ++exponent;
        }
    }
    if (!digits.empty() && -exponent > decimals) {
        const std::size_t dropped = static_cast<std::size_t>(-exponent - decimals);
        const bool roundUp = dropped <= digits.size() && digits[digits.size() - dropped] >= '5';
        digits.resize(dropped < digits.size() ? digits.size() - dropped : 0);
        if (roundUp) {
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
            } else {
                ++digits[i - 1];
            }
        }
        exponent = -decimals;
    }
    std::string scaled =
        digits.empty() ? std::string() : digits + std::string(exponent + decimals, '0');
    const bool negative = isNegative && !scaled.empty();
    if (scaled.size() < static_cast<std::size_t>(decimals)) {
        scaled.insert(0, decimals - scaled.size(), '0');
    }
    const std::string integerPart = scaled.substr(0, scaled.size() - decimals);
    const std::string fraction =
        hasPoint ? std::string(".").append(scaled, scaled.size() - decimals) : std::string();
    const std::string sign = negative ? "-" : "";
    const int needed = static_cast<int>(sign.size() + integerPart.size());
    if (needed > integerPositions) return "%" + sign + integerPart + fraction;
    const std::string lead = integerPart.empty() && needed < integerPositions ? "0" : "";
    const std::string body = sign + lead + integerPart + fraction;
    const int width = integerPositions + (hasPoint ? 1 + decimals : 0);
    return std::string(width - static_cast<int>(body.size()), ' ') + body;
}

// Every field shape the program prints and a few more, over a spread of all magnitudes, the
// values on and beside each rounding half of 0 to 3 decimals, and the floats that cannot round.
TEST(FormatNumberField, MatchesTheReferenceForEveryKindOfFloat) {
    struct Shape {
        int integerPositions, decimals;
        bool hasPoint;
    };
    const Shape shapes[] = {{2, 1, true},  {3, 1, true},  {3, 0, false}, {4, 0, false},
                            {5, 0, false}, {9, 0, false}, {1, 0, false}, {0, 2, true},
                            {2, 2, true},  {3, 3, true},  {2, 0, true}};
    std::vector<float> values = {0.0f,    -0.0f,   NAN,      INFINITY, -INFINITY, FLT_MAX,
                                 FLT_MIN, 1e-45f,  0.05f,    0.5f,     9.95f,     99.95f,
                                 999.5f,  9999.5f, 99999.5f, 1e7f,     1e18f,     1e-3f};
    for (std::uint32_t bits = 0x00000001u; bits < 0x7f800000u; bits += 262147u) {
        values.push_back(std::bit_cast<float>(bits));
        values.push_back(-std::bit_cast<float>(bits));
    }
    for (int decimals = 0; decimals <= 3; ++decimals) {
        const float step = std::pow(10.0f, static_cast<float>(-decimals));
        for (int k = 0; k < 1000; ++k) {
            float x = (static_cast<float>(k) + 0.5f) * step;
            for (int i = 0; i < 3; ++i) x = std::nextafter(x, 0.0f);
            for (int i = 0; i < 7; ++i, x = std::nextafter(x, INFINITY)) {
                values.push_back(x);
                values.push_back(-x);
            }
        }
    }
    for (float x : values) {
        for (const Shape& s : shapes) {
            ASSERT_EQ(formatNumberField(x, s.integerPositions, s.decimals, s.hasPoint),
                      referenceNumberField(x, s.integerPositions, s.decimals, s.hasPoint))
                << x << " in " << s.integerPositions << "." << s.decimals;
        }
    }
}

}  // namespace
}  // namespace skyhop
