// The shipped station files run through the built program: the defaults file survives an
// unchanged acceptance byte for byte, the atlas answers lookups, and the world map drawn from
// the outlines at several home longitudes and hours colours sea and land as it should.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidthPx = 640;
constexpr int kHeightPx = 350;
constexpr float kPi = 3.14159265f;
constexpr float kDegreesPerRadian = 180.0f / kPi;

// A scratch copy of station/ in which the program runs scripts.
class StationDirectory : public skyhop::test::ScratchDirectory {
public:
    StationDirectory() { copyShippedStation(); }

    // Runs the script; returns the exit status. lastError() is what it wrote to standard error.
    int runScript(const std::string& script) {
        write("script.txt", script);
        last_ = run({"--script", "script.txt"});
        return last_.status;
    }
    const std::string& lastError() const { return last_.err; }

private:
    skyhop::test::ProgramRun last_;
};

// Title screen, then the shipped home position typed again (positive West), which draws the map
// and saves SKYHOP.SCR, the one station file that is not shipped.
const char* const kStartUp = "key Enter\nkey 2\nline 40,75\nkey Enter\n";

TEST(StationFiles, DefaultsAcceptedUnchangedAreRewrittenByteForByte) {
    StationDirectory station;
    std::string shipped = station.read("SKYHOP.DEF");
    ASSERT_EQ(station.runScript(std::string(kStartUp) + "key F8\nkey Enter\n"), 0)
        << station.lastError();
    EXPECT_EQ(station.read("SKYHOP.DEF"), shipped);
}

// Text row `row` (1 … 25) of a text dump.
std::string textRow(const std::string& dump, int row) {
    std::size_t start = 0;
    for (int i = 1; i < row; ++i) start = dump.find('\n', start) + 1;
    return dump.substr(start, dump.find('\n', start) - start);
}

TEST(StationFiles, AtlasAnswersPrefixAndCountryLookups) {
    StationDirectory station;
    ASSERT_EQ(
        station.runScript(std::string(kStartUp) + "key F1\nline w1aw\ntext prefix.txt\nline 0\n"
                                                  "key F2\nline europa\ntext country.txt\n"),
        0)
        << station.lastError();
    std::string prefix = station.read("prefix.txt");
    // List lines show 20 characters of prefix and name.
    EXPECT_EQ(textRow(prefix, 5).substr(0, 24), " 1 W  United States of  ");
    EXPECT_EQ(textRow(prefix, 6).substr(0, 4), "    ");  // W1AW matches the block W alone
    // The quoted name with a comma is one item: its second part is found in it.
    EXPECT_EQ(textRow(station.read("country.txt"), 5).substr(0, 24), " 1 FT/J  Juan de Nova,  ");
}

// What a user types at F1 (a whole call sign) or F2 (a country), and the entry it must list.
struct LookupCase {
    const char* key;
    const char* reply;
    const char* listed;  // prefix, two blanks, country, as the list line shows them
};

class StationLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(StationLookup, ListsTheEntryAUserLooksFor) {
    const LookupCase& c = GetParam();
    StationDirectory station;
    ASSERT_EQ(station.runScript(std::string(kStartUp) + "key " + c.key + "\nline " + c.reply +
                                "\ntext list.txt\n"),
              0)
        << station.lastError();
    const std::string list = station.read("list.txt");
    bool found = false;
    for (int row = 5; row <= 21 && !found; ++row)
        found = textRow(list, row).substr(3, 24).rfind(c.listed, 0) == 0;
    EXPECT_TRUE(found) << c.reply << " did not list " << c.listed << "\n" << list.substr(0, 2025);
}

INSTANTIATE_TEST_SUITE_P(CallSignsAndCountries, StationLookup,
                         testing::Values(LookupCase{"F1", "G3ABC", "G  England"},
                                         LookupCase{"F1", "JA1ABC", "JA  Japan"},
                                         LookupCase{"F1", "VK2ABC", "VK  Australia"},
                                         LookupCase{"F1", "ZS6ABC", "ZS  South Africa"},
                                         LookupCase{"F1", "K1ABC", "K  United States"},
                                         LookupCase{"F2", "italy", "I  Italy"}));

struct MapCase {
    const char* homeTyped;  // longitude as typed on the defaults screen, positive West
    float homeLongitude;    // what the program keeps: the typed value negated and rounded
    int hour;               // local clock time on 21 June
};

// One drawn map: the screen's colour numbers, rows from the top.
class MapRun {
public:
    explicit MapRun(const MapCase& c) : case_(c) {
        StationDirectory station;
        char clock[64];
        std::snprintf(clock, sizeof clock, "clock 06-21-2024 %02d:00:00\n", c.hour);
        std::string script = std::string(clock) + "key Enter\nkey 2\nline 40," + c.homeTyped +
                             "\nkey Enter\npixels map.bin\n";
        status_ = station.runScript(script);
        std::string bytes = station.read("map.bin");
        pixels_.assign(bytes.begin(), bytes.end());
    }

