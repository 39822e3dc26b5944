#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

// A first start on a station without a saved map: the home position is entered, the map drawn and
// saved, a typed position predicted; the command line predicts the same for the same time.
TEST(Session, FirstStartBuildsTheMapAndPredictsLikeTheCommand) {
    TestStation station;
    const ProgramRun session = station.runSession("key F3\nline 51.5,0\ntext screen.txt\n");
    ASSERT_EQ(session.status, 0) << session.err;
    const std::string savedMap = station.read("SKYHOP.SCR");
    ASSERT_EQ(savedMap.size(), 7u + 65000u);
    EXPECT_EQ(static_cast<unsigned char>(savedMap[0]), 253);

    const std::vector<std::string> rows = dumpRows(station.read("screen.txt"));
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[24],
              " F1Prfx F2Ctry F3Lat/Lon F4Dat/Tim F5R Time F6ShPth F7LngPth F8ChParams F9Quit");

    const ProgramRun predict = station.run("predict --to 51.5,0 --date 2026-06-21 --time 12:00");
    ASSERT_EQ(predict.status, 0) << predict.err;
    const std::vector<std::string> lines = predict.outLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], rows[0]);
    EXPECT_EQ(lines[1], rows[1]);
    // The command prints the GMT beside the local time: 12:00 at 75° W in summer is 16:00Z.
    std::string status = rows[2];
    status.insert(status.find(" Local") + 6, " 16:00Z");
    EXPECT_EQ(lines[2], status);
    // The report clears nothing: its empty line leaves the dialog's reply on row 6.
    EXPECT_EQ(rows[5], "? 51.5,0");
    // After the screen's rows the command adds the locators, the S-meter line and the sunspot
    // number.
    for (std::size_t i = 3; i + 3 < lines.size(); ++i) {
        if (i == 4) continue;
        EXPECT_EQ(lines[i], rows[i + 1]) << "row " << i + 2;
    }
}

// A full page of the prefix lookup answered wrongly twice: the soft-key line stays whole, then
// the third answer predicts.
TEST(Session, RetriesAtSelectOneKeepOffTheSoftKeyLine) {
    TestStation station;
    std::string atlas;
    for (int i = 1; i <= 18; ++i)
        atlas += "K" + std::to_string(i) + ",40,-100,Land " + std::to_string(i) + "\r\n";
    station.write("SKYHOP.ATL", atlas);
    const ProgramRun session = station.runSession(
        "key F1\nline\nline x\nline 99\ntext asking.txt\nline 3\ntext chosen.txt\n");
    ASSERT_EQ(session.status, 0) << session.err;
    const std::vector<std::string> asking = dumpRows(station.read("asking.txt"));
    const std::vector<std::string> chosen = dumpRows(station.read("chosen.txt"));
    ASSERT_EQ(asking.size(), 25u);
    ASSERT_EQ(chosen.size(), 25u);
    EXPECT_EQ(asking[21].substr(0, 15), "Redo from start");
    EXPECT_EQ(asking[22], "Select one ?");  // a fresh prompt, waiting
    for (const auto* rows : {&asking, &chosen}) {
        EXPECT_EQ((*rows)[24],
                  " F1Prfx F2Ctry F3Lat/Lon F4Dat/Tim F5R Time F6ShPth F7LngPth F8ChParams F9Quit");
    }
    EXPECT_NE(chosen[0].find("K3  Land 3"), std::string::npos);
}

// A later start loads the saved map without reading the outline file.
TEST(Session, LaterStartLoadsTheSavedMap) {
    TestStation station;
    ASSERT_EQ(station.runSession().status, 0);
    station.remove("WORLDMAP.DAT");
    station.write("later.txt", "key x\nkey Enter\ntext screen.txt\nkey F9\n");
    const ProgramRun later = station.run("--script later.txt");
    EXPECT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(dumpRows(station.read("screen.txt")).at(24).substr(0, 7), " F1Prfx");
}

}  // namespace
}  // namespace skyhop::test
