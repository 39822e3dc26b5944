#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

constexpr const char* kWhen = " --date 2026-06-21 --time 12:00";

std::string lookupFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(SKYHOP_FIXTURES) / "lookup" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture station with the small country file and call-area table.
class DxNames : public ::testing::Test {
protected:
    void SetUp() override {
        station.write("cty.dat", lookupFixture("mini_cty.dat"));
        station.write("callareas.txt", lookupFixture("mini_callareas.txt"));
    }
    nlohmann::json predictJson(const std::string& to) const {
        const ProgramRun run = station.run("predict --to " + to + kWhen + " --json");
        EXPECT_EQ(run.status, 0) << to << ": " << run.err;
        return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json{};
    }
    TestStation station;
};

// Every way of naming a place predicts exactly as its LAT,LON typed at F3 does.
TEST_F(DxNames, EveryFormPredictsAsTheTypedPosition) {
    struct Case {
        const char* to;
        const char* typed;  // the same place as LAT,LON, longitude positive West
    };
    const Case cases[] = {
        {"'35.7N 139.7E'", "35.7,-139.7"},
        {"35.7,139.7E", "35.7,-139.7"},
        {"'33.9S 18.4E'", "-33.9,-18.4"},
        {"FN20", "40.5,75"},
        {"JA1ABC", "36,-139.5"},
        {"japan", "36.4,-138.38"},
        {"JA", "36.4,-138.38"},
        {"'JA --as locator'", "-85,-10"},
        {"'W1AW/6'", "37.2,119.4"},
    };
    for (const Case& c : cases) {
        std::string to = c.to;
        std::string extra;
        if (to == "'JA --as locator'") {
            to = "JA";
            extra = " --as locator";
        }
        const nlohmann::json named = predictJson(to + extra);
        const nlohmann::json typed = predictJson(c.typed);
        ASSERT_FALSE(named.is_null() || typed.is_null()) << c.to;
        for (const char* key : {"dx", "hops", "fMuf", "fLuf", "rangeKm", "azimuth", "frequencies"})
            EXPECT_EQ(named[key], typed[key]) << c.to << " " << key;
    }
}

TEST_F(DxNames, TheTitleAndTrailerSayWhatWasNamed) {
    const ProgramRun run = station.run(std::string("predict --to JA1ABC") + kWhen);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.outLines();
    EXPECT_NE(lines[0].find(" JA1ABC  Japan, Kanto "), std::string::npos) << lines[0];
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "DX: JA1ABC is Japan, Kanto (prefix JA, CQ 25, ITU 45, AS)");
    EXPECT_EQ(lines[lines.size() - 3], "Locators: home FN20ma, DX PM96sa");
    const nlohmann::json j = predictJson("JA1ABC");
    EXPECT_EQ(j["to"]["kind"], "call");
    EXPECT_EQ(j["to"]["entity"]["name"], "Japan");
    EXPECT_EQ(j["to"]["entity"]["cqZone"], 25);
    EXPECT_FLOAT_EQ(j["dx"]["lon"].get<float>(), 139.5f);  // positive East
}