    bool drawn() const {
        return status_ == 0 && pixels_.size() == std::size_t(kWidthPx) * kHeightPx;
    }

    // Longitude relative to home, −180 … 180.
    float mapX(float lon) const {
        float d = lon - case_.homeLongitude;
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    }
    static int column(float x) { return 200 + int(std::nearbyint((x + 180.0f) * 400.0f / 360.0f)); }
    static int row(float lat) { return 49 + int(std::nearbyint((90.0f - lat) * 283.0f / 180.0f)); }
    int at(int col, int row) const { return pixels_[std::size_t(row) * kWidthPx + col]; }
    // The colour under (lon, lat); where a grid line (colour 6, drawn last) covers the point, the
    // colour beside it (diagonally where two grid lines cross).
    int colourAt(float lon, float lat) const {
        int col = column(mapX(lon)), r = row(lat);
        int here = at(col, r);
        if (here != 6) return here;
        for (auto [dc, dr] :
             {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
            int next = at(col + dc, r + dr);
            if (next != 6 && next != 7) return next;
        }
        return here;
    }

    // Sun elevation in degrees at (lon, lat) by the terminator's sun model for 21 June.
    float sunElevationDeg(float lon, float lat) const {
        float yearAngle = (5 * 30.4f + 10 + 21) * 0.0172f;
        float declination = std::cos(yearAngle) * -0.409f;
        float noon = std::sin(yearAngle) * 0.13f + 12 + std::sin(2 * yearAngle) * 0.156f + 1;
        float sunLon =
            -2 * kPi * (float(case_.hour) - noon) / 24 + case_.homeLongitude / kDegreesPerRadian;
        float phi = lat / kDegreesPerRadian;
        float s =
            std::sin(declination) * std::sin(phi) +
            std::cos(declination) * std::cos(phi) * std::cos(lon / kDegreesPerRadian - sunLon);
        return std::asin(s) * kDegreesPerRadian;
    }
    // Far enough from the terminator that it cannot touch the point's pixel.
    bool clearOfTerminator(float lon, float lat) const {
        return std::fabs(sunElevationDeg(lon, lat)) > 2.5f;
    }
    bool sameSideOfTerminator(float lon1, float lat1, float lon2, float lat2) const {
        return (sunElevationDeg(lon1, lat1) > 0) == (sunElevationDeg(lon2, lat2) > 0);
    }

private:
    MapCase case_;
    int status_ = -1;
    std::vector<std::uint8_t> pixels_;
};

struct Seed {
    float lon, lat;
};

// The fill seeds, numbered from 1 in the order they are filled.
const std::vector<Seed> kSeeds = {
    {6, 0},     {45, -5},   {60, 0},    {75, 0},   {90, 0},   {105, -15}, {120, -15}, {135, 15},
    {150, 0},   {180, 88},  {90, 88},   {0, 88},   {-90, 88}, {-180, 88}, {165, 0},   {180, 0},
    {-165, 0},  {-150, 0},  {-135, 0},  {-120, 0}, {-105, 0}, {-90, 0},   {-45, 5},   {-30, 0},
    {-15, 0},   {58, -5},   {-124, 34}, {-70, 32}, {5, 40},   {-95, 45},  {-120, 42}, {-76, 42},
    {-150, 65}, {51.5, 43}, {-90, 60},  {-90, 23}};
constexpr int kFirstLandSeed = 30, kLastLandSeed = 33;

struct MapCaseName {
    std::string operator()(const testing::TestParamInfo<MapCase>& info) const {
        std::string home = info.param.homeTyped;
        for (char& ch : home) {
            if (ch == '-') ch = 'E';
            if (ch == '.') ch = '_';
        }
        return "Home" + home + "At" + std::to_string(info.param.hour) + "h";
    }
};

class StationMap : public testing::TestWithParam<MapCase> {
protected:
    // One program run per case, shared by the tests of that case.
    const MapRun& map() {
        static std::map<std::pair<std::string, int>, MapRun> runs;
        const MapCase& c = GetParam();
        auto key = std::make_pair(std::string(c.homeTyped), c.hour);
        auto it = runs.find(key);
        if (it == runs.end()) it = runs.emplace(key, MapRun(c)).first;
        return it->second;
    }
    void SetUp() override { ASSERT_TRUE(map().drawn()) << "the program did not draw the map"; }

