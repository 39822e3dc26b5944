#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PalettePng.h"
#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

constexpr const char* kWhen = " --date 2026-06-21 --time 12:00";

nlohmann::json mapJson(const TestStation& station, const std::string& arguments) {
    const ProgramRun run = station.run("map " + arguments + kWhen + " --json");
    EXPECT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["schemaVersion"], 1);
    return j["cells"];
}

// A sample of a 30° grid against `predict --to` for the same point (longitude typed positive
// West): the MUF, the feasible bands, the strongest of them and the PR of band 4.
TEST(MapCommand, CellsAreThePredictionsOfPredictTo) {
    TestStation station;
    const nlohmann::json muf = mapJson(station, "--show muf --step 30");
    const nlohmann::json open = mapJson(station, "--show bands-open --step 30");
    const nlohmann::json best = mapJson(station, "--show best-band --step 30");
    const nlohmann::json pr = mapJson(station, "--show pr --band 4 --step 30");
    ASSERT_EQ(muf.size(), 7u * 12u);
    for (std::size_t cell : {0u, 15u, 30u, 41u, 45u, 50u, 58u, 66u, 83u}) {
        const float lat = muf[cell]["lat"].get<float>(), lon = muf[cell]["lon"].get<float>();
        const ProgramRun run =
            station.run("predict --to " + fixed(lat, 0) + "," + fixed(-lon, 0) + kWhen + " --json");
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json p = nlohmann::json::parse(run.out);
        const std::string where = "cell " + std::to_string(cell);
        EXPECT_EQ(muf[cell]["mufMhz"].get<float>(), p["fMuf"].get<float>()) << where;
        int feasible = 0, strongest = 0;
        float strongestPR = 0;
        int band = 0;
        for (const nlohmann::json& b : p["frequencies"]) {
            ++band;
            if (!b["usable"].get<bool>()) continue;
            ++feasible;
            if (strongest == 0 || b["pr"].get<float>() >= strongestPR) {
                strongest = band;
                strongestPR = b["pr"].get<float>();
            }
        }
        EXPECT_EQ(open[cell]["bandsOpen"].get<int>(), feasible) << where;
        EXPECT_EQ(best[cell]["bestBand"].get<int>(), strongest) << where;
        EXPECT_EQ(pr[cell]["pr"].get<float>(), p["frequencies"][3]["pr"].get<float>()) << where;
        EXPECT_EQ(pr[cell]["lat"], muf[cell]["lat"]);
        EXPECT_EQ(pr[cell]["lon"], muf[cell]["lon"]);
    }
}

TEST(MapCommand, EveryThreadCountWritesTheSameBytes) {
    TestStation station;
    const std::string arguments = std::string("map --show best-band --step 5") + kWhen;
    const ProgramRun one = station.run(arguments + " --csv --threads 1 --png one.png");
    ASSERT_EQ(one.status, 0) << one.err;
    for (const char* threads : {" --threads 5", ""}) {
        const ProgramRun many = station.run(arguments + " --csv --png many.png" + threads);
        ASSERT_EQ(many.status, 0) << many.err;
        EXPECT_EQ(many.out, one.out) << threads;
        EXPECT_EQ(station.read("many.png"), station.read("one.png")) << threads;
    }
    EXPECT_EQ(station.run(arguments + " --csv").out, one.out);  // no map drawn without a picture
}

// The golden pictures were made by the program itself, checked by eye and kept: a 10° grid of
// the fixture station on 21 June at 12:00 local.
TEST(MapCommand, GoldenPictureOfEachQuantity) {
    TestStation station;
    const std::filesystem::path golden = std::filesystem::path(SKYHOP_FIXTURES) / "coverage";
    for (const char* show : {"best-band", "muf", "bands-open", "pr --band 15m"}) {
        std::string name = show;
        name = name.substr(0, name.find(' '));
        const ProgramRun run =
            station.run(std::string("map --step 10 --png out.png --show ") + show + kWhen);
        ASSERT_EQ(run.status, 0) << run.err;
        const PalettePng picture = readPalettePng((station.path() / "out.png").string());
        EXPECT_EQ(picture.width, 400u) << name;
        EXPECT_EQ(picture.height, 344u) << name;
        EXPECT_TRUE(picture == readPalettePng((golden / (name + ".png")).string())) << name;
    }
}