// A longitude without a letter is West, as F3 takes it; one note on standard error says so.
TEST_F(DxNames, ABareLongitudeIsNotedOnStandardError) {
    const ProgramRun bare = station.run(std::string("predict --to 35.7,-139.7") + kWhen);
    const ProgramRun lettered = station.run(std::string("predict --to '35.7N 139.7E'") + kWhen);
    ASSERT_EQ(bare.status, 0) << bare.err;
    EXPECT_EQ(bare.out, lettered.out);
    EXPECT_EQ(bare.err,
              "skyhop predict: note: 35.7,-139.7 is read as 35.70N 139.70E: a longitude without E "
              "or W is positive West, as the window's F3 takes it; East is written 35.7,139.7E or "
              "35.7N 139.7E\n");
    EXPECT_EQ(lettered.err, "");
    EXPECT_EQ(station.run("predict --to 35.7,-139.7 --json" + std::string(kWhen)).err, bare.err);
    EXPECT_NE(
        station.run("lookup 35.7,139.7").err.find("note: 35.7,139.7 is read as 35.70N 139.70W"),
        std::string::npos);
    // A home given so is noted alike, for one run and when stored.
    const ProgramRun once = station.run("open --home 40,75" + std::string(kWhen));
    ASSERT_EQ(once.status, 0) << once.err;
    EXPECT_EQ(once.err,
              "skyhop open: note: --home 40,75 is read as 40.00N 75.00W: a longitude "
              "without E or W is positive West, as the window's F3 takes it; East is "
              "written 40,75E or 40.0N 75.0E\n");
    EXPECT_EQ(station.run("open --home '40N 75W'" + std::string(kWhen)).err, "");
    EXPECT_NE(station.run("home 41.7,72.7")
                  .err.find("skyhop home: note: 41.7,72.7 is read as 41.70N 72.70W"),
              std::string::npos);
}

