#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "base/FixedText.h"

namespace skyhop {
namespace {

// The columns must read exactly as printf writes them: halves, negative zero, rounding up a
// digit, widths too narrow, the non-finite values.
TEST(FixedText, WritesWhatPrintfWrites) {
    const double values[] = {0.0,
                             -0.0,
                             0.05,
                             0.15,
                             0.25,
                             -0.04,
                             2.5,
                             3.5,
                             -127.85,
                             99.95,
                             9.995,
                             1e-7,
                             123456789.125,
                             -1e300,
                             28.49999,
                             1.0 / 3,
                             14.175,
                             -143.04,
                             std::nan(""),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const double value : values) {
        for (const int precision : {0, 1, 2, 3}) {
            for (const int width : {0, 3, 6, 9}) {
                char expected[400];
                std::snprintf(expected, sizeof expected, "%*.*f", width, precision, value);
                std::string text = "|";
                appendFixed(text, value, precision, width);
                EXPECT_EQ(text, std::string("|") + expected)
                    << value << " %" << width << "." << precision << "f";
            }
        }
    }
}

TEST(FixedText, PadsTextOnTheRightAndNeverCutsIt) {
    for (const char* item : {"", "S9", "S9+20", "atmospheric", "galactic noise source"}) {
        for (const int width : {0, 5, 11}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%-*s", width, item);
            std::string text;
            appendPadded(text, item, width);
            EXPECT_EQ(text, expected) << item << " " << width;
        }
    }
}

}  // namespace
}  // namespace skyhop
