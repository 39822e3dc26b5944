// Output files under a file size limit (the writes past it fail as on a full disk): the chart, the
// coverage map, the script's screen dumps and the copies of --init are written whole or not at
// all. The run ends
// with the report naming the file, a previous file of that name stays as it was, and nothing
// partial or temporary is left behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FaultHarness.h"
#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

namespace fs = std::filesystem;

struct OutputCase {
    const char* name;
    std::vector<std::string> args;
    const char* output;        // the file that cannot be written, relative to the station
    std::uint64_t limitBytes;  // below the output's size, above that of the files written before
    bool previousFile;         // an older file of that name is there before the run
};

void PrintTo(const OutputCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<std::string> fileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(entry.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

class OutputFaultTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(OutputFaultTest, LeavesNoPartialFile) {
    const OutputCase& c = GetParam();
    TestStation station;
    station.write("dumps.txt", "key x\nkey Enter\ntext screen.txt\npixels screen.pix\n");
    if (c.previousFile) station.write(c.output, "previous");
    const std::vector<std::string> before = fileNames(station.path());

    RunOptions faults;
    faults.fileSizeLimitBytes = c.limitBytes;
    const ProgramRun run = station.run(c.args, faults);
    ASSERT_TRUE(run.exited()) << "signal " << run.signal;
    EXPECT_EQ(run.status, 1);
    const fs::path output = fs::canonical(station.path()) / c.output;
    EXPECT_EQ(run.err, "File too large\n" + output.string() + ": File too large\n");
    if (c.previousFile) {
        EXPECT_EQ(station.read(c.output), "previous");
    } else {
        EXPECT_FALSE(fs::exists(output));
    }
    for (const std::string& name : fileNames(station.path())) {
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }

    // Without the limit the same run succeeds: nothing left behind stands in its way.
    const ProgramRun again = station.run(c.args);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(station.read(c.output), "previous");
}

const std::string kInitFrom = std::string(SKYHOP_FIXTURES) + "/init";

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputFaultTest,
    ::testing::Values(
        OutputCase{"Chart",
                   {"predict", "--to", "51.5,0", "--date", "2026-06-21", "--hours", "--chart",
                    "chart.png"},
                   "chart.png",
                   100,
                   false},
        OutputCase{"ChartOverAnOlderOne",
                   {"predict", "--to", "51.5,0", "--date", "2026-06-21", "--hours", "--chart",
                    "chart.png"},
                   "chart.png",
                   100,
                   true},
        OutputCase{"CoverageMap",
                   {"map", "--show", "muf", "--date", "2026-06-21", "--time", "12:00", "--step",
                    "10", "--png", "map.png"},
                   "map.png",
                   100,
                   true},
        OutputCase{"PixelDump", {"--script", "dumps.txt"}, "screen.pix", 100000, false},
        OutputCase{
            "InitAtlas", {"--init", "fresh", "--from", kInitFrom}, "fresh/SKYHOP.ATL", 10, false}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace skyhop::test
