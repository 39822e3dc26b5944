#include <gtest/gtest.h>

#include "frontend/SteppedClock.h"

namespace skyhop {
namespace {

LocalTime at(int month, int day, int year, int hour, int minute, int second) {
    LocalTime t;
    t.month = month, t.day = day, t.year = year;
    t.hour = hour, t.minute = minute, t.second = second;
    return t;
}

std::string text(const LocalTime& t) {
    return t.dateText() + " " + t.timeText();
}

struct AdvanceCase {
    LocalTime start;
    double seconds;
    const char* expected;
};

class SteppedClockAdvance : public testing::TestWithParam<AdvanceCase> {};

TEST_P(SteppedClockAdvance, CarriesIntoMinutesDaysMonthsAndYears) {
    SteppedClock clock(GetParam().start);
    clock.advance(GetParam().seconds);
    EXPECT_EQ(text(clock.now()), GetParam().expected);
    EXPECT_DOUBLE_EQ(clock.now().monotonicSeconds, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    All, SteppedClockAdvance,
    testing::Values(AdvanceCase{at(6, 21, 2026, 12, 0, 0), 61, "06-21-2026 12:01:01"},
                    AdvanceCase{at(12, 31, 2025, 23, 59, 59), 1, "01-01-2026 00:00:00"},
                    AdvanceCase{at(2, 28, 2024, 23, 0, 0), 3600, "02-29-2024 00:00:00"},
                    AdvanceCase{at(2, 28, 2100, 23, 0, 0), 3600, "03-01-2100 00:00:00"},
                    AdvanceCase{at(1, 1, 1960, 0, 0, 0), 86400 * 366, "01-01-1961 00:00:00"},
                    AdvanceCase{at(3, 1, 2026, 0, 0, 0), 0.999, "03-01-2026 00:00:00"}));

TEST(SteppedClock, FractionsAddUpAndSettingNeverMovesTheMonotonicReading) {
    SteppedClock clock(at(6, 21, 2026, 12, 0, 0));
    for (int i = 0; i < 4; ++i) clock.advance(0.25);
    EXPECT_EQ(clock.now().timeText(), "12:00:01");
    clock.set(at(1, 1, 2000, 0, 0, 0));  // back in time
    EXPECT_EQ(text(clock.now()), "01-01-2000 00:00:00");
    EXPECT_DOUBLE_EQ(clock.now().monotonicSeconds, 1.0);
    clock.advance(-5);  // ignored
    EXPECT_DOUBLE_EQ(clock.now().monotonicSeconds, 1.0);
}

// A clock started from the machine's Greenwich time stays Greenwich time as it moves; a script's
// `clock` (the home's local time) makes it local.
TEST(SteppedClock, KeepsWhetherItReadsGreenwichTime) {
    LocalTime utc = at(6, 21, 2026, 12, 0, 0);
    utc.utc = true;
    SteppedClock clock(utc);
    clock.advance(90);
    EXPECT_TRUE(clock.now().utc);
    clock.set(at(6, 21, 2026, 8, 0, 0));
    EXPECT_FALSE(clock.now().utc);
}

}  // namespace
}  // namespace skyhop
