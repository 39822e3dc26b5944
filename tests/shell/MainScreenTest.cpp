#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "shell/MainScreen.h"

namespace skyhop::test {
namespace {

constexpr const char* kSoftKeys =
    " F1Prfx F2Ctry F3Lat/Lon F4Dat/Tim F5R Time F6ShPth F7LngPth F8ChParams F9Quit";

TEST(MainScreen, SoftKeyLineWithNumbersInGreenAndLabelsInYellow) {
    StationDirectory station;
    Session session;
    session.start();
    const Screen& screen = session.screen();
    ASSERT_EQ(rowText(screen, 25), kSoftKeys);
    std::vector<int> colours;  // " Fn" in 2, the label in 14
    for (int n = 1; n <= 9; ++n) {
        colours.insert(colours.end(), 3, 2);
        colours.insert(colours.end(), SoftKeyLabels[n].size(), 14);
    }
    ASSERT_EQ(colours.size(), rowText(screen, 25).size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        EXPECT_EQ(screen.cell(25, static_cast<int>(i) + 1).fg, colours[i]) << "column " << i + 1;
    }
    EXPECT_EQ(session.surface.foreground(), 14);
}

TEST(MainScreen, MapImageTerminatorAndStatusLine) {
    StationDirectory station;
    Session session;
    session.start();
    Surface& surface = session.surface;
    const Screen& screen = session.screen();
    // The saved outline of the western continent: its eastern edge at 70° W, 5° east of home.
    EXPECT_EQ(screen.pixel(surface.toPixelX(5), surface.toPixelY(45)), 7);
    EXPECT_EQ(cellsText(screen, 3, 26, 44), "21 Jun  12:00 Local");
    EXPECT_NE(rowText(screen, 3).find("Sunspot Number =  100"), std::string::npos);
    EXPECT_EQ(session.program->derived.monthIndex, 5);
    EXPECT_EQ(session.program->derived.day, 21.0f);
    EXPECT_EQ(session.program->derived.hours, 12.0f);
    // The viewport's grid is drawn last, over the fills.
    EXPECT_EQ(screen.pixel(surface.toPixelX(60), surface.toPixelY(-45)), 6);
}

// The timer's redraw keeps rows 1 and 2, the dialog panel and the soft keys, and row 3 holds only
// the new status line.
TEST(MainScreen, AutomaticRedrawAfterTheInterval) {
    StationDirectory station;
    Session session;
    session.start();
    session.key(3);
    session.line("51.5,0");
    session.menu();
    const Screen before = session.screen();
    ASSERT_NE(rowText(before, 3).substr(0, 3), "");
    ASSERT_TRUE(session.program->path.drawn);

    session.platform.pushWait(601);
    session.menu();
    const Screen& after = session.screen();
    for (int row : {1, 2, 25}) EXPECT_EQ(rowText(after, row), rowText(before, row)) << row;
    for (int row = 5; row <= 24; ++row) {
        EXPECT_EQ(cellsText(after, row, 1, 24), cellsText(before, row, 1, 24)) << row;
    }
    EXPECT_EQ(cellsText(after, 3, 1, 25), std::string(25, ' '));
    EXPECT_EQ(cellsText(after, 3, 26, 44), "21 Jun  12:10 Local");
    EXPECT_EQ(session.program->selected.timeText, "12:10:01");
    EXPECT_TRUE(session.surface.timerEnabled());
}

}  // namespace
}  // namespace skyhop::test