TEST_F(DxNames, APlaceThatIsNoneIsRefused) {
    struct Case {
        const char* arguments;
        const char* err;
    };
    const Case cases[] = {
        {"--to G4ABC/MM", "skyhop predict: --to: G4ABC/MM: maritime mobile (/MM), no land entity"},
        {"--to Quux", "skyhop predict: --to: \"Quux\" is no prefix and no country of the country"},
        {"--to FN20m", "skyhop predict: --to: \"FN20m\": a locator has 2, 4, 6 or 8 characters"},
        {"--to '95N 10E'", "skyhop predict: --to '95N 10E' is not a position"},
        {"--to JA1ABC --as locator", "skyhop predict: --to: \"JA1ABC\" is not a locator"},
        {"--to JA1ABC --as town", "skyhop predict: --as 'town': use call, locator or country"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = station.run(std::string("predict ") + c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// The names hams type, over the shipped country file: whole words of its names, the common
// names, two letters as a prefix or else a locator field; what fits several or none is refused.
TEST(DxNamesShipped, NamesAsHamsTypeThem) {
    TestStation station;
    station.copyShippedStation({"cty.dat", "callareas.txt"});
    struct Case {
        const char* text;
        const char* entity;  // empty: refused with status 2
        const char* err;     // for a refusal: what the message holds
    };
    const Case cases[] = {
        {"Germany", "Fed. Rep. of Germany", ""},
        {"USA", "United States of America", ""},
        {"'United States'", "United States of America", ""},
        {"'south korea'", "Republic of Korea", ""},
        {"Czechia", "Czech Republic", ""},
        {"Scotland", "Scotland", ""},
        {"JA", "Japan", ""},
        {"DL", "Fed. Rep. of Germany", ""},
        {"EA8", "Canary Islands", ""},
        {"JA1", "Japan", ""},
        {"Russia", "", "fits 3 entities: European Russia (UA), Asiatic Russia (UA9), Kaliningrad"},
        {"UK", "", "fits 4 entities: England (G), Scotland (GM), Wales (GW), Northern Ireland"},
        {"Korea", "", "Republic of Korea (HL), DPR of Korea (P5)"},
        {"Tokyo", "", "\"Tokyo\" is no prefix and no country of the country file"},
        {"ZZZZ", "", "\"ZZZZ\" is no prefix and no country"},
        {"XYZ", "", "\"XYZ\" is no prefix and no country of the country file (did you mean"},
        {"Germny", "", "(did you mean Germany?)"},
        {"FN20m", "", "a locator has 2, 4, 6 or 8 characters"},
        {"FN2", "", "a locator has 2, 4, 6 or 8 characters"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = station.run(std::string("lookup ") + c.text + " --json");
        if (*c.entity) {
            ASSERT_EQ(run.status, 0) << c.text << ": " << run.err;
            EXPECT_EQ(nlohmann::json::parse(run.out)["entity"]["name"], c.entity) << c.text;
        } else {
            EXPECT_EQ(run.status, 2) << c.text;
            EXPECT_EQ(run.out, "") << c.text;
            EXPECT_NE(run.err.find(c.err), std::string::npos) << c.text << ": " << run.err;
        }
    }
    // Two letters that are no prefix are a locator field; the prefix UK is there with --as call.
    const ProgramRun field = station.run("lookup FN --json");
    ASSERT_EQ(field.status, 0) << field.err;
    EXPECT_EQ(nlohmann::json::parse(field.out)["kind"], "locator");
    const ProgramRun uzbek = station.run("lookup UK --as call --json");
    ASSERT_EQ(uzbek.status, 0) << uzbek.err;
    EXPECT_EQ(nlohmann::json::parse(uzbek.out)["entity"]["name"], "Uzbekistan");
    EXPECT_NE(station.run("lookup UK").err.find("(--as call takes UK as the prefix of Uzbekistan)"),
              std::string::npos);
}

TEST_F(DxNames, SsnOverridesTheFileAndSaysSo) {
    const ProgramRun run = station.run(std::string("predict --to 51.5,0 --ssn 50") + kWhen);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.outLines();
    EXPECT_NE(lines[2].find("Sunspot Number =   50"), std::string::npos) << lines[2];
    EXPECT_EQ(lines.back(), "Sunspots: 50 (--ssn)");
    const nlohmann::json fifty = predictJson("51.5,0 --ssn 50");
    EXPECT_FLOAT_EQ(fifty["ssn"].get<float>(), 50.0f);
    EXPECT_EQ(fifty["ssnSource"], "--ssn");
    EXPECT_NE(fifty["fMuf"], predictJson("51.5,0")["fMuf"]);

    ASSERT_EQ(
        station.run("solar import '" + std::string(SKYHOP_FIXTURES) + "/lookup/predicted.json'")
            .status,
        0);
    const ProgramRun run2026 =
        station.run("predict --to 51.5,0 --ssn auto --date 2026-12-01 --time 12:00 --json");
    ASSERT_EQ(run2026.status, 0) << run2026.err;
    const nlohmann::json automatic = nlohmann::json::parse(run2026.out);
    EXPECT_FLOAT_EQ(automatic["ssn"].get<float>(), 78.1f);
    EXPECT_EQ(automatic["ssnSource"], "SOLAR.JSON, predicted 2026-12");
    const ProgramRun hours =
        station.run("predict --to 51.5,0 --hours --ssn auto --date 2026-06-21");
    ASSERT_EQ(hours.status, 0) << hours.err;
    EXPECT_EQ(hours.outLines().back(),
              "Sunspots: 78.1 (SOLAR.JSON, predicted 2026-12, the nearest month to 2026-06)");
}

TEST_F(DxNames, OpenTakesBandNamesAndSsn) {
    const std::string open = std::string("open") + kWhen;
    const std::string byNumber = station.run(open + " --band 4 --json").out;
    for (const char* band : {"20m", "14", "14.074", "14MHz"})
        EXPECT_EQ(station.run(open + " --band " + band + " --json").out, byNumber) << band;
    for (const char* band : {"9", "60m", "13.9"}) {
        const ProgramRun run = station.run(open + " --band " + band);
        EXPECT_EQ(run.status, 2) << band;
        EXPECT_NE(run.err.find("is not a band"), std::string::npos) << run.err;
    }
    const nlohmann::json open20 = nlohmann::json::parse(station.run(open + " --json --ssn 20").out);
    EXPECT_FLOAT_EQ(open20["ssn"].get<float>(), 20.0f);
    EXPECT_EQ(open20["ssnSource"], "--ssn");
    ASSERT_FALSE(open20["stations"].empty());
    for (const nlohmann::json& s : open20["stations"]) {
        EXPECT_LE(std::fabs(s["lon"].get<float>()), 180.0f);
    }
    const std::vector<std::string> text = station.run(open + " --ssn 20").outLines();
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text[0].find("positions; Sunspots: 20 (--ssn)"), std::string::npos) << text[0];
}

}  // namespace
}  // namespace skyhop::test
