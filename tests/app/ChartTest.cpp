#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SessionTestStation.h"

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
    const std::string hours = "predict --to 51.5,0 --date 06-21 --hours";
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
        station.run("predict --to -33.9,-151.2 --date 06-21 --hours --chart other.png").status, 0);
    EXPECT_NE(station.read("other.png"), png);
    // the home's local day (75° W: four hours behind in June) is another picture than the UTC day
    ASSERT_EQ(station.run(hours + " --local --chart local.png").status, 0);
    EXPECT_NE(station.read("local.png"), png);
}

TEST(HoursChart, AnUnwritableFileIsAFatalError) {
    TestStation station;
    const ProgramRun run =
        station.run("predict --to 51.5,0 --date 06-21 --hours --chart no/such/dir/chart.png");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "No such file or directory\n" +
                  (std::filesystem::canonical(station.path()) / "no/such/dir/chart.png").string() +
                  ": No such file or directory\n");
}

}  // namespace
}  // namespace skyhop::test
