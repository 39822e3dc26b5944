// Every JSON output of the command line and of the API held to the one schema that docs/json.md
// writes down: the version first, lowerCamelCase keys that the page documents, positions
// positive North and East within range, ISO 8601 moments, GMT within the day, the frequencies
// named as the band table names them and losses positive where they cannot be anything else.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ServerTestStation.h"
#include "server/StationApi.h"
#include "support/ScratchDirectory.h"

namespace skyhop::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A file that cannot be opened gives an empty string and no error, which is why the first test
// checks that enough keys were read.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys the schema page documents: the backquoted words in the first column of its tables.
std::set<std::string> documentedKeys() {
    std::istringstream page(fileText(fs::path(SKYHOP_FIXTURES) / ".." / ".." / "docs" / "json.md"));
    std::set<std::string> keys;
    const std::regex quoted("`([^`]+)`");
    for (std::string line; std::getline(page, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        // Cuts the line at the end of its first cell, searching from index 2 to get past the
        // opening bar. From "| `lat`, `lon` | degrees |" this leaves "| `lat`, `lon`", which
        // yields two keys, while backquoted words in later columns are left out.
        const std::string first = line.substr(0, line.find(" |", 2));
        for (auto it = std::sregex_iterator(first.begin(), first.end(), quoted);
             it != std::sregex_iterator(); ++it)
            keys.insert((*it)[1]);
    }
    return keys;
}

// Each band's frequency as the classic model and as the ITU engine's doors ask it.
const std::map<std::string, std::pair<float, float>> kBandMhz = {
    {"80m", {3.5f, 3.65f}},    {"40m", {7.0f, 7.1f}},     {"30m", {10.1f, 10.125f}},
    {"20m", {14.0f, 14.175f}}, {"17m", {18.1f, 18.118f}}, {"15m", {21.0f, 21.225f}},
    {"12m", {24.5f, 24.94f}},  {"10m", {28.5f, 28.5f}}};

// Walks a parsed document from the top down and reports each breach with the path to it, such as
// ".frequencies[2].mhz". Names are checked for every key, values only for the keys that checkValue
// knows.
class SchemaWalk {
public:
    explicit SchemaWalk(const std::set<std::string>& keys) : keys_(keys) {}

    // Calls itself for array elements and object members; plain values end the descent, as their
    // key was checked one level up. The path starts empty and grows by a key or an index at each
    // level.
    void check(const Json& value, const std::string& where) {
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                check(value[i], where + "[" + std::to_string(i) + "]");
            return;
        }
        if (!value.is_object()) return;
        for (const auto& [key, item] : value.items()) {
            const std::string at = where + "." + key;
            EXPECT_TRUE(std::regex_match(key, lowerCamel_)) << at;
            EXPECT_EQ(keys_.count(key), 1u) << at << " is not in docs/json.md";
            // A fatal assertion in checkValue leaves only that function, so the walk still goes on
            // into the item and its siblings.
            checkValue(key, item, at);
            check(item, at);
        }
        // Positions are known by their latitude, under whatever key the object stands.
        if (value.contains("lat")) checkPosition(value, where);
    }

private:
    void checkPosition(const Json& p, const std::string& where) {
        // This must be fatal, because reading a missing key from a const Json below is undefined.
        ASSERT_TRUE(p.contains("lon")) << where;
        EXPECT_LE(std::fabs(p["lat"].get<double>()), 90.0) << where;
        EXPECT_LE(std::fabs(p["lon"].get<double>()), 180.0) << where;
    }

    void checkValue(const std::string& key, const Json& item, const std::string& at) {
        // The type is tested first, since get<std::string>() throws on anything else. regex_match
        // needs the whole text to fit, so trailing characters fail too.
        const auto matches = [&](const std::regex& form) {
            EXPECT_TRUE(item.is_string() && std::regex_match(item.get<std::string>(), form)) << at;
        };
        if (key == "utc") matches(utc_);
        if (key == "localDate") matches(date_);
        if (key == "localTime" || key == "utcTime" || key == "sunrise" || key == "sunset") {
            matches(hourMinute_);
        }
        if (key == "gmtHours") {
            EXPECT_GE(item.get<double>(), 0.0) << at;
            // The upper end is excluded: midnight is 0, and 24 fails.
            EXPECT_LT(item.get<double>(), 24.0) << at;
        }
        if (key == "absorb" || key == "pathLoss") {
            EXPECT_GE(item.get<double>(), 0.0) << at;
        }
        if (key == "frequencies") {
            ASSERT_TRUE(item.is_array()) << at;
            for (const Json& f : item) {
                ASSERT_TRUE(f.contains("mhz")) << at;
                // An entry may give a frequency without a band, and then there is no table value
                // to hold it to.
                if (!f.contains("band")) continue;
                const auto band = kBandMhz.find(f["band"].get<std::string>());
                ASSERT_NE(band, kBandMhz.end()) << at << ": " << f["band"];
                // Read as float so that it compares exactly with the table: 3.65 as a double is
                // not equal to 3.65f, but narrowed to float it is.
                const float mhz = f["mhz"].get<float>();
                // Either of the band's two frequencies passes, whichever engine gave the answer.
                // For 20m that is 14.0 or 14.175, and nothing between them.
                EXPECT_TRUE(mhz == band->second.first || mhz == band->second.second)
                    << at << ": " << mhz;
            }
        }
    }

    // Only a reference is kept, so the set must outlive the walk. The fixture's own set does.
    const std::set<std::string>& keys_;
    const std::regex lowerCamel_{"[a-z][A-Za-z0-9]*"};
    // Seconds are optional, so 2026-06-22T00:00Z and 2026-06-22T00:00:00Z both fit, but the
    // closing Z is required.
    const std::regex utc_{R"(\d{4}-\d\d-\d\dT\d\d:\d\d(:\d\d)?Z)"};
    const std::regex date_{R"(\d{4}-\d\d-\d\d)"};
    const std::regex hourMinute_{R"(\d\d:\d\d)"};
};