    // The seed lies inside the frame box and off its ticks, and the terminator cannot touch it.
    bool seedUsable(const Seed& s) {
        float x = map().mapX(s.lon);
        bool onEdgeTick = std::fabs(x) > 176 && std::fmod(s.lat, 15.0f) == 0;
        bool onTopTick = s.lat > 88 - 1e-3f && std::fmod(x, 30.0f) == 0;
        return std::fabs(x) < 179.5f && !onEdgeTick && !onTopTick &&
               map().clearOfTerminator(s.lon, s.lat);
    }
};

TEST_P(StationMap, LandIsNeverSea) {
    struct Place {
        float lon, lat;
        const char* name;
    };
    const Place land[] = {{-100, 40, "Kansas"},
                          {-110, 60, "Northwest Territories"},
                          {-102, 23, "Mexico"},
                          {-75, 46, "Quebec"},
                          {-150, 65, "Alaska"},
                          {-42, 72, "Greenland"},
                          {-60, -10, "Amazonas"},
                          {-65, -35, "Pampas"},
                          {-45, -15, "Goias"},
                          {-70, -20, "Atacama"},
                          {10, 50, "Germany"},
                          {2, 47, "France"},
                          {25, 63, "Finland"},
                          {40, 55, "Moscow"},
                          {-4, 40, "Madrid"},
                          {20, 10, "Chad"},
                          {25, -25, "Botswana"},
                          {5, 27, "Algeria"},
                          {38, 8, "Ethiopia"},
                          {80, 30, "Tibet"},
                          {100, 60, "Siberia"},
                          {45, 25, "Arabia"},
                          {110, 32, "China"},
                          {78, 20, "India"},
                          {135, -25, "Central Australia"},
                          {145, -20, "Queensland"},
                          {120, -28, "Western Australia"},
                          {0, -80, "Antarctica"},
                          {-80, -5, "Peru"}};
    for (const Place& p : land) EXPECT_NE(map().colourAt(p.lon, p.lat), 1) << p.name;
}

TEST_P(StationMap, OpenSeaIsFilledWhereASeedReachesIt) {
    struct SeaPoint {
        float lon, lat;
        const char* name;
        std::vector<int> seeds;  // seeds in the same basin
    };
    const SeaPoint sea[] = {{3, 38, "Balearic Sea", {29}},
                            {18, 35, "Ionian Sea", {29}},
                            {25, 34, "south of Crete", {29}},
                            {33, 33, "Levant", {29}},
                            {25, 38.5, "Aegean", {29}},
                            {51, 40, "south Caspian", {34}},
                            {49.5, 44.5, "north Caspian", {34}},
                            {-85, 58, "Hudson Bay", {35}},
                            {-93, 26, "western Gulf of Mexico", {36}},
                            {-86, 25.5, "eastern Gulf of Mexico", {36}},
                            {-40, 40, "North Atlantic", {28}},
                            {-30, 50, "North Atlantic", {28}},
                            {-75, 28, "off Florida", {28}},
                            {-20, -30, "South Atlantic", {24, 25}},
                            {0, -40, "South Atlantic", {1, 25}},
                            {80, -30, "Indian Ocean", {4, 5}},
                            {65, -10, "Indian Ocean", {3, 26}},
                            {65, 15, "Arabian Sea", {3, 26}},
                            {88, 15, "Bay of Bengal", {5}},
                            {-150, 30, "North Pacific", {18, 19}},
                            {170, 40, "North Pacific", {15, 16}},
                            {-120, -40, "South Pacific", {20}},
                            {-90, -30, "south-east Pacific", {22}},
                            {113, 14, "South China Sea", {8, 9}},
                            {135, 40, "Sea of Japan", {8}},
                            {30, 75, "Barents Sea", {12}}};
    int checked = 0;
    for (const SeaPoint& p : sea) {
        if (!map().clearOfTerminator(p.lon, p.lat) || std::fabs(map().mapX(p.lon)) > 175) continue;
        bool reached = false;
        for (int n : p.seeds) {
            const Seed& s = kSeeds[n - 1];
            reached = reached ||
                      (seedUsable(s) && map().sameSideOfTerminator(p.lon, p.lat, s.lon, s.lat) &&
                       std::fabs(map().mapX(p.lon) - map().mapX(s.lon)) < 90);
        }
        if (!reached) continue;
        ++checked;
        EXPECT_EQ(map().colourAt(p.lon, p.lat), 1)
            << p.name << " (" << p.lon << ", " << p.lat << ")";
    }
    EXPECT_GE(checked, 10);
}

TEST_P(StationMap, SeaSeedsMissTheOutlines) {
    for (int n = 1; n <= int(kSeeds.size()); ++n) {
        const Seed& s = kSeeds[n - 1];
        if ((n >= kFirstLandSeed && n <= kLastLandSeed) || !seedUsable(s)) continue;
        EXPECT_EQ(map().colourAt(s.lon, s.lat), 1)
            << "seed " << n << " (" << s.lon << ", " << s.lat << ")";
    }
}

TEST_P(StationMap, NorthAmericanSeedsColourTheirAreas) {
    for (int n = kFirstLandSeed; n <= kLastLandSeed; ++n) {
        const Seed& s = kSeeds[n - 1];
        if (!seedUsable(s)) continue;
        EXPECT_EQ(map().colourAt(s.lon, s.lat), 2)
            << "seed " << n << " (" << s.lon << ", " << s.lat << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(HomesAndHours, StationMap,
                         testing::Values(MapCase{"75", -75, 0}, MapCase{"75", -75, 12},
                                         MapCase{"0", 0, 0}, MapCase{"0", 0, 12},
                                         MapCase{"-139.7", 140, 0}, MapCase{"-139.7", 140, 12}),
                         MapCaseName());

}  // namespace
