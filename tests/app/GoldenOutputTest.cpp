// What the commands print, byte for byte, against outputs kept in tests/fixtures/outputs/: the
// texts, JSON and CSV of predict, predict --hours, open and map on the fixture station, and every
// command's --help. The outputs were recorded from the program and checked against the window's
// screens (MapWorkTest holds the service to them); a change to a printed byte shows here. To
// record them afresh after a change made on purpose: SKYHOP_RECORD_OUTPUTS=DIR writes them to DIR.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ScratchDirectory.h"
#include "support/TestPaths.h"

namespace skyhop::test {
namespace {

struct Golden {
    const char* name;  // the file's name under tests/fixtures/outputs/
    const char* arguments;
};

const Golden kGoldens[] = {
    {"predict.txt", "predict --to 35.7,-139.7 --date 2026-06-21 --time 14:00"},
    {"predict-long.txt", "predict --to 51.5,0 --date 2026-12-21 --time 06:30 --long"},
    {"predict-utc.json", "predict --to -33.9,-151.2 --date 2026-03-20 --utc 10:00 --json"},
    {"predict-explain.txt", "predict --to 40,75 --date 2026-09-22 --time 00:00 --explain"},
    {"predict-hours.txt", "predict --to 35.7,-139.7 --date 2026-06-21 --hours"},
    {"predict-hours-local.txt", "predict --to 35.7,-139.7 --date 2026-06-21 --hours --local"},
    {"predict-hours.csv", "predict --to 35.7,-139.7 --date 2026-06-21 --hours --csv"},
    {"predict-hours-local.csv", "predict --to 35.7,-139.7 --date 2026-06-21 --hours --csv --local"},
    {"predict-hours-long.json",
     "predict --to 10,-20 --date 2026-11-05 --hours --long --ssn 150 --json"},
    {"predict-hours-long-local.json",
     "predict --to 10,-20 --date 2026-11-05 --hours --long --ssn 150 --json --local"},
    {"open.txt", "open --date 2026-06-21 --time 14:00"},
    {"open-band.json", "open --date 2026-12-21 --time 03:00 --long --band 4 --json"},
    {"open-hours.txt", "open --date 2026-06-21 --hours"},
    {"open-hours-local.txt", "open --date 2026-06-21 --hours --local"},
    {"open-hours.csv", "open --date 2026-06-21 --hours --csv --ssn 80"},
    {"map.csv", "map --show best-band --date 2026-06-21 --time 12:00 --step 10 --csv"},
    {"map-hours.json", "map --show muf --date 2026-06-21 --hours --step 30 --json"},
    {"help.txt", "--help"},
    {"help-predict.txt", "predict --help"},
    {"help-open.txt", "open --help"},
    {"help-map.txt", "map --help"},
    {"help-lookup.txt", "lookup --help"},
    {"help-home.txt", "home --help"},
    {"help-station.txt", "station --help"},
    {"help-solar.txt", "solar --help"},
    {"help-score.txt", "score --help"},
    {"help-serve.txt", "serve --help"},
};

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GoldenOutput : public testing::TestWithParam<Golden> {};

TEST_P(GoldenOutput, PrintsWhatWasRecorded) {
    const Golden& g = GetParam();
    ScratchDirectory dir;
    dir.copyFixtureFolder("station");
    const ProgramRun run = dir.run(std::string(g.arguments) + " --station " + dir.path().string());
    ASSERT_EQ(run.status, 0) << run.err;
    if (const char* record = std::getenv("SKYHOP_RECORD_OUTPUTS")) {
        std::ofstream(std::filesystem::path(record) / g.name, std::ios::binary) << run.out;
        GTEST_SKIP() << "recorded " << g.name;
    }
    const std::filesystem::path golden = fixturePath(std::string("outputs/") + g.name);
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
    EXPECT_EQ(run.out, fileText(golden))
        << "skyhop " << g.arguments << " prints other bytes than " << golden
        << "; when that is meant, record the outputs afresh: SKYHOP_RECORD_OUTPUTS="
           "tests/fixtures/outputs build/debug/app_tests --gtest_filter='Commands/GoldenOutput*'";
}

INSTANTIATE_TEST_SUITE_P(Commands, GoldenOutput, testing::ValuesIn(kGoldens),
                         [](const testing::TestParamInfo<Golden>& param) {
                             std::string name;
                             for (const char c : std::string(param.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace skyhop::test
