#include <gtest/gtest.h>

#include <string>

#include "ShellTestSupport.h"
#include "shell/LatLonDialog.h"

namespace skyhop::test {
namespace {

TEST(LatLonDialog, LabelAndStoredLongitude) {
    QueuePlatform platform;
    Surface surface(platform);
    surface.setGraphicsMode();
    CandidateList candidates;
    candidates.slot(1).prefix = "OLD";
    platform.pushLine("40,75");
    runLatLonDialog(surface, candidates);
    const DxStation& station = candidates.slot(1);
    EXPECT_EQ(station.prefix, "");
    EXPECT_EQ(station.label, "Lat=  40 .. Long=  75");
    EXPECT_EQ(station.latitude, 40.0f);
    EXPECT_EQ(station.longitude, -75.0f);
    EXPECT_EQ(rowText(surface.screen(), 5), "Enter DX Lat/Long");
    EXPECT_EQ(rowText(surface.screen(), 6), "? 40,75");
}

TEST(LatLonDialog, NegativeAndFractionalNumbersInTheLabel) {
    CandidateList candidates;
    fillTypedPosition(candidates, -33.5f, -151.25f);
    EXPECT_EQ(candidates.slot(1).label, "Lat= -33.5 .. Long= -151.25");
    EXPECT_EQ(candidates.slot(1).longitude, 151.25f);
    fillTypedPosition(candidates, 0.5f, 0);
    EXPECT_EQ(candidates.slot(1).label, "Lat=  .5 .. Long=  0");
}

TEST(LatLonDialog, ThreeNumbersAreAskedAgain) {
    QueuePlatform platform;
    Surface surface(platform);
    surface.setGraphicsMode();
    CandidateList candidates;
    platform.pushLine("1,2,3");
    platform.pushLine("10,20");
    runLatLonDialog(surface, candidates);
    EXPECT_TRUE(screenShows(surface.screen(), "Redo from start"));
    EXPECT_TRUE(screenShows(surface.screen(), "? 10,20"));
    EXPECT_EQ(candidates.slot(1).latitude, 10.0f);
    EXPECT_EQ(candidates.slot(1).longitude, -20.0f);
}

// Longitudes (positive West as typed) come to −180 … 180 East by whole turns; the label keeps
// what was typed.
struct TurnCase {
    float typedWest;
    float storedEast;
};

class LongitudeTurns : public ::testing::TestWithParam<TurnCase> {};
TEST_P(LongitudeTurns, StoredWithinOneTurn) {
    CandidateList candidates;
    fillTypedPosition(candidates, 20, GetParam().typedWest);
    EXPECT_EQ(candidates.slot(1).longitude, GetParam().storedEast) << GetParam().typedWest;
}
INSTANTIATE_TEST_SUITE_P(Cases, LongitudeTurns,
                         ::testing::Values(TurnCase{75, -75}, TurnCase{-160, 160},
                                           TurnCase{2000, 160}, TurnCase{200, 160},
                                           TurnCase{-200, -160}, TurnCase{180, -180},
                                           TurnCase{-180, 180}, TurnCase{540, -180},
                                           TurnCase{-3600.5f, 0.5f}, TurnCase{1e9f, 80}));

TEST(LatLonDialog, LatitudeBeyondNinetyIsAskedAgain) {
    QueuePlatform platform;
    Surface surface(platform);
    surface.setGraphicsMode();
    CandidateList candidates;
    platform.pushLine("95,0");
    platform.pushLine("-90.5,0");
    platform.pushLine("-90,2000");
    runLatLonDialog(surface, candidates);
    EXPECT_EQ(rowText(surface.screen(), 7), "Redo from start");
    EXPECT_EQ(rowText(surface.screen(), 10), "? -90,2000");
    EXPECT_EQ(candidates.slot(1).latitude, -90.0f);
    EXPECT_EQ(candidates.slot(1).longitude, 160.0f);
    EXPECT_EQ(candidates.slot(1).label, "Lat= -90 .. Long=  2000");
}

// A position typed a turn or more away predicts as the same position typed within one turn.
TEST(LatLonDialog, TurnsOfLongitudeGiveTheSamePrediction) {
    StationDirectory station;
    Session session;
    session.start();
    session.key(3);
    session.line("20,-160");
    session.menu();
    const std::string frequencies = rowText(session.screen(), 2);
    ASSERT_NE(frequencies.find("Fmuf="), std::string::npos);
    session.key(3);
    session.line("20,2000");
    session.menu();
    EXPECT_EQ(rowText(session.screen(), 2), frequencies);
}

TEST(LatLonDialog, ClearsTheDialogPanelOnly) {
    QueuePlatform platform;
    Surface surface(platform);
    surface.setGraphicsMode();
    for (int row = 1; row <= 25; ++row) {
        surface.moveCursor(row, 1);
        surface.print(std::string(30, '#'));
    }
    CandidateList candidates;
    platform.pushLine("1,2");
    runLatLonDialog(surface, candidates);
    const Screen& screen = surface.screen();
    EXPECT_EQ(rowText(screen, 4), std::string(30, '#'));
    EXPECT_EQ(rowText(screen, 25), std::string(30, '#'));
    EXPECT_EQ(rowText(screen, 24), std::string(24, ' ') + "######");
    EXPECT_EQ(cellsText(screen, 5, 1, 30), "Enter DX Lat/Long       ######");
}

}  // namespace
}  // namespace skyhop::test