// The fixture station with the small country file, entered for the API.
class JsonSchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The station member has already made and entered the directory when this runs. The single
        // files are written after the folder, so they stand even where the folder has a file of
        // the same name.
        station.copyFixtureFolder("station");
        station.write("cty.dat", fileText(fs::path(SKYHOP_FIXTURES) / "lookup" / "mini_cty.dat"));
        station.write("callareas.txt",
                      fileText(fs::path(SKYHOP_FIXTURES) / "lookup" / "mini_callareas.txt"));
        station.write("SKYHOP.CALL", "W1AW\r\n");  // the headers name the station's call
        // Built after the files are in place, so none is missed whenever the source reads them.
        source = std::make_unique<StationSource>();
        api = std::make_unique<StationApi>(*source, [] { return kSolstice; });
    }
    void expectSchema(const std::string& body, const std::string& what) {
        SCOPED_TRACE(what);
        // Json is the ordered kind, which keeps keys as they were written. The check for the first
        // key below depends on it, as the default type would sort them.
        const Json j = Json::parse(body);
        ASSERT_TRUE(j.is_object());
        // Fatal, because begin().key() has no meaning on an empty object.
        ASSERT_FALSE(j.empty());
        EXPECT_EQ(j.begin().key(), "schemaVersion");
        EXPECT_EQ(j["schemaVersion"], 1);
        SchemaWalk(keys).check(j, "");
    }

    // Declared before the source and the API, so the directory is the last of the three to go.
    ScratchDirectory station{ScratchDirectory::Entered};
    std::unique_ptr<StationSource> source;
    std::unique_ptr<StationApi> api;
    const std::set<std::string> keys = documentedKeys();
};

TEST_F(JsonSchemaTest, EveryCommandOutputFollowsTheSchemaPage) {
    ASSERT_GT(keys.size(), 80u);  // the page was read
    for (const char* command : {
             "predict --to JA1ABC --date 2026-12-21 --time 12:00 --json --explain",
             "predict --to -33.9,-151.2 --date 2026-12-01 --utc 00:10 --long --json",
             "predict --to W6ABC --date 2026-06-21 --hours --json --home FN31pr",
             "open --date 2026-06-21 --time 18:00 --json",
             "open --date 2026-06-21 --hours --json --band 20m",
             "open --date 2026-06-21 --hours --json --band 20m --local",
             "lookup W6ABC --date 2026-06-21 --utc 12:00 --json",
             "lookup '89.9N 10E' --date 2026-06-21 --utc 12:00 --json",
             "map --show muf --step 30 --date 2026-06-21 --time 12:00 --json",
             "map --show pr --band 20m --step 30 --date 2026-06-21 --hours --json",
             "predict --to JA1ABC --engine itu --date 2026-06-21 --time 18:00 --json",
             "predict --to -33.9,-151.2 --engine itu --mode FT8 --date 2026-06-21 --hours --json",
             "predict --to JA1ABC --engine both --date 2026-06-21 --time 18:00 --json",
             "open --engine itu --mode FT8 --date 2026-06-21 --time 18:00 --json",
             "open --engine itu --date 2026-06-21 --hours --json --band 20m",
             "map --engine itu --show reliability --band 20m --step 30 --date 2026-06-21 --json",
             "map --engine itu --show snr --band 15m --step 30 --date 2026-06-21 --hours --json",
         }) {
        // The program runs in the scratch station, and a failing command ends the test at once
        // with its error text, since there would be no JSON to parse.
        const ProgramRun run = station.run(command);
        ASSERT_EQ(run.status, 0) << command << ": " << run.err;
        expectSchema(run.out, command);
    }
    const std::string excerpt = std::string(SKYHOP_FIXTURES) + "/itu/engine/d1-excerpt";
    // Passed as separate words and not as one command line, so the fixture path needs no quoting.
    const ProgramRun score = station.run({"score", excerpt, "--engine", "both", "--json"});
    ASSERT_EQ(score.status, 0) << score.err;
    expectSchema(score.out, "score --json");
}

