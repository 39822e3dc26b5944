#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

constexpr const char* kLondon = "predict --to 51.5,0 --date 2026-06-21 --time 12:00";

TEST(PredictCommand, PrintsTheRowsThatTheRunWrote) {
    TestStation station;
    const ProgramRun run = station.run(kLondon);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.outLines();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0].substr(0, 25), "Predicting Short Path to ");
    EXPECT_NE(lines[0].find("   Lat=  51.5 .. Long=  0 "), std::string::npos);
    EXPECT_EQ(lines[1].substr(0, 6), "Range=");
    EXPECT_EQ(lines[1].substr(25, 5), "Fmuf=");
    EXPECT_EQ(lines[2].substr(0, 3), "Az=");
    EXPECT_EQ(lines[2].substr(25), "21 Jun  12:00 Local 16:00Z .. Sunspot Number =  100");
    EXPECT_EQ(lines[3], "Signal Predictions (dB)");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Freq  Lref  Labs Prcv");
    EXPECT_EQ(lines[6], "       Ltx   Lrx");
    for (const std::string& line : lines) EXPECT_EQ(line.find_last_not_of(' '), line.size() - 1);
    EXPECT_FALSE(station.has("SKYHOP.SCR"));  // the map was drawn without writing a file

    const ProgramRun longPath = station.run(std::string(kLondon) + " --long");
    EXPECT_EQ(longPath.outLines().at(0).substr(0, 25), "Predicting Long  Path to ");
}

TEST(PredictCommand, SavedMapAndOutlineFileGiveTheSamePrediction) {
    TestStation station;
    const std::string drawn = station.run(kLondon).out;
    ASSERT_EQ(station.runSession().status, 0);
    ASSERT_TRUE(station.has("SKYHOP.SCR"));
    station.remove("WORLDMAP.DAT");
    const ProgramRun loaded = station.run(kLondon);
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(loaded.out, drawn);
}

class PredictJson : public ::testing::Test {
protected:
    void SetUp() override {
        text = station.run(kLondon);
        json = station.run(std::string(kLondon) + " --json");
        ASSERT_EQ(json.status, 0) << json.err;
        j = nlohmann::json::parse(json.out);
    }
    float number(const nlohmann::json& value) const { return value.get<float>(); }
    TestStation station;
    ProgramRun text, json;
    nlohmann::json j;
};

TEST_F(PredictJson, NumbersAgreeWithThePrintedRows) {
    const std::vector<std::string> lines = text.outLines();
    EXPECT_EQ(j["path"], "short");
    EXPECT_EQ(number(j["home"]["lat"]), 40.0f);
    EXPECT_EQ(number(j["home"]["lon"]), -75.0f);
    EXPECT_EQ(number(j["dx"]["lat"]), 51.5f);
    EXPECT_EQ(number(j["dx"]["lon"]), 0.0f);
    EXPECT_EQ(j["schemaVersion"], 1);
    EXPECT_EQ(j["localTime"], "12:00");
    EXPECT_EQ(j["utc"].get<std::string>().substr(10), "T16:00Z");  // 75° W with the summer hour
    EXPECT_EQ(number(j["gmtHours"]), 16.0f);
    EXPECT_EQ(number(j["ssn"]), 100.0f);
    EXPECT_EQ(numberAfter(lines[1], "Range="), fixed(number(j["rangeKm"]), 0));
    EXPECT_EQ(numberAfter(lines[1], "km,"), fixed(number(j["rangeNm"]), 0));
    EXPECT_EQ(numberAfter(lines[1], "Fmuf="), fixed(number(j["fMuf"]), 1));
    EXPECT_EQ(numberAfter(lines[1], "Fluf="), fixed(number(j["fLuf"]), 1));
    EXPECT_EQ(numberAfter(lines[1], "F-Ecof="), fixed(number(j["eCutoff"]), 1));
    EXPECT_EQ(numberAfter(lines[1], "MHz"), std::to_string(j["hops"].get<int>()));
    EXPECT_EQ(numberAfter(lines[2], "Az="), fixed(number(j["azimuth"]), 0));
    EXPECT_EQ(numberAfter(lines[2], "El="), fixed(number(j["elev"]), 1));
    EXPECT_EQ(j["controlPoints"].size(), j["hops"].get<std::size_t>());
    EXPECT_EQ(j["reflectionPoints"].size(), j["hops"].get<std::size_t>() - 1);
    // The screen's rows, then the locators, the S-meter readings and the sunspot number.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end() - 3),
              j["report"].get<std::vector<std::string>>());
    EXPECT_EQ(lines[lines.size() - 3], "Locators: home FN20ma, DX JO01am");
    EXPECT_EQ(
        lines[lines.size() - 2],
        "S-meter:  3.5 <S1,  7.0 <S1, 10.1 <S1, 14.0 <S1, 18.1 S3, 21.0 S4, 24.5 S4, 28.5 S5");
    // 28.5 MHz at PR 19 dB: 21 dB below S9 is S5 (S5 spans PR 16 to 22).
    EXPECT_EQ(j["frequencies"][7]["sMeter"], "S5");
    // The losses carry the window's sign: the rows "28.5   2.0   9.3   19" and "      -0.1  -0.1".
    const auto& tenMetres = j["frequencies"][7];
    EXPECT_EQ(fixed(number(tenMetres["refLoss"]), 1), "2.0");
    EXPECT_EQ(fixed(number(tenMetres["absorb"]), 1), "9.3");
    EXPECT_EQ(fixed(number(tenMetres["txLoss"]), 1), "-0.1");
    EXPECT_EQ(fixed(number(tenMetres["rxLoss"]), 1), "-0.1");
    EXPECT_EQ(lines.back(),
              "Sunspots: 100 (SKYHOP.DEF, the station default: no SOLAR.JSON imported)");
    EXPECT_EQ(j["home"]["locator"], "FN20ma");
    EXPECT_EQ(j["dx"]["locator"], "JO01am");
    EXPECT_FALSE(j.contains("to"));  // a LAT,LON names nothing more
    EXPECT_EQ(j["ssnSource"], "SKYHOP.DEF, the station default: no SOLAR.JSON imported");
}

