#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SessionTestStation.h"
#include "app/OpenCommand.h"
#include "data/DxAtlas.h"
#include "service/OpenList.h"

namespace skyhop::test {
namespace {

constexpr const char* kOpen = "open --date 2026-06-21 --time 12:00";

// The fixture station with the shipped atlas.
class AtlasStation : public TestStation {
public:
    AtlasStation() { copyShippedStation({"SKYHOP.ATL"}); }
};

nlohmann::json openJson(const TestStation& station, const std::string& arguments) {
    const ProgramRun run = station.run(arguments + " --json");
    EXPECT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["schemaVersion"], 1);
    return j["stations"];
}

const nlohmann::json* find(const nlohmann::json& list, const std::string& prefix) {
    for (const nlohmann::json& s : list)
        if (s["prefix"] == prefix) return &s;
    return nullptr;
}

// The entry for Bermuda against F4 and F1 in the interactive program at the same hour: range,
// azimuth, hops and the bands of the signal report with their PR.
TEST(Open, AnEntryAgreesWithAnF1Run) {
    AtlasStation station;
    ASSERT_EQ(station
                  .runSession("key F4\nline 06-21\nline 12:00\nkey F1\nline VP9\nline 1\n"
                              "text screen.txt\n")
                  .status,
              0);
    const std::vector<std::string> rows = dumpRows(station.read("screen.txt"));
    ASSERT_NE(rows[0].find("VP9  Bermuda"), std::string::npos) << rows[0];
    const nlohmann::json list = openJson(station, kOpen);
    const nlohmann::json* bermuda = find(list, "VP9");
    ASSERT_NE(bermuda, nullptr);
    EXPECT_EQ(numberAfter(rows[1], "Range="), fixed((*bermuda)["rangeKm"], 0));
    EXPECT_EQ(numberAfter(rows[2], "Az="), fixed((*bermuda)["azimuth"], 0));
    EXPECT_EQ(numberAfter(rows[1], "MHz"), std::to_string((*bermuda)["hops"].get<int>()));
    const nlohmann::json& bands = (*bermuda)["frequencies"];
    ASSERT_LE(bands.size(), 7u);
    ASSERT_GE(rows.size(), 8 + 2 * bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::string& line = rows[8 + 2 * i];
        EXPECT_EQ(line.substr(0, 4), fixed(bands[i]["mhz"], 1)) << line;
        EXPECT_EQ(line.substr(line.find_last_of(' ') + 1), fixed(bands[i]["pr"], 0)) << line;
    }
}

TEST(Open, ListsEachPositionOnceStrongestFirst) {
    AtlasStation station;
    const nlohmann::json list = openJson(station, std::string(kOpen) + " --sort signal");
    ASSERT_GT(list.size(), 10u);
    std::set<std::pair<float, float>> positions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& s = list[i];
        const auto position = std::make_pair(s["lat"].get<float>(), s["lon"].get<float>());
        EXPECT_TRUE(positions.insert(position).second) << s["prefix"];
        if (i > 0) {
            EXPECT_GE(list[i - 1]["bestPr"].get<float>(), s["bestPr"].get<float>());
        }
        ASSERT_FALSE(s["frequencies"].empty());
        float best = -1000;
        for (const nlohmann::json& b : s["frequencies"]) {
            const float f = b["mhz"], PR = b["pr"];
            EXPECT_TRUE(PR > -20.0f && f < 1.2f * s["fMuf"].get<float>() &&
                        f > 0.8f * s["fLuf"].get<float>());
            best = std::max(best, PR);
        }
        EXPECT_EQ(best, s["bestPr"].get<float>());
    }
    const nlohmann::json* japan = find(list, "JA");
    ASSERT_NE(japan, nullptr);
    EXPECT_EQ((*japan)["prefixes"].size(), 20u);  // one position, 20 atlas rows

    const ProgramRun text = station.run(std::string(kOpen) + " --sort signal");
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = text.outLines();
    EXPECT_EQ(lines.size(), list.size() + 2);
    EXPECT_NE(lines[0].find(std::to_string(list.size()) + " of "), std::string::npos);
    EXPECT_EQ(lines[2].substr(0, 7),
              list[0]["prefix"].get<std::string>().append(7, ' ').substr(0, 7));
}

