// skyhop home, skyhop station and --home: the home and the settings changed in SKYHOP.DEF with
// every other byte kept, the range checks of the defaults screen, the map drawn for the home
// whatever SKYHOP.SCR a station holds, and --home as one run of skyhop home without a file.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "SessionTestStation.h"
#include "data/MapImage.h"

namespace skyhop::test {
namespace {

namespace fs = std::filesystem;

std::string fixtureText(const std::string& name) {
    std::ifstream in(fs::path(SKYHOP_FIXTURES) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture station (home 40 N 75 W) with the small country file and call-area table.
class NamedStation : public TestStation {
public:
    NamedStation() {
        write("cty.dat", fixtureText("lookup/mini_cty.dat"));
        write("callareas.txt", fixtureText("lookup/mini_callareas.txt"));
    }
    // The home longitude SKYHOP.SCR records; nullopt for none (or no file).
    std::optional<float> mapHome() const {
        if (!has("SKYHOP.SCR")) return std::nullopt;
        const std::string bytes = read("SKYHOP.SCR");
        return savedMapHomeLongitude(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    }
};

// The lines of a file without their CR LF.
std::vector<std::string> fileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

struct HomeCase {
    const char* name;
    std::vector<std::string> where;  // the words after `skyhop home`
    const char* asked;               // the position it stands for
    const char* stored;              // as the defaults screen stores it typed
    const char* firstLine;           // SKYHOP.DEF's first line after it
    float storedLongitude;
    const char* call;  // SKYHOP.CALL's call; empty: no file
};

void PrintTo(const HomeCase& c, std::ostream* out) {
    *out << c.name;
}

class HomeCommandTest : public ::testing::TestWithParam<HomeCase> {};

TEST_P(HomeCommandTest, StoresTheHomeAsTheDefaultsScreenDoesAndDrawsItsMap) {
    const HomeCase& c = GetParam();
    NamedStation station;
    std::vector<std::string> args = {"home"};
    args.insert(args.end(), c.where.begin(), c.where.end());
    const ProgramRun run = station.run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> out = run.outLines();
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[1].substr(12, out[1].find("  locator") - 12), c.asked);
    EXPECT_EQ(out[2].substr(12, out[2].find("  locator") - 12), c.stored);

    // Only the two home fields of the first line change, every other byte as it was.
    std::string expected = fixtureText("station/SKYHOP.DEF");
    expected.replace(0, expected.find("\r\n"), c.firstLine);
    EXPECT_EQ(station.read("SKYHOP.DEF"), expected);

    EXPECT_EQ(station.mapHome(), c.storedLongitude);  // the map drawn for the new home
    EXPECT_EQ(station.has("SKYHOP.CALL") ? station.read("SKYHOP.CALL") : "",
              *c.call ? std::string(c.call) + "\r\n" : "");

    const ProgramRun shown = station.run("home");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.outLines()[0].substr(12, shown.outLines()[0].find("  locator") - 12), c.stored);
    EXPECT_EQ(shown.outLines().size(), *c.call ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Places, HomeCommandTest,
    ::testing::Values(
        // A call gives its call area's centre, and becomes the station's call.
        HomeCase{"CallArea",
                 {"w6abc"},
                 "37.20N 119.40W",
                 "37.20N 119.00W",
                 " 37.2         -119           100           10 ",
                 -119,
                 "W6ABC"},
        // 139.5 E typed as -139.5 (positive West) rounds to 140, halves to even.
        HomeCase{"CallEast",
                 {"JA1ABC"},
                 "36.00N 139.50E",
                 "36.00N 140.00E",
                 " 36            140           100           10 ",
                 140,
                 "JA1ABC"},
        HomeCase{"Locator",
                 {"FN31pr"},
                 "41.73N 72.71W",
                 "41.73N 73.00W",
                 " 41.72917     -73            100           10 ",
                 -73,
                 ""},
        HomeCase{"LettersInTwoWords",
                 {"41.7N", "72.7W"},
                 "41.70N 72.70W",
                 "41.70N 73.00W",
                 " 41.7         -73            100           10 ",
                 -73,
                 ""},
        HomeCase{"TypedAsAtF3",
                 {"-33.9,-151.2"},
                 "33.90S 151.20E",
                 "33.90S 151.00E",
                 "-33.9          151           100           10 ",
                 151,
                 ""},
        HomeCase{"HalfDegreeToEven",
                 {"40,75.5"},
                 "40.00N 75.50W",
                 "40.00N 76.00W",
                 " 40           -76            100           10 ",
                 -76,
                 ""}),
    [](const auto& testCase) { return testCase.param.name; });

// A refused setting or place exits 2 naming it and leaves every file as it was.
struct RefusalCase {
    const char* args;
    const char* message;  // part of the one line on standard error
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.args;
}

class StationRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StationRefusalTest, ExitsTwoAndWritesNothing) {
    NamedStation station;
    const std::string before = station.read("SKYHOP.DEF");
    const ProgramRun run = station.run(GetParam().args);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(station.read("SKYHOP.DEF"), before);
    EXPECT_FALSE(station.has("SKYHOP.SCR"));
    EXPECT_FALSE(station.has("SKYHOP.CALL"));
}

INSTANTIATE_TEST_SUITE_P(
    Values, StationRefusalTest,
    ::testing::Values(RefusalCase{"station set ssn 301", "ssn '301' is out of range"},
                      RefusalCase{"station set ssn -59", "ssn '-59' is out of range"},
                      RefusalCase{"station set ssn -301", "out of range"},
                      RefusalCase{"station set redraw 0", "use 1 ... 999"},
                      RefusalCase{"station set power 0.05", "use 0.1 ... 5000"},
                      RefusalCase{"station set power 5001", "use 0.1 ... 5000"},
                      RefusalCase{"station set min-elevation 10.5", "use 0 ... 10"},
                      RefusalCase{"station set 20m.tx.height 501", "use 0 ... 500"},
                      RefusalCase{"station set 40m.rx.gain -21", "use -20 ... 30"},
                      RefusalCase{"station set 20m.tx.pol X", "use H (Hor) or V (Vert)"},
                      RefusalCase{"station set power nan", "'nan' is not a number"},
                      RefusalCase{"station set power 1E40", "is not a number"},
                      RefusalCase{"station set power ''", "is not a number"},
                      RefusalCase{"station set 25m.tx.height 10", "no setting '25m.tx.height'"},
                      RefusalCase{"station set 20m.up.height 10", "no setting"},
                      RefusalCase{"station set colour 3", "no setting 'colour'"},
                      RefusalCase{"station sett power 5",
                                  "unknown command 'sett' (did you mean 'set'?)"},
                      RefusalCase{"home 95,10", "WHERE '95,10' is not a position"},
                      RefusalCase{"home ZZ9ZZ", "ZZ9ZZ"}),
    [](const auto& testCase) {
        std::string name;
        for (const char ch : std::string(testCase.param.args))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// An accepted setting rewrites one item of its line as the defaults screen would store it.
struct SetCase {
    const char* args;
    int line;  // 1 … 18
    const char* text;
};

void PrintTo(const SetCase& c, std::ostream* out) {
    *out << c.args;
}

class StationSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(StationSetTest, ChangesOneItemAndKeepsEveryOtherByte) {
    const SetCase& c = GetParam();
    NamedStation station;
    const std::vector<std::string> before = fileLines(station.read("SKYHOP.DEF"));
    const ProgramRun run = station.run(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> after = fileLines(station.read("SKYHOP.DEF"));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i], static_cast<int>(i) + 1 == c.line ? c.text : before[i]) << i + 1;
    }
    EXPECT_EQ(station.read("SKYHOP.DEF").find('\n'), station.read("SKYHOP.DEF").find("\r\n") + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StationSetTest,
    ::testing::Values(
        // A negative entry is a solar flux: 150 gives the sunspot number 104.96.
        SetCase{"station set ssn -150", 1, " 40           -75            104.96        10 "},
        SetCase{"station set redraw 5", 1, " 40           -75            100           5 "},
        // The prompt's number forms: an exponent with E (or D), as typed at F8.
        SetCase{"station set power 1E3", 18, " 1000 ,        3 "},
        SetCase{"station set min-elevation 0", 18, " 100 ,         0 "},
        // 50 ft is stored as 50 / 3.28 m, as the defaults screen stores it.
        SetCase{"station set 20m.tx.height 50", 5, " 15.2439 ,    Hor,           2.15 "},
        SetCase{"station set 14.tx.gain 8.15", 5, " 10 ,         Hor,           8.15 "},
        SetCase{"station set 80m.rx.pol vertical", 10, " 10 ,         Vert,          2.15 "}),
    [](const auto& testCase) {
        std::string name;
        for (const char ch : std::string(testCase.param.args).substr(12))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(StationCommand, ListsEverySettingLabelled) {
    NamedStation station;
    const ProgramRun run = station.run("station");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* label :
         {"Home           40.00N 75.00W  locator FN20ma", "ssn            100 ",
          "redraw         10 ", "power          100 ", "min-elevation  3 ",
          "BAND  MHZ   tx.height  tx.pol  tx.gain  rx.height  rx.pol  rx.gain",
          "80m   3.5   32.8       Hor     2.15     32.8       Hor     2.15", "10m   28.5  "}) {
        EXPECT_NE(run.out.find(label), std::string::npos) << label << "\n" << run.out;
    }
}

// What --home does for one run is what skyhop home and the run without it do, and it writes
// no file: for a call, and for a locator whose latitude SKYHOP.DEF holds to 7 digits.
TEST(HomeOption, OneRunAgreesWithTheStoredHomeAndWritesNothing) {
    struct Command {
        const char* line;
        bool namesCall;  // its header names the station's call
    };
    const std::vector<Command> commands = {
        {"predict --to JA1ABC --date 2026-12-21 --time 12:00 --json", true},
        {"predict --to 51.5,0 --date 2026-06-21 --hours", true},
        {"lookup JA1ABC --date 2026-06-21 --utc 12:00", true},
        {"open --date 2026-06-21 --time 18:00", true},
        {"open --date 2026-06-21 --time 18:00 --json", false},
        {"map --show muf --step 10 --date 2026-06-21 --time 12:00 --csv", false},
    };
    for (const std::string home : {"W6ABC", "FN31pr"}) {
        SCOPED_TRACE(home);
        const bool call = home == "W6ABC";
        NamedStation once;
        once.runSession();  // the map saved for the station's own home
        std::vector<std::string> listing;
        for (const auto& entry : fs::directory_iterator(once.path()))
            listing.push_back(entry.path().filename().string() + std::to_string(entry.file_size()));
        const std::string savedMap = once.read("SKYHOP.SCR");
        std::vector<std::string> oneRun;
        for (const Command& command : commands) {
            const ProgramRun run = once.run(command.line + std::string(" --home ") + home);
            ASSERT_EQ(run.status, 0) << command.line << ": " << run.err;
            oneRun.push_back(run.out);
        }
        std::vector<std::string> listingAfter;
        for (const auto& entry : fs::directory_iterator(once.path()))
            listingAfter.push_back(entry.path().filename().string() +
                                   std::to_string(entry.file_size()));
        EXPECT_EQ(listingAfter, listing);
        EXPECT_EQ(once.read("SKYHOP.SCR"), savedMap);

        NamedStation stored;
        ASSERT_EQ(stored.run("home " + home).status, 0);
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const ProgramRun run = stored.run(commands[i].line);
            ASSERT_EQ(run.status, 0) << commands[i].line << ": " << run.err;
            EXPECT_EQ(run.out, oneRun[i]) << commands[i].line;
            EXPECT_EQ(run.out.find("W6ABC") != std::string::npos, call && commands[i].namesCall)
                << commands[i].line;
        }
    }
}

// A SKYHOP.SCR drawn for another home (copied in, or left by an edit of SKYHOP.DEF) decides no
// land or sea: the map is drawn afresh for the home, and the window saves it so.
TEST(StaleMap, AnotherHomesSavedMapChangesNoPrediction) {
    NamedStation other;
    ASSERT_EQ(other.runSession().status, 0);  // saved for 40 N 75 W
    NamedStation station;
    ASSERT_EQ(station.run("home 35.7N 139.7E").status, 0);
    ASSERT_NE(station.read("SKYHOP.SCR"), other.read("SKYHOP.SCR"));

    const auto predictions = [&station] {
        std::string all;
        for (int lat = -60; lat <= 60; lat += 30) {
            for (int lon = -180; lon < 180; lon += 45) {
                const ProgramRun run =
                    station.run({"predict", "--to", std::to_string(lat) + "," + std::to_string(lon),
                                 "--date", "2026-06-21", "--time", "12:00", "--json"});
                EXPECT_EQ(run.status, 0) << run.err;
                all += run.out;
            }
        }
        return all;
    };
    const std::string own = predictions();
    station.write("SKYHOP.SCR", other.read("SKYHOP.SCR"));
    EXPECT_EQ(predictions(), own);

    // The window draws the map afresh for its home and saves it, as after an edit at F8.
    station.write("start.txt", "clock 06-21-2026 12:00:00\nkey x\nkey Enter\n");
    ASSERT_EQ(station.run({"--script", "start.txt"}).status, 0);
    EXPECT_EQ(station.mapHome(), 140.0f);
    EXPECT_EQ(predictions(), own);
}

}  // namespace
}  // namespace skyhop::test
