#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

std::string lookupFixturePath(const std::string& name) {
    return (std::filesystem::path(SKYHOP_FIXTURES) / "lookup" / name).string();
}

std::string lookupFixtureText(const std::string& name) {
    std::ifstream in(lookupFixturePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture station with the small country file and call-area table beside it.
class LookupStation : public ::testing::Test {
protected:
    void SetUp() override {
        station.write("cty.dat", lookupFixtureText("mini_cty.dat"));
        station.write("callareas.txt", lookupFixtureText("mini_callareas.txt"));
    }
    TestStation station;
};

TEST_F(LookupStation, PrintsEntityZonesPositionTimesAndPaths) {
    const ProgramRun run = station.run("lookup JA1ABC --date 2026-12-22 --utc 09:30");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "DX          JA1ABC (call)\n"
              "Entity      Japan\n"
              "Prefix      JA\n"
              "Zones       CQ 25, ITU 45\n"
              "Continent   AS\n"
              "Call area   Kanto (test)\n"
              "Position    36.00N 139.50E  locator PM96sa\n"
              "UTC         2026-12-22 09:30Z\n"
              "DX time     18:30 local (UTC+9, country file)\n"
              "DX sun      sunrise 21:56Z, sunset 07:29Z\n"
              "Home        40.00N 75.00W  locator FN20ma\n"
              "Home sun    sunrise 12:26Z, sunset 21:35Z\n"
              "Short path  azimuth 332, 10845 km, 5862 nm\n"
              "Long path   azimuth 152, 29141 km, 15752 nm\n"
              "Sunspots    100.0 (SKYHOP.DEF, the station default: no SOLAR.JSON imported)\n");
}

TEST_F(LookupStation, JsonGivesEastLongitudesAndTheSunspotSource) {
    const ProgramRun run =
        station.run("lookup 'w6abc/p' --date 2026-06-21 --utc 12:00 --ssn 55 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["kind"], "call");
    EXPECT_EQ(j["entity"]["prefix"], "W6");
    EXPECT_EQ(j["entity"]["cqZone"], 3);
    EXPECT_EQ(j["entity"]["callArea"]["region"], "California");
    EXPECT_FLOAT_EQ(j["dx"]["lon"].get<float>(), -119.4f);
    EXPECT_EQ(j["schemaVersion"], 1);
    EXPECT_FLOAT_EQ(j["dx"]["utcOffsetHours"].get<float>(), -8.0f);
    EXPECT_EQ(j["dx"]["utcOffsetFrom"], "call area");
    EXPECT_EQ(j["dx"]["localTime"], "04:00");
    EXPECT_FLOAT_EQ(j["home"]["lon"].get<float>(), -75.0f);
    EXPECT_EQ(j["home"]["locator"], "FN20ma");
    EXPECT_FLOAT_EQ(j["ssn"].get<float>(), 55.0f);
    EXPECT_EQ(j["ssnSource"], "--ssn");
}

TEST_F(LookupStation, RefusesWhatNamesNoPlace) {
    struct Case {
        const char* arguments;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"lookup G4ABC/MM", 2, "skyhop lookup: G4ABC/MM: maritime mobile (/MM), no land entity"},
        {"lookup JA1ABC --as locator", 2, "skyhop lookup: \"JA1ABC\" is not a locator"},
        {"lookup JA1ABC --as place", 2, "skyhop lookup: --as 'place': use call, locator or"},
        {"lookup JA1ABC --ssn lots", 2, "skyhop lookup: --ssn 'lots' is not a sunspot number"},
        {"lookup JA1ABC --utc 25:00", 2, "skyhop lookup: --utc '25:00'"},
        {"lookup JA1ABC --ssn auto", 1, "File not found\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = station.run(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << c.arguments << ": " << run.err;
    }
    station.write("cty.dat", "Broken: 1: 2\n");
    const ProgramRun broken = station.run("lookup JA1ABC");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err.rfind("Bad country file\n", 0), 0u) << broken.err;
}

// What is not read is said on standard error with why: a call-area table missing, empty or cut
// short leaves the calls at their country's one position; a link loop is no missing file.
TEST_F(LookupStation, FilesNotReadAreNamedWithWhy) {
    const std::string whole = lookupFixtureText("mini_callareas.txt");
    struct Case {
        const char* name;
        std::string areas;  // the table's text; "-" for no file
        const char* err;
    };
    const Case cases[] = {
        {"missing", "-",
         "skyhop: callareas.txt: not read (File not found); calls of the large "
         "countries take their country's one position\n"},
        {"empty", "",
         "skyhop: callareas.txt: no call areas in it (an empty file); calls of the "
         "large countries take their country's one position\n"},
        {"cut inside a line", whole.substr(0, whole.find("# end") - 5),
         "skyhop: callareas.txt: cut short: it breaks off inside a line, so the areas after "
         "line 6 were not read; calls of those areas take their country's one position\n"},
        // A table from before the end line was added: whole, and read without a word.
        {"without the end line", whole.substr(0, whole.find("# end")), ""},
        {"whole", whole, ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(station.path() / "callareas.txt");
        if (c.areas != "-") station.write("callareas.txt", c.areas);
        const ProgramRun run = station.run("lookup JA1ABC --json");
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.err, c.err) << c.name;
    }
    for (const char* file : {"cty.dat", "SOLAR.JSON"}) {
        std::filesystem::remove(station.path() / file);
        std::filesystem::create_symlink(file, station.path() / file);  // a loop
        const ProgramRun run = station.run("lookup JA1ABC --ssn auto");
        EXPECT_EQ(run.status, 1) << file;
        EXPECT_EQ(run.err.find("File not found"), std::string::npos) << file << ": " << run.err;
        EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("symbolic links"), std::string::npos) << file << ": " << run.err;
        std::filesystem::remove(station.path() / file);
        if (std::string(file) == "cty.dat")
            station.write("cty.dat", lookupFixtureText("mini_cty.dat"));
    }
}

