#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

namespace skyhop::test {
namespace {

constexpr int kWidthPx = 640;
constexpr std::size_t kScreenBytes = 640u * 350u;
constexpr unsigned char kNight = 0, kDaylight = 4;

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

// The session's start at clock (local, MM-DD-YYYY HH:MM:SS) with the home typed at the
// defaults screen (F3's form, longitude positive West), then the further lines.
std::string sessionScript(const std::string& clock, const std::string& home) {
    return "clock " + clock + "\nkey x\nkey 2\nline " + home + "\nkey Enter\n";
}

// Near the South Pole at the March equinox, at 18:14 local time at 33° W, the curve's pieces
// cut a sliver off the day side along the map's right edge, where the sun stands less than a
// degree up: pixel columns and the rows from first to last, 40 pixels in all.
struct ColumnRun {
    int column, firstRow, lastRow;
};
constexpr ColumnRun kSliver[] = {{593, 329, 329}, {594, 328, 329}, {595, 327, 329},
                                 {596, 326, 329}, {597, 321, 329}, {598, 309, 329}};
// The same screen as drawn before the sliver was lit (commit 67c2693), FNV-1a of its pixels.
constexpr std::uint64_t kScreenWithSliverDark = 0x188b4a6da616e672u;

TEST(DaylightScreen, SliverOfDayNearThePoleAtTheEquinoxIsLit) {
    ScratchDirectory station(ScratchDirectory::Entered);
    station.copyShippedStation();
    station.write("s.txt", sessionScript("03-20-2026 18:14:00", "67,33") + "pixels p.bin\n");
    const ProgramRun run = station.run({"--script", "s.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string pixels = station.read("p.bin");
    ASSERT_EQ(pixels.size(), kScreenBytes);
    int lit = 0;
    for (const ColumnRun& c : kSliver) {
        for (int row = c.firstRow; row <= c.lastRow; ++row) {
            char& pixel = pixels[static_cast<std::size_t>(row * kWidthPx + c.column)];
            EXPECT_EQ(int{static_cast<unsigned char>(pixel)}, int{kDaylight})
                << c.column << "," << row;
            pixel = static_cast<char>(kNight);
            ++lit;
        }
    }
    EXPECT_EQ(lit, 40);
    // Every other pixel is as it was.
    EXPECT_EQ(fnv1a(pixels), kScreenWithSliverDark);
}

// Maps of solstices, the September equinox (its day side cut in two by the map edge) and
// ordinary days for homes around the world are drawn pixel for pixel as they were.
TEST(DaylightScreen, MapsWithoutSliversAreDrawnAsBefore) {
    std::ifstream in(fixturePath("screens/daylight-maps.txt"));
    ASSERT_TRUE(in) << "screens/daylight-maps.txt";
    struct Map {
        std::string date, time;
        std::uint64_t hash;
    };
    std::map<std::string, std::vector<Map>> byHome;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string home, hash;
        Map map;
        fields >> home >> map.date >> map.time >> hash;
        map.hash = std::stoull(hash, nullptr, 16);
        byHome[home].push_back(map);
    }
    ASSERT_EQ(byHome.size(), 4u);
    for (const auto& [home, maps] : byHome) {
        ScratchDirectory station(ScratchDirectory::Entered);
        station.copyShippedStation();
        std::string script = sessionScript("03-20-2026 18:14:00", home);
        for (std::size_t i = 0; i < maps.size(); ++i) {
            script += "key F4\nline " + maps[i].date + "\nline " + maps[i].time + "\npixels " +
                      std::to_string(i) + ".bin\n";
        }
        station.write("s.txt", script);
        const ProgramRun run = station.run({"--script", "s.txt"});
        ASSERT_EQ(run.status, 0) << home << ": " << run.err;
        for (std::size_t i = 0; i < maps.size(); ++i) {
            const std::string pixels = station.read(std::to_string(i) + ".bin");
            ASSERT_EQ(pixels.size(), kScreenBytes);
            EXPECT_EQ(fnv1a(pixels), maps[i].hash)
                << "home " << home << " at " << maps[i].date << " " << maps[i].time;
        }
    }
}

}  // namespace
}  // namespace skyhop::test