TEST(MapCommand, ScalesAndTheSheetOfTheDay) {
    TestStation station;
    const std::string arguments = std::string("map --show muf --date 2026-06-21");
    ASSERT_EQ(station.run(arguments + " --step 15 --time 12:00 --png big.png --scale 3").status, 0);
    const PalettePng big = readPalettePng((station.path() / "big.png").string());
    EXPECT_EQ(big.width, 1200u);
    EXPECT_EQ(big.height, 3u * 344u);

    const ProgramRun day =
        station.run("map --show muf --date 2026-06-21 --step 15 --hours --png day.png --csv");
    ASSERT_EQ(day.status, 0) << day.err;
    const PalettePng sheet = readPalettePng((station.path() / "day.png").string());
    EXPECT_EQ(sheet.width, 6u * 400u);
    EXPECT_EQ(sheet.height, 4u * 344u);
    const std::vector<std::string> lines = day.outLines();
    const std::size_t cells = 13u * 24u;
    ASSERT_EQ(lines.size(), 1 + 24 * cells);
    EXPECT_EQ(lines[0], "utc,localDate,localTime,lat,lon,mufMhz");
    EXPECT_EQ(lines[1].substr(0, 42), "2026-06-21T04:00Z,2026-06-21,00:00,90,-180");
    // the last local hour is in the next UTC day
    EXPECT_EQ(lines[24 * cells].substr(0, 42), "2026-06-22T03:00Z,2026-06-21,23:00,-90,165");

    const ProgramRun json = station.run(arguments + " --hours --json --step 30");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json hours = nlohmann::json::parse(json.out)["hours"];
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_EQ(hours[12]["localTime"], "12:00");
    EXPECT_EQ(hours[12]["utcTime"], "16:00");
    EXPECT_EQ(hours[12]["cells"], mapJson(station, "--show muf --step 30"));
}

TEST(MapCommand, UtcTimeAndSunspotNumberOptions) {
    TestStation station;  // home 75° W: noon local in June is 16:00 UTC
    const std::string grid = "map --show muf --step 30 --date 2026-06-21 --json";
    const std::string noon = station.run(grid + " --time 12:00").out;
    ASSERT_FALSE(noon.empty());
    EXPECT_EQ(station.run(grid + " --utc 16:00").out, noon);
    EXPECT_EQ(station.run(grid + " --time 12:00 --ssn 100").out, noon);  // SKYHOP.DEF's number
    const ProgramRun quiet = station.run(grid + " --time 12:00 --ssn 10");
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_NE(quiet.out, noon);
}

TEST(MapCommand, BadArgumentsEndWithStatusTwo) {
    TestStation station;
    for (const char* arguments :
         {"--show pr --json", "--show muf --band 3 --json", "--show colour --json", "--show muf",
          "--show muf --step 0 --json", "--show muf --step 45 --json",
          "--show muf --scale 4 --png x.png", "--show muf --scale 2 --json",
          "--show muf --csv --json", "--show muf --hours --time 12:00 --json",
          "--show muf --threads 0 --json", "--show pr --band 160m --json",
          "--show muf --json --time 25:00", "--show muf --json --date 2026-13-01",
          "--show muf --json --ssn lots", "--show muf --json --hours --utc 12:00",
          // NaN and the infinities pass no range check
          "--show muf --step NaN --csv", "--show muf --step nan --csv",
          "--show muf --step inf --csv", "--show muf --step -inf --csv",
          "--show muf --step 1e999 --csv", "--show muf --json --ssn nan",
          "--show muf --json --ssn inf", "--show muf --threads nan --json",
          "--show muf --scale inf --png x.png", "--show muf --json --utc nan"}) {
        const ProgramRun run = station.run(std::string("map ") + arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find("skyhop map: "), std::string::npos) << arguments << run.err;
    }
    const ProgramRun unwritable = station.run("map --show muf --png no/such/dir.png");
    EXPECT_EQ(unwritable.status, 1);
}

}  // namespace
}  // namespace skyhop::test
