#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "geo/DateTimeText.h"

namespace skyhop {
namespace {

struct NumberCase {
    std::string text;
    std::size_t position;
    float expected;
};

class NumberAtTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberAtTest, ReadsTheLongestDecimalNumberAtThePosition) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(numberAt(c.text, c.position), c.expected) << '"' << c.text << "\" @" << c.position;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberAtTest,
    ::testing::Values(NumberCase{"06-21-2026", 0, 6}, NumberCase{"06-21-2026", 3, 21},
                      NumberCase{"12:34:56", 3, 34}, NumberCase{"  7:35", 0, 7},  // blanks skipped
                      NumberCase{"1.5x", 0, 1.5f},                                // decimal point
                      NumberCase{"-3-", 0, -3},                                   // sign
                      NumberCase{"1E2", 0, 100},                                  // exponent
                      NumberCase{"2E", 0, 2},  // no exponent digits
                      NumberCase{"ab", 0, 0},  // no number
                      NumberCase{"-", 0, 0}, NumberCase{"", 0, 0},
                      NumberCase{"12", 3, 0},  // past the end
                      // beyond single precision: the largest float, so
                      // that "12:1E39" gives no infinite time
                      NumberCase{"12:1E39", 3, FLT_MAX}, NumberCase{"-1E39", 0, -FLT_MAX},
                      NumberCase{"1E-50", 0, 0}));

struct DeriveCase {
    std::string date;
    std::string time;
    int monthIndex;
    float day;
    float hours;
};

class DeriveDateTimeTest : public ::testing::TestWithParam<DeriveCase> {};

TEST_P(DeriveDateTimeTest, ReadsFixedPositions) {
    const DeriveCase& c = GetParam();
    const DerivedDateTime d = deriveDateTime({c.date, c.time});
    EXPECT_EQ(d.monthIndex, c.monthIndex);
    EXPECT_EQ(d.day, c.day);
    EXPECT_FLOAT_EQ(d.hours, c.hours);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DeriveDateTimeTest,
    ::testing::Values(DeriveCase{"06-21", "12:00", 5, 21, 12},
                      DeriveCase{"06-21-2026", "12:30:45", 5, 21, 12.5f},  // clock form
                      DeriveCase{"6-21", "12:00", 5, 1, 12},  // day from the 4th character
                      DeriveCase{"01-01", "1:30", 0, 1, 1},   // minutes from the 4th: "0"
                      DeriveCase{"12-31", "7:35", 11, 31, 7 + 5 / 60.0f},
                      DeriveCase{"12-31", "10:59", 11, 31, 10 + 59 / 60.0f},
                      DeriveCase{"13-40", "25:99", 12, 40, 25 + 99 / 60.0f},  // unchecked
                      DeriveCase{"", "", -1, 0, 0},
                      // beyond single precision: the largest float, never an infinity
                      DeriveCase{"06-21", "12:1E39", 5, 21, 12 + FLT_MAX / 60.0f},
                      DeriveCase{"06-1E39", "1E39:1E39", 5, FLT_MAX, FLT_MAX},
                      DeriveCase{"06-21", "-1E39:-1E39", 5, 21, -FLT_MAX}));

// Read by the fixed positions as the terminator reads them: "6-21" is 1 June, a real day.
struct RangeCase {
    const char* text;
    bool inRange;
};

class DateRangeTest : public ::testing::TestWithParam<RangeCase> {};
TEST_P(DateRangeTest, NamesARealDay) {
    EXPECT_EQ(dateTextInRange(GetParam().text), GetParam().inRange) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Dates, DateRangeTest,
                         ::testing::Values(RangeCase{"06-21", true}, RangeCase{"06-21-2026", true},
                                           RangeCase{"6-21", true}, RangeCase{"01-01", true},
                                           RangeCase{"12-31", true}, RangeCase{"02-29", true},
                                           RangeCase{"02-30", false}, RangeCase{"04-31", false},
                                           RangeCase{"13-01", false}, RangeCase{"00-10", false},
                                           RangeCase{"06-00", false}, RangeCase{"06-1E39", false},
                                           RangeCase{"-1-10", false}, RangeCase{"June", false}));

class TimeRangeTest : public ::testing::TestWithParam<RangeCase> {};
TEST_P(TimeRangeTest, NamesARealTime) {
    EXPECT_EQ(timeTextInRange(GetParam().text), GetParam().inRange) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Times, TimeRangeTest,
                         ::testing::Values(RangeCase{"00:00", true}, RangeCase{"23:59", true},
                                           RangeCase{"12:30:45", true}, RangeCase{"1:30", true},
                                           RangeCase{"noon",
                                                     true},  // no number reads as 0: midnight
                                           RangeCase{"24:00", false}, RangeCase{"12:60", false},
                                           RangeCase{"12:1E39", false}, RangeCase{"-1:00", false},
                                           RangeCase{"1E39:00", false}));

}  // namespace
}  // namespace skyhop
