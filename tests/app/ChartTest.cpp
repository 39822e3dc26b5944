#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SessionTestStation.h"
#include "app/ItuPredict.h"
#include "pictures/HoursChart.h"
#include "service/Station.h"
#include "surface/ColourRoles.h"

namespace skyhop::test {
namespace {

unsigned bigEndian(const std::string& bytes, std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

TEST(HoursChart, WritesAPalettePngBesideTheTable) {
    TestStation station;
    const std::string hours = "predict --to 51.5,0 --date 2026-06-21 --hours";
    const ProgramRun run = station.run(hours + " --chart chart.png");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, station.run(hours).out);
    const std::string png = station.read("chart.png");
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(bigEndian(png, 16), 640u);
    EXPECT_EQ(bigEndian(png, 20), 350u);
    EXPECT_EQ(png[24], 4);  // bit depth
    EXPECT_EQ(png[25], 3);  // palette colour
    // another path draws another picture
    ASSERT_EQ(
        station.run("predict --to -33.9,-151.2 --date 2026-06-21 --hours --chart other.png").status,
        0);
    EXPECT_NE(station.read("other.png"), png);
    // the home's local day (75° W: four hours behind in June) is another picture than the UTC day
    ASSERT_EQ(station.run(hours + " --local --chart local.png").status, 0);
    EXPECT_NE(station.read("local.png"), png);
}

TEST(HoursChart, TheItuEnginesChartIsDrawnBesideItsTable) {
    TestStation station;
    const std::string hours = "predict --engine itu --to 35.7,-139.7 --date 2026-06-21 --hours";
    const ProgramRun run = station.run(hours + " --chart itu.png");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, station.run(hours).out);
    ASSERT_EQ(station.run(hours + " --mode FT8 --chart ft8.png").status, 0);
    ASSERT_EQ(station.run("predict --to 35.7,-139.7 --date 2026-06-21 --hours --chart classic.png")
                  .status,
              0);
    const std::string png = station.read("itu.png");
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_NE(station.read("ft8.png"), png);
    EXPECT_NE(station.read("classic.png"), png);
}

// Pixels of the usable colour in the plot area of the ITU chart for a mode.
int usablePixels(const Station& station, const char* mode) {
    ItuPredictRequest r;
    r.home = {station.defaults.homeLatitude, station.defaults.homeLongitude};
    r.dx = {35.7f, 139.7f};
    r.when = {"06-21", "00:00"};
    r.sunspotNumber = 100;
    r.hours = true;
    r.mode.mode = *itu::findOperatingMode(mode);
    const Screen chart = hoursChartScreen(ituPredictHours(station, r), "Japan");
    int count = 0;
    for (int y = 28; y <= 307; ++y)
        for (int x = 64; x <= 599; ++x) count += chart.pixel(x, y) == colour::kChartOpen ? 1 : 0;
    return count;
}

TEST(HoursChart, TheItuChartShowsMoreUsableHoursForAWeakerSignalMode) {
    ScratchDirectory dir(ScratchDirectory::Entered);
    dir.copyFixtureFolder("station");
    const Station s = readStation();
    const int wspr = usablePixels(s, "WSPR"), ssb = usablePixels(s, "SSB"),
              am = usablePixels(s, "AM");
    EXPECT_GT(wspr, ssb);
    EXPECT_GE(ssb, am);
    EXPECT_GT(wspr, 0);
}

TEST(HoursChart, AnUnwritableFileIsAFatalError) {
    TestStation station;
    const ProgramRun run =
        station.run("predict --to 51.5,0 --date 2026-06-21 --hours --chart no/such/dir/chart.png");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "No such file or directory\n" +
                  (std::filesystem::canonical(station.path()) / "no/such/dir/chart.png").string() +
                  ": No such file or directory\n");
}

}  // namespace
}  // namespace skyhop::test
