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

}  // namespace
}  // namespace skyhop::test
