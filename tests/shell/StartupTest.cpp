#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "ShellTestSupport.h"
#include "shell/Program.h"

namespace skyhop::test {
namespace {

TEST(TitleScreen, LayoutInGreenOnTheTextScreenThenOneKey) {
    StationDirectory station;
    Session session;
    session.platform.recording = true;
    session.start();
    ASSERT_FALSE(session.platform.waits.empty());
    const Screen& title = session.platform.waits.front();
    EXPECT_FALSE(title.graphicsMode);
    EXPECT_EQ(rowText(title, 1), "");
    EXPECT_EQ(rowText(title, 2), "");
    EXPECT_NE(rowText(title, 3).find("SKYHOP"), std::string::npos);
    EXPECT_EQ(rowText(title, 4), std::string(25, ' ') + "Adapted from MINIMUF 3.5");
    EXPECT_NE(rowText(title, 5), "");
    for (int row : {6, 7, 19, 20, 23, 25}) EXPECT_EQ(rowText(title, row), "") << "row " << row;
    for (int row = 8; row <= 18; ++row) EXPECT_NE(rowText(title, row), "") << "row " << row;
    EXPECT_NE(rowText(title, 21), "");
    EXPECT_NE(rowText(title, 22), "");
    EXPECT_EQ(rowText(title, 24), std::string(21, ' ') + "Hit any key to proceed");
    EXPECT_EQ(title.cursorRow, 24);
    EXPECT_EQ(title.cursorColumn, 44);
    for (int row = 1; row <= kTextRows; ++row) {
        for (int column = 1; column <= kTextColumns; ++column) {
            if (title.cell(row, column).ch != ' ') {
                ASSERT_EQ(title.cell(row, column).fg, 2) << row << "," << column;
            }
        }
    }
    // The key after the title screen is discarded: the atlas screen comes next.
    ASSERT_GE(session.platform.waits.size(), 2u);
    EXPECT_NE(rowText(session.platform.waits[1], 1).find("Default Values"), std::string::npos);
}

// Before the menu first polls, function keys are ordinary keys: F5 passes the title screen and F1
// accepts the defaults, and neither raises its event, so an ordinary key at the menu still selects
// by prefix.
TEST(Startup, FunctionKeysBeforeTheMenuAreOrdinaryKeys) {
    StationDirectory station;
    Session session;
    session.platform.pushKey(Key::function(5));
    session.platform.pushKey(Key::function(1));
    startProgram(*session.program);
    EXPECT_EQ(session.program->lastFunctionKey, 0);
    session.platform.pushKey(Key::character('q'));
    session.menu();
    EXPECT_EQ(session.program->lastFunctionKey, 0);
    EXPECT_EQ(rowText(session.screen(), 5).substr(0, 15), "Enter DX Prefix");
}

TEST(Startup, TimerIsEnabledOnlyFromTheMainScreenOn) {
    StationDirectory station;
    Session session;
    session.platform.pushKey(Key::character('x'));
    session.platform.pushWait(5000);  // during the defaults screen: no timer yet
    session.platform.pushKey(Key{KeyCode::Enter, 0});
    startProgram(*session.program);
    EXPECT_TRUE(session.surface.timerEnabled());
    EXPECT_EQ(session.program->selected.timeText, "13:23:20");  // taken by the main screen
}

struct IntervalCase {
    float minutes;
    int seconds;
};
class TimerInterval : public ::testing::TestWithParam<IntervalCase> {};
TEST_P(TimerInterval, SixtyTimesMinutesRoundedAndClamped) {
    EXPECT_EQ(timerIntervalSeconds(GetParam().minutes), GetParam().seconds);
}
INSTANTIATE_TEST_SUITE_P(Minutes, TimerInterval,
                         ::testing::Values(IntervalCase{10, 600},
                                           IntervalCase{0.125f, 8},   // 7.5 → 8
                                           IntervalCase{0.375f, 22},  // 22.5 → 22
                                           IntervalCase{0.001f, 1}, IntervalCase{0, 1},
                                           IntervalCase{-5, 1}, IntervalCase{1440, 86400},
                                           IntervalCase{1e30f, 86400}));

TEST(Startup, WithoutHomeChangeTheOutlineFileIsNeverOpened) {
    StationDirectory station;
    station.remove("WORLDMAP.DAT");
    const std::string savedMap = station.read("SKYHOP.SCR");
    Session session;
    session.start();
    session.key(8);
    session.platform.pushKey(Key{KeyCode::Enter, 0});  // accept the defaults again
    session.key(9);
    EXPECT_EQ(session.menu(), 0);
    EXPECT_EQ(station.read("SKYHOP.SCR"), savedMap);
    EXPECT_EQ(rowText(session.screen(), 25).substr(0, 7), " F1Prfx");
}

// The saved map only keeps a drawing: one that is missing, empty, cut short, damaged or not a
// file is drawn afresh from the outlines and saved, and the program goes on as with a sound one.
struct SavedMapCase {
    const char* name;
    void (*spoil)(StationDirectory& station, const std::string& sound);
};

void PrintTo(const SavedMapCase& c, std::ostream* out) {
    *out << c.name;
}

class SpoiltSavedMap : public ::testing::TestWithParam<SavedMapCase> {};

TEST_P(SpoiltSavedMap, IsDrawnAfreshAndSaved) {
    StationDirectory station;
    const std::string sound = station.read("SKYHOP.SCR");
    GetParam().spoil(station, sound);
    Session session;
    session.start();
    EXPECT_FALSE(session.program->homeChanged);
    EXPECT_EQ(station.read("SKYHOP.SCR"), sound);
    EXPECT_TRUE(
        std::equal(sound.begin() + 7, sound.end(), session.program->mapImage.bytes.begin(),
                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
    session.key(9);
    EXPECT_EQ(session.menu(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpoiltSavedMap,
    ::testing::Values(SavedMapCase{"Missing", [](StationDirectory& s,
                                                 const std::string&) { s.remove("SKYHOP.SCR"); }},
                      SavedMapCase{"Empty", [](StationDirectory& s,
                                               const std::string&) { s.write("SKYHOP.SCR", ""); }},
                      SavedMapCase{"CutShort",
                                   [](StationDirectory& s, const std::string& sound) {
                                       s.write("SKYHOP.SCR", sound.substr(0, 30000));
                                   }},
                      SavedMapCase{"OtherBlockWidth",
                                   [](StationDirectory& s, const std::string& sound) {
                                       s.write("SKYHOP.SCR",
                                               sound.substr(0, 7) + '\x01' + sound.substr(8));
                                   }}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(Startup, WithoutSavedMapAndOutlinesTheProgramEndsNamingTheOutlines) {
    StationDirectory station(false);
    station.remove("WORLDMAP.DAT");
    Session session;
    try {
        session.start();
        FAIL() << "no FatalError";
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), kFileNotFound);
        EXPECT_EQ(e.detail(), (std::filesystem::current_path() / "WORLDMAP.DAT").string() +
                                  ": No such file or directory");
    }
}

// Item 2 at the defaults screen rebuilds the map, saves it and forgets the previous path; from
// then on every pass through the defaults redraws the map.
TEST(Startup, HomeChangeDrawsAndSavesTheMapAndForgetsThePath) {
    StationDirectory station(false);
    Session session;
    session.platform.pushKey(Key::character('x'));
    session.platform.pushKey(Key::character('2'));
    session.line("40,75");
    session.platform.pushKey(Key{KeyCode::Enter, 0});
    startProgram(*session.program);
    EXPECT_TRUE(session.program->homeChanged);
    EXPECT_EQ(station.read("SKYHOP.SCR").size(), 7u + MapImage::kSavedBytes);

    session.key(3);
    session.line("51.5,0");
    session.menu();
    EXPECT_TRUE(session.program->path.drawn);

    station.remove("SKYHOP.SCR");
    session.key(8);
    session.platform.pushKey(Key{KeyCode::Enter, 0});
    session.menu();
    EXPECT_FALSE(session.program->path.drawn);
    EXPECT_EQ(station.read("SKYHOP.SCR").size(), 7u + MapImage::kSavedBytes);
}

// A redraw that falls due while the outlines are drawn waits until they are captured, so the
// saved map holds the outlines alone.
TEST(Startup, RedrawDueDuringTheMapDrawingWaitsForTheCapture) {
    StationDirectory station;
    const std::string cleanMap = station.read("SKYHOP.SCR");
    Session session;
    session.start();
    session.key(8);
    session.platform.pushKey(Key::character('2'));
    session.line("40,75");
    session.platform.pushKey(Key{KeyCode::Enter, 0});
    // From the accepting key on, the timer falls due every ten clock readings, for a while.
    session.platform.driftSeconds = 60;
    session.platform.driftReadings = 40;
    session.menu();
    EXPECT_TRUE(session.program->homeChanged);
    EXPECT_EQ(station.read("SKYHOP.SCR"), cleanMap);
}

}  // namespace
}  // namespace skyhop::test