TEST_F(JsonSchemaTest, EveryApiAnswerFollowsTheSchemaPage) {
    // An empty value stands for a parameter that is merely present, as explain and local are here.
    // The requests take in the classic model and the ITU engine, whose answers are held to the
    // same keys.
    const std::vector<std::pair<std::string, QueryParams>> requests = {
        {"/api/predict", {{"to", "JA1ABC"}, {"explain", ""}}},
        {"/api/hours", {{"to", "PM95"}, {"date", "2026-03-20"}}},
        {"/api/hours", {{"to", "PM95"}, {"date", "2026-03-20"}, {"local", ""}}},
        {"/api/open", {{"band", "15m"}}},
        {"/api/lookup", {{"q", "VE3ABC"}}},
        {"/api/station", {}},
        {"/api/sun", {}},
        {"/api/geography", {}},
        {"/api/coverage", {{"show", "pr"}, {"band", "20m"}, {"step", "30"}}},
        {"/api/predict", {{"to", "JA1ABC"}, {"engine", "itu"}, {"mode", "FT8"}}},
        {"/api/hours", {{"to", "PM95"}, {"engine", "itu"}}},
        {"/api/open", {{"engine", "itu"}, {"noise", "rural"}}},
        {"/api/coverage",
         {{"show", "reliability"}, {"band", "20m"}, {"step", "30"}, {"engine", "itu"}}},
    };
    for (const auto& [path, params] : requests) {
        const ApiReply reply = api->get(path, params);
        // The status is checked first, so a refused request shows its own message and not a list
        // of schema failures.
        ASSERT_EQ(reply.status, 200) << path << ": " << reply.body;
        expectSchema(reply.body, path);
    }
    const ApiReply refused = api->get("/api/nothing", {});
    EXPECT_EQ(refused.status, 404);
    const Json error = Json::parse(refused.body);
    // An error answer holds its message and nothing else, not even schemaVersion, so expectSchema
    // would reject it and it is checked by hand.
    EXPECT_EQ(error.size(), 1u);
    EXPECT_TRUE(error.contains("error"));
}

// The moment and the model's GMT agree: a prediction near midnight UTC falls on the UTC date,
// which differs from the home's, and 00:00Z is 0, never 24.
TEST_F(JsonSchemaTest, UtcIsTheMomentOfTheLocalTime) {
    // The options that set the time, with the moment and the model's hour that must come out of
    // them.
    struct Case {
        const char* arguments;
        const char* utc;
        float gmtHours;
    };
    for (const Case& c : {
             // In June the home is four hours behind UTC, so 20:00 becomes 00:00 on the 22nd. In
             // December it is five, so 19:30 becomes 00:30 and the year changes as well. With
             // --utc the date is already the UTC one and nothing shifts, although it is still the
             // evening before at home.
             Case{"--date 2026-06-21 --time 20:00", "2026-06-22T00:00Z", 0.0f},
             Case{"--date 2026-12-31 --time 19:30", "2027-01-01T00:30Z", 0.5f},
             Case{"--date 2026-01-01 --utc 03:00", "2026-01-01T03:00Z", 3.0f},
         }) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run =
            station.run(std::string("predict --to 51.5,0 --json ") + c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const Json j = Json::parse(run.out);
        EXPECT_EQ(j["utc"], c.utc);
        // Half past midnight is 0.5, as the model counts in hours and fractions. The hour is
        // compared apart from the text above, so the two cannot drift from each other unnoticed.
        EXPECT_FLOAT_EQ(j["gmtHours"].get<float>(), c.gmtHours);
    }
}

}  // namespace
}  // namespace skyhop::test