// Feasible bands are listed in the report from the highest frequency down, at most seven.
TEST_F(PredictJson, FeasibleBandsAreTheReportedOnes) {
    ASSERT_EQ(j["frequencies"].size(), 8u);
    std::vector<std::string> expected;
    const char* names[] = {"80m", "40m", "30m", "20m", "17m", "15m", "12m", "10m"};
    for (int i = 7; i >= 0 && expected.size() < 7; --i) {
        const nlohmann::json& band = j["frequencies"][i];
        EXPECT_EQ(band["band"], names[i]);
        if (band["usable"]) expected.push_back(fixed(number(band["mhz"]), 1));
    }
    ASSERT_FALSE(expected.empty()) << "the fixture path is expected to have open bands";
    const std::vector<std::string> report = j["report"].get<std::vector<std::string>>();
    std::vector<std::string> listed;
    for (std::size_t row = 4; row < report.size(); row += 2) {
        listed.push_back(numberAfter(report[row], ""));
    }
    EXPECT_EQ(listed, expected);
}

TEST_F(PredictJson, NumbersAreShortestSinglePrecision) {
    EXPECT_NE(json.out.find("\"mhz\": 10.1,"), std::string::npos);
    const std::regex numberPattern(R"(-?\d+\.\d+(e[-+]?\d+)?)");
    for (auto it = std::sregex_iterator(json.out.begin(), json.out.end(), numberPattern);
         it != std::sregex_iterator(); ++it) {
        const std::string token = it->str();
        const std::string mantissa = token.substr(0, token.find('e'));
        const std::size_t first = mantissa.find_first_not_of("-0.");
        int digits = 0;
        for (std::size_t i = first; i < mantissa.size(); ++i) digits += mantissa[i] != '.';
        EXPECT_LE(digits, 9) << token;
    }
}

class PredictArguments : public ::testing::TestWithParam<std::string> {};
TEST_P(PredictArguments, BadArgumentsGiveOneLineAndStatusTwo) {
    TestStation station;
    const ProgramRun run = station.run("predict " + GetParam());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, PredictArguments,
    ::testing::Values("", "--to 40", "--to 40,75,3", "--to abc,75", "--to 40,75 --date 06,21",
                      "--to 40,75 --bogus", "--to 40,75 extra", "--to 40,75 --time", "--to 95,75",
                      "--to 40,75 --time 12:1E39", "--to 40,75 --date 2026-13-01",
                      "--to 40,75 --date 2026-02-30", "--to 40,75 --hours --date 2026-00-10",
                      "--to 40,75 --ssn 301"));

