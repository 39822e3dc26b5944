#include <gtest/gtest.h>

#include "lookup/BandName.h"

namespace skyhop::test {
namespace {

TEST(BandName, NamesNumbersAndFrequencies) {
    struct Case {
        const char* text;
        int band;
    };
    const Case cases[] = {
        {"80m", 1},  {"40M", 2},    {"30 m", 3}, {"20m", 4},   {"17m", 5},  {"15m", 6},
        {"12m", 7},  {"10m", 8},    {"1", 1},    {"7", 7},     {"8", 8},    {"3.5", 1},
        {"3.8", 1},  {"7.0", 2},    {"7MHz", 2}, {"7 mhz", 2}, {"10", 3},   {"10.1", 3},
        {"14", 4},   {"14.074", 4}, {"18.1", 5}, {"21", 6},    {"24.5", 7}, {"24.9", 7},
        {"28.5", 8}, {"29.7", 8},   {"28", 8},
    };
    for (const Case& c : cases) EXPECT_EQ(parseBandName(c.text), c.band) << c.text;
}

TEST(BandName, RefusesOtherTexts) {
    for (const char* text : {"", "0", "9", "60m", "6m", "160m", "5.3", "13.9", "29.8", "abc",
                             "20mm", "-1", "1e1", "MHz", "m", "14,0"}) {
        EXPECT_FALSE(parseBandName(text)) << text;
    }
}

}  // namespace
}  // namespace skyhop::test
