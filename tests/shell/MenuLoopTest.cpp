#include <gtest/gtest.h>

#include <string>

#include "ShellTestSupport.h"

namespace skyhop::test {
namespace {

class MenuLoop : public ::testing::Test {
protected:
    void SetUp() override { session.start(); }
    StationDirectory station;
    Session session;
};

TEST_F(MenuLoop, OrdinaryFirstKeySelectsByPrefix) {
    session.platform.pushKey(Key::character('7'));
    session.line("ja");
    session.line("1");
    session.menu();
    EXPECT_EQ(session.program->lastFunctionKey, 0);
    EXPECT_NE(rowText(session.screen(), 1).find("JA1  Japan"), std::string::npos);
}

TEST_F(MenuLoop, FailedLookupPausesAndReturnsToTheMenu) {
    session.key(2);
    session.line("nowhere");
    session.key(6);
    session.menu();
    EXPECT_TRUE(screenShows(session.screen(), "NOWHERE Not Found"));
    EXPECT_EQ(session.program->lastFunctionKey, 6);
    EXPECT_EQ(rowText(session.screen(), 1), "");
}

TEST_F(MenuLoop, PathKeysOnlySetTheModeAndAnOrdinaryKeyRepeatsThem) {
    session.key(7);
    session.menu();
    EXPECT_EQ(session.program->pathMode, PathMode::Long);
    session.key(6);
    session.program->pathMode = PathMode::Long;  // so that the repeat has something to undo
    session.platform.pushKey(Key::character('x'));
    session.menu();
    EXPECT_EQ(session.program->pathMode, PathMode::Short);
    EXPECT_EQ(rowText(session.screen(), 1), "");
    EXPECT_EQ(rowText(session.screen(), 5), "");
}

TEST_F(MenuLoop, QuitEndsAtOnceWithStatusZero) {
    session.key(9);
    session.key(3);
    EXPECT_EQ(session.menu(), 0);
    EXPECT_EQ(session.platform.pending(), 1u);
}

TEST_F(MenuLoop, FunctionKeysAreOrdinaryKeysInsideADialog) {
    session.key(3);
    session.key(7);  // types nothing at the prompt
    session.line("51.5,0");
    session.menu();
    EXPECT_EQ(session.program->lastFunctionKey, 3);
    EXPECT_EQ(session.program->pathMode, PathMode::Short);
    EXPECT_EQ(rowText(session.screen(), 1).substr(0, 24), "Predicting Short Path to");
}

TEST_F(MenuLoop, ChangeParametersShowsTheDefaultsAndTheMainScreenAgain) {
    session.key(8);
    session.platform.pushKey(Key::character('3'));
    session.line("1");
    session.platform.pushKey(Key{KeyCode::Enter, 0});
    session.menu();
    EXPECT_EQ(session.program->defaults.redrawMinutes, 1.0f);
    EXPECT_EQ(rowText(session.screen(), 25).substr(0, 7), " F1Prfx");
    EXPECT_TRUE(session.surface.timerEnabled());
    // The new interval is in force: a minute later the map is redrawn.
    session.platform.pushWait(61);
    session.menu();
    EXPECT_EQ(session.program->selected.timeText, "12:01:01");
}

// Waiting past the redraw interval at the defaults screen paints nothing over it; the main screen
// that comes back shows the clock of that moment.
TEST_F(MenuLoop, AutomaticRedrawIsHeldWhileTheDefaultsScreenIsUp) {
    session.key(8);
    session.platform.pushWait(1300);
    session.platform.pushKey(Key::character('5'));
    session.platform.pushWait(1300);
    session.line("3");
    session.platform.pushKey(Key{KeyCode::Enter, 0});
    session.platform.recording = true;
    session.menu();
    int defaultsScreens = 0;
    for (const Screen& seen : session.platform.waits) {
        if (rowText(seen, 1) != "   Default Values Which Will Be Used Unless Changed") continue;
        ++defaultsScreens;
        for (int y = 0; y < kScreenHeightPx; ++y) {
            for (int x = 0; x < kScreenWidthPx; ++x) {
                ASSERT_EQ(seen.pixel(x, y) == 4 || seen.pixel(x, y) == 1, false) << x << "," << y;
            }
        }
    }
    EXPECT_GE(defaultsScreens, 3);  // the item key, the reply, the accepting key
    EXPECT_EQ(session.program->selected.timeText, "12:43:20");
    EXPECT_EQ(rowText(session.screen(), 25).substr(0, 7), " F1Prfx");
    EXPECT_TRUE(session.surface.timerEnabled());
}

}  // namespace
}  // namespace skyhop::test