// Values read whole and checked: the message names the option and quotes the value.
struct RefusedValue {
    const char* arguments;
    const char* named;  // what the one-line message must hold
};
class PredictRefusesValues : public ::testing::TestWithParam<RefusedValue> {};
TEST_P(PredictRefusesValues, WithStatusTwoNamingOptionAndValue) {
    TestStation station;
    const ProgramRun run = station.run(std::string("predict ") + GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, PredictRefusesValues,
    ::testing::Values(
        RefusedValue{"--to 51.5,0 --time 1400", "--time '1400'"},
        RefusedValue{"--to 51.5,0 --time 1E39", "--time '1E39'"},
        RefusedValue{"--to 51.5,0 --time 12:1E39", "--time '12:1E39'"},
        RefusedValue{"--to 51.5,0 --time 24:00", "HH:MM"},
        RefusedValue{"--to 51.5,0 --date 6-21", "--date '6-21'"},
        RefusedValue{"--to 51.5,0 --date 2026-02-30", "MM-DD or YYYY-MM-DD"},
        RefusedValue{"--to 51.5,0 --date ''", "--date ''"},
        RefusedValue{"--to 95,0", "--to '95,0'"}, RefusedValue{"--to 20,10000", "--to '20,10000'"},
        RefusedValue{"--to 51.5,0 --hours=-1", "--hours"},
        RefusedValue{"--to 51.5,0 --long=0", "--long"},
        RefusedValue{"--to 51.5,0 --hours --chart ''", "--chart ''"},
        RefusedValue{"--to 51.5,0 --utc 9:00", "--utc '9:00'"},
        RefusedValue{"--to 51.5,0 --utc 900Z", "--utc '900Z'"}, RefusedValue{"--to nan,0", "nan,0"},
        RefusedValue{"--to 51.5,inf", "51.5,inf"}, RefusedValue{"--to 51.5,0 --ssn NaN", "--ssn"},
        RefusedValue{"--to 51.5,0 --ssn -inf", "--ssn"},
        RefusedValue{"--to 51.5,0 --utc 12:00 --time 12:00", "--utc"},
        RefusedValue{"--to 51.5,0 --utc 12:00 --hours", "--hours"}));

// A year in the date is read as the year, not the month; --utc gives the same prediction as the
// local time it stands for, and the GMT it was given.
TEST(PredictCommand, YearDatesAndUtcSelectTheSameMoment) {
    TestStation station;
    const ProgramRun local = station.run("predict --to 51.5,0 --date 2026-06-21 --time 12:00");
    const ProgramRun withYear = station.run("predict --to 51.5,0 --date 2026-06-21 --time 12:00");
    const ProgramRun utc = station.run("predict --to 51.5,0 --date 2026-06-21 --utc 16:00");
    const ProgramRun json = station.run("predict --to 51.5,0 --date 2026-06-21 --utc 16:00 --json");
    const ProgramRun zulu = station.run("predict --to 51.5,0 --date 2026-06-21 --utc 1600Z");
    for (const ProgramRun* run : {&local, &withYear, &utc, &json, &zulu})
        ASSERT_EQ(run->status, 0) << run->err;
    EXPECT_EQ(withYear.out, local.out);
    EXPECT_EQ(utc.out, local.out);
    EXPECT_EQ(zulu.out, local.out);
    const nlohmann::json j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j["utc"], "2026-06-21T16:00Z");
    EXPECT_EQ(j["localDate"], "2026-06-21");
    EXPECT_EQ(j["localTime"], "12:00");
    EXPECT_EQ(j["gmtHours"].get<float>(), 16.0f);
}

// Output that cannot be written is a failure, said on standard error.
TEST(PredictCommand, FullDiskEndsWithStatusOne) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TestStation station;
    const ProgramRun run =
        station.run(words("predict --to 51.5,0 --hours"), {.outputFile = "/dev/full"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write the output"), std::string::npos) << run.err;
}

TEST(PredictCommand, NegativeNumbersAreAPosition) {
    TestStation station;
    const ProgramRun run = station.run("predict --to -33.9,-151.2 --date 2026-01-15 --time 08:00");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Lat= -33.9 .. Long= -151.2"), std::string::npos);
}

TEST(PredictCommand, MissingFilesEndWithFileNotFound) {
    TestStation empty(false);
    const ProgramRun noDefaults = empty.run(std::string(kLondon) + " --station .");
    EXPECT_EQ(noDefaults.status, 1);
    EXPECT_EQ(noDefaults.err, fileReport("File not found", empty.path() / "SKYHOP.DEF",
                                         "No such file or directory"));

    TestStation station;
    station.remove("WORLDMAP.DAT");  // and no saved map either
    const ProgramRun noMap = station.run(kLondon);
    EXPECT_EQ(noMap.status, 1);
    EXPECT_EQ(noMap.err, fileReport("File not found", station.path() / "WORLDMAP.DAT",
                                    "No such file or directory"));
    EXPECT_EQ(noMap.out, "");
}

// A damaged saved map is drawn afresh from the outlines for the prediction, as a missing one is,
// and the command writes no file: the damaged one stays for the window to replace.
TEST(PredictCommand, DamagedSavedMapIsDrawnAfresh) {
    TestStation station;
    const std::string fresh = station.run(kLondon).out;
    ASSERT_FALSE(fresh.empty());
    for (const std::string& damaged :
         {std::string(), std::string("\xFD\0\0\0\0\xE8\xFD", 7), std::string(7 + 65000, '\xFF')}) {
        station.write("SKYHOP.SCR", damaged);
        const ProgramRun run = station.run(kLondon);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, fresh);
        EXPECT_EQ(station.read("SKYHOP.SCR"), damaged);
    }
}

TEST(PredictCommand, HelpDescribesTheOptions) {
    TestStation station(false);
    const ProgramRun run = station.run("predict --help");
    EXPECT_EQ(run.status, 0);
    for (const char* word : {"--to", "--long", "--date", "--time", "--json", "SKYHOP.DEF"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace skyhop::test
