#include <gtest/gtest.h>

#include <string>

#include "ShellTestSupport.h"
#include "shell/DateTimeDialog.h"

namespace skyhop::test {
namespace {

class DateTime : public ::testing::Test {
protected:
    void SetUp() override { session.start(); }
    std::string status() const { return cellsText(session.screen(), 3, 26, 44); }
    StationDirectory station;
    Session session;
};

// A typed date and time hold the display: no automatic redraw until F5 takes the clock again.
TEST_F(DateTime, TypedDateAndTimeHoldTheDisplayUntilRealTime) {
    session.key(4);
    session.line("12-21");
    session.line("06:30");
    session.menu();
    EXPECT_EQ(rowText(session.screen(), 5), "Date (MM-DD) ? 12-21");
    EXPECT_EQ(rowText(session.screen(), 6), "Time (HH:MM) ? 06:30");
    EXPECT_EQ(status(), "21 Dec  06:30 Local");
    EXPECT_EQ(session.program->derived.monthIndex, 11);
    EXPECT_FALSE(session.surface.timerEnabled());

    session.platform.pushWait(1300);
    session.menu();
    EXPECT_EQ(status(), "21 Dec  06:30 Local");

    session.key(5);
    session.menu();
    EXPECT_EQ(status(), "21 Jun  12:21 Local");
    EXPECT_TRUE(session.surface.timerEnabled());
    session.platform.pushWait(601);
    session.menu();
    EXPECT_EQ(status(), "21 Jun  12:31 Local");
}

TEST_F(DateTime, EmptyRepliesTakeTheClockButKeepTheRedrawOff) {
    session.platform.pushWait(120);
    session.key(4);
    session.line("");
    session.line("");
    session.menu();
    EXPECT_EQ(session.program->selected.dateText, "06-21-2026");
    EXPECT_EQ(session.program->selected.timeText, "12:02:00");
    EXPECT_FALSE(session.surface.timerEnabled());
}

TEST_F(DateTime, EachEmptyReplyIsReplacedOnItsOwn) {
    session.key(4);
    session.line("");
    session.line("07:35");
    session.menu();
    EXPECT_EQ(session.program->selected.dateText, "06-21-2026");
    EXPECT_EQ(session.program->selected.timeText, "07:35");
}

// Fixed positions: the day from the 4th character, the minutes likewise.
TEST_F(DateTime, OneDigitMonthOrHourShiftsTheFields) {
    session.key(4);
    session.line("6-21");
    session.line("1:30");
    session.menu();
    EXPECT_EQ(session.program->derived.monthIndex, 5);
    EXPECT_EQ(session.program->derived.day, 1.0f);
    EXPECT_EQ(session.program->derived.hours, 1.0f);
    EXPECT_EQ(status(), "01 Jun  01:00 Local");

    // The following prediction uses the same date and time.
    session.key(3);
    session.line("51.5,0");
    session.menu();
    EXPECT_EQ(session.program->derived.day, 1.0f);
}

TEST_F(DateTime, CommaInAReplyIsAskedAgain) {
    session.key(4);
    session.line("06,21");
    session.line("06-21");
    session.line("10:00");
    session.menu();
    EXPECT_TRUE(screenShows(session.screen(), "Redo from start"));
    EXPECT_EQ(session.program->selected.dateText, "06-21");
    EXPECT_EQ(session.program->selected.timeText, "10:00");
}

// A date or time that names no real one is asked again, as an unreadable reply is.
TEST_F(DateTime, ImpossibleDatesAndTimesAreAskedAgain) {
    session.key(4);
    session.line("13-01");
    session.line("02-30");
    session.line("09-22");
    session.line("12:1E39");
    session.line("24:00");
    session.line("00:00");
    session.menu();
    EXPECT_EQ(rowText(session.screen(), 6), "Redo from start");
    EXPECT_EQ(rowText(session.screen(), 9), "Date (MM-DD) ? 09-22");
    EXPECT_EQ(rowText(session.screen(), 14), "Time (HH:MM) ? 00:00");
    EXPECT_EQ(session.program->selected.dateText, "09-22");
    EXPECT_EQ(session.program->selected.timeText, "00:00");
    EXPECT_EQ(status(), "22 Sep  00:00 Local");
}

// A front end reading Greenwich time (the window, a script without `clock`, the commands): the
// status line shows the home's local clock time and the prediction works at the true GMT.
struct GreenwichCase {
    int month, day, hour, minute;  // UTC, 2026
    const char* status;
    float GMT;
};

class GreenwichClock : public testing::TestWithParam<GreenwichCase> {};

TEST_P(GreenwichClock, GivesTheHomesClockAndTheTrueGmt) {
    const GreenwichCase& c = GetParam();
    StationDirectory station;
    Session session;
    LocalTime utc;
    utc.year = 2026, utc.month = c.month, utc.day = c.day, utc.hour = c.hour, utc.minute = c.minute;
    utc.utc = true;
    session.platform.setClock(utc);
    session.start();
    EXPECT_EQ(cellsText(session.screen(), 3, 26, 44), c.status);
    session.key(3);
    session.line("51.5,0");
    session.menu();
    EXPECT_NEAR(session.program->prediction.GMT, c.GMT, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(HomeAt75W, GreenwichClock,
                         testing::Values(GreenwichCase{12, 22, 8, 32, "22 Dec  03:32 Local",
                                                       8.0f + 32.0f / 60.0f},
                                         GreenwichCase{6, 21, 16, 0, "21 Jun  12:00 Local", 16},
                                         GreenwichCase{4, 1, 3, 30, "31 Mar  22:30 Local", 3.5f},
                                         GreenwichCase{4, 1, 4, 30, "01 Apr  00:30 Local", 4.5f}));

}  // namespace
}  // namespace skyhop::test