// Farthest first by default; --sort name by country; --min-km, --continent and --cq-zone keep
// what they name (continent and zone by the prefix's entity in the country file).
TEST(Open, FiltersAndSortsAsAsked) {
    AtlasStation station;
    station.copyShippedStation({"SKYHOP.ATL", "cty.dat", "callareas.txt"});
    const nlohmann::json all = openJson(station, kOpen);
    ASSERT_GT(all.size(), 10u);
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_GE(all[i - 1]["rangeKm"].get<float>(), all[i]["rangeKm"].get<float>()) << i;
    const nlohmann::json byName = openJson(station, std::string(kOpen) + " --sort name");
    ASSERT_EQ(byName.size(), all.size());
    for (std::size_t i = 1; i < byName.size(); ++i)
        EXPECT_LE(byName[i - 1]["country"].get<std::string>(),
                  byName[i]["country"].get<std::string>());
    struct Case {
        const char* options;
        const char* kept;     // a prefix the filter keeps
        const char* dropped;  // one it drops
        float minKm;
    };
    for (const Case& c :
         {Case{"--min-km 9000", "JA", "VE", 9000}, Case{"--continent eu", "G", "JA", 0},
          Case{"--continent AS --min-km 5000", "JA", "G", 5000},
          Case{"--cq-zone 25", "JA", "G", 0}}) {
        const nlohmann::json kept = openJson(station, std::string(kOpen) + " " + c.options);
        EXPECT_LT(kept.size(), all.size()) << c.options;
        EXPECT_NE(find(kept, c.kept), nullptr) << c.options;
        EXPECT_EQ(find(kept, c.dropped), nullptr) << c.options;
        for (const nlohmann::json& s : kept)
            EXPECT_GE(s["rangeKm"].get<float>(), c.minKm) << c.options;
    }
    for (const char* bad :
         {"--sort loud", "--continent XX", "--cq-zone 41", "--min-km -1", "--min-km nan"})
        EXPECT_EQ(station.run(std::string(kOpen) + " " + bad).status, 2) << bad;
}

// Positions group the atlas rows with equal coordinates in the order each first appears, rows in
// atlas order; 0 and -0 are one coordinate.
TEST(Open, DistinctPositionsGroupEqualCoordinatesInAtlasOrder) {
    DxAtlas atlas;
    const std::pair<float, float> rows[] = {{10, 20},   {-33.9f, -151.2f}, {10, 20}, {0, 5},
                                            {-0.0f, 5}, {10, -20},         {10, 20}, {20, 10}};
    for (const auto& [lat, lon] : rows) atlas.entries.push_back({"P", lat, lon, "C"});
    std::vector<std::vector<std::size_t>> groups;
    for (const auto& group : distinctPositions(atlas)) {
        groups.emplace_back();
        for (const AtlasEntry* e : group)
            groups.back().push_back(static_cast<std::size_t>(e - atlas.entries.data()));
    }
    const std::vector<std::vector<std::size_t>> expected = {{0, 2, 6}, {1}, {3, 4}, {5}, {7}};
    EXPECT_EQ(groups, expected);
}

// --band N keeps exactly the stations that have band N among their feasible bands.
TEST(Open, BandSelectsTheStationsFeasibleOnIt) {
    AtlasStation station;
    const nlohmann::json all = openJson(station, std::string(kOpen));
    const char* const bandName[] = {"", "80m", "40m", "30m", "20m", "17m", "15m", "12m", "10m"};
    for (int band : {1, 6}) {
        SCOPED_TRACE(band);
        std::set<std::string> expected;
        for (const nlohmann::json& s : all)
            for (const nlohmann::json& b : s["frequencies"])
                if (b["band"] == bandName[band]) expected.insert(s["prefix"]);
        const nlohmann::json only =
            openJson(station, std::string(kOpen) + " --band " + std::to_string(band));
        std::set<std::string> listed;
        for (const nlohmann::json& s : only) {
            listed.insert(s["prefix"]);
            ASSERT_EQ(s["frequencies"].size(), 1u);
            EXPECT_EQ(s["frequencies"][0]["band"], bandName[band]);
        }
        EXPECT_EQ(listed, expected);
    }
}

class OpenArguments : public ::testing::TestWithParam<std::string> {};
TEST_P(OpenArguments, BadArgumentsGiveOneLineAndStatusTwo) {
    TestStation station;
    const ProgramRun run = station.run("open " + GetParam());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}
INSTANTIATE_TEST_SUITE_P(Cases, OpenArguments,
                         ::testing::Values("--band 0", "--band 9", "--band x", "--time 12,00",
                                           "extra", "--to 40,75", "--time 12:1E39", "--time 24:00",
                                           "--date 2026-04-31", "--time 1400", "--date 2026-13-01",
                                           "--utc 12:00 --time 12:00", "--utc 12:60",
                                           "--long=yes"));

// --utc gives the stations that its local time gives, and the header shows both.
TEST(Open, UtcSelectsTheLocalTimeItStandsFor) {
    TestStation station;
    const ProgramRun local = station.run("open --date 2026-06-21 --time 12:00");
    const ProgramRun utc = station.run("open --date 2026-06-21 --utc 16:00");
    ASSERT_EQ(local.status, 0) << local.err;
    ASSERT_EQ(utc.status, 0) << utc.err;
    EXPECT_EQ(local.out.substr(0, local.out.find('\n')).find("on 06-21 at 12:00 local 16:00Z"),
              std::string("Open paths from 40.0N 75.0W ").size());
    EXPECT_EQ(utc.out.substr(utc.out.find('\n')), local.out.substr(local.out.find('\n')));
}

TEST(Open, MissingAtlasEndsWithFileNotFound) {
    TestStation station;
    station.remove("SKYHOP.ATL");
    const ProgramRun run = station.run(kOpen);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, fileReport("File not found", station.path() / "SKYHOP.ATL",
                                  "No such file or directory"));
    EXPECT_EQ(run.out, "");
    const ProgramRun help = station.run("open --help");
    EXPECT_EQ(help.status, 0);
    for (const char* word : {"--date", "--time", "--band", "--long", "--json", "SKYHOP.ATL"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace skyhop::test