// Until an import the number is the station default, and the outputs say so; without SOLAR.JSON
// --ssn auto says where the monthly files are published and how to import them.
TEST_F(LookupStation, TheSunspotNumberIsTheStationDefaultUntilAnImport) {
    const ProgramRun text = station.run("lookup JA1ABC");
    EXPECT_NE(text.out.find("Sunspots    100.0 (SKYHOP.DEF, the station default: no SOLAR.JSON "
                            "imported)"),
              std::string::npos)
        << text.out;
    const ProgramRun predict = station.run("predict --to JA1ABC --json");
    EXPECT_EQ(nlohmann::json::parse(predict.out)["ssnSource"],
              "SKYHOP.DEF, the station default: no SOLAR.JSON imported");
    const ProgramRun automatic = station.run("predict --to JA1ABC --ssn auto");
    EXPECT_EQ(automatic.status, 1);
    for (const char* word :
         {"observed-solar-cycle-indices.json", "predicted-solar-cycle.json", "skyhop solar import"})
        EXPECT_NE(automatic.err.find(word), std::string::npos) << automatic.err;
    const ProgramRun help = station.run("solar --help");
    EXPECT_NE(help.out.find("https://services.swpc.noaa.gov/json/solar-cycle/"), std::string::npos);
    ASSERT_EQ(station.run("solar import '" + lookupFixturePath("predicted.json") + "'").status, 0);
    EXPECT_NE(station.run("lookup JA1ABC").out.find("Sunspots    100.0 (SKYHOP.DEF)\n"),
              std::string::npos);
}

TEST_F(LookupStation, SolarImportFeedsSsnAuto) {
    // A temporary file an ended import left behind goes with the next import.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string stale = "SOLAR.JSON.tmp-" + std::to_string(ended) + "-0";
    station.write(stale, "[");
    const ProgramRun import = station.run("solar import '" + lookupFixturePath("observed.json") +
                                          "' '" + lookupFixturePath("predicted.json") + "'");
    ASSERT_EQ(import.status, 0) << import.err;
    EXPECT_NE(import.out.find("SOLAR.JSON: 5 months, 2024-06 to 2026-12\n"), std::string::npos)
        << import.out;
    EXPECT_FALSE(std::filesystem::exists(station.path() / stale));
    struct Case {
        const char* date;
        const char* line;
    };
    const Case cases[] = {
        {"2024-08-15", "Sunspots    156.7 (SOLAR.JSON, smoothed 2024-08)\n"},
        {"2024-09-15", "Sunspots    138.5 (SOLAR.JSON, predicted 2024-09)\n"},
        {"2025-02-15",
         "Sunspots    138.5 (SOLAR.JSON, predicted 2024-09, the nearest month to 2025-02)\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = station.run(std::string("lookup FN20 --ssn auto --date ") + c.date);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
    }

    const std::string before = station.read("SOLAR.JSON");
    for (const char* broken : {"not_array.json", "no_ssn_field.json", "cut_short.json"}) {
        const ProgramRun run = station.run("solar import '" + lookupFixturePath(broken) + "'");
        EXPECT_EQ(run.status, 1) << broken;
        EXPECT_EQ(run.err.rfind("Not a solar-cycle file\n", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("expected NOAA's observed or predicted monthly solar cycle"),
                  std::string::npos);
    }
    EXPECT_EQ(station.read("SOLAR.JSON"), before);
    EXPECT_EQ(station.run("solar import").status, 2);
}

}  // namespace
}  // namespace skyhop::test
