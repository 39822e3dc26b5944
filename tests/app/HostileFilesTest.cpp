// The program on hostile station files: each start ends with its one-line report on the bad file or
// runs soundly to the end of its script; it is never killed by a signal, never runs over its time
// bound, and no text cell shows a NaN or an infinity, also in predictions made from absurd
// defaults.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "FaultHarness.h"
#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) {
    std::ifstream in(fs::path(SKYHOP_FIXTURES) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The character rows of every text dump in the directory that shows "nan" or "inf" standing as
// a number would (not inside a word).
std::vector<std::string> rowsShowingNonNumbers(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".dump") continue;
        std::ifstream in(entry.path());
        std::string row;
        for (int r = 0; r < 25 && std::getline(in, row); ++r) {
            std::string lower = row;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const char* word : {"nan", "inf"}) {
                const std::size_t at = lower.find(word);
                if (at != std::string::npos &&
                    (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1])))) {
                    found.push_back(entry.path().filename().string() + ": " + row);
                }
            }
        }
    }
    return found;
}

// The 25 character rows of one dump.
std::vector<std::string> dumpRows(const fs::path& dump) {
    std::ifstream in(dump);
    std::vector<std::string> rows;
    for (std::string row; rows.size() < 25 && std::getline(in, row);) {
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    return rows;
}

// Predictions and paths for a few positions, timer redraws, the defaults screen again.
constexpr const char* kUseTheMenu =
    "text main.dump\n"
    "key F3\nline 51.5,0\ntext predict1.dump\n"
    "key F7\ntext predict2.dump\n"
    "key F3\nline -90,180\ntext predict3.dump\n"
    "key F3\nline 90,-180\ntext predict4.dump\n"
    "key F6\nwait 700\nkey F5\ntext redraw.dump\n"
    "key F8\ntext defaults.dump\nkey Enter\ntext again.dump\n"
    "key F9\n";

class HostileStationTest : public ::testing::Test {
protected:
    // The small test station with a saved map for its home position.
    HostileStationTest() {
        const ProgramRun first = station.runSession();
        EXPECT_EQ(first.status, 0) << first.err;
    }
    ProgramRun run(const std::string& script) {
        station.write("script.txt", script);
        RunOptions bound;
        bound.timeLimitSeconds = 60;
        const ProgramRun result = station.run({"--script", "script.txt"}, bound);
        EXPECT_FALSE(result.timedOut);
        EXPECT_TRUE(result.exited()) << "signal " << result.signal << "\n" << result.err;
        EXPECT_TRUE(rowsShowingNonNumbers(station.path()).empty())
            << ::testing::PrintToString(rowsShowingNonNumbers(station.path()));
        return result;
    }

    TestStation station;
};

TEST_F(HostileStationTest, AbsurdDefaultsGivePredictionsWithoutNonNumbers) {
    station.write("SKYHOP.DEF", fixture("hostile/huge_numbers.def"));
    const ProgramRun result =
        run(std::string("key x\ntext defaults0.dump\nkey Enter\n") + kUseTheMenu);
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = dumpRows(station.path() / "predict1.dump");
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[24].substr(0, 7), " F1Prfx");
}

TEST_F(HostileStationTest, AbsurdHomePositionEnteredAtTheScreen) {
    // Latitude far beyond the pole and a longitude beyond single precision's reach of whole
    // degrees; the map is drawn afresh around it.
    const ProgramRun result =
        run(std::string("key x\nkey 2\nline 1E30,-3E38\nkey 4\nline -1E30\nkey 5\nline 1E30\n"
                        "key 3\nline -1E30\nkey Enter\n") +
            kUseTheMenu);
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(HostileStationTest, AtlasOfSixHundredRecordsLoadsFiveHundred) {
    std::string atlas;
    for (int i = 1; i <= 600; ++i) {
        atlas.append("Q").append(std::to_string(i)).append(",").append(std::to_string(i % 90));
        atlas.append(",").append(std::to_string(i % 360 - 180)).append(",Land ");
        atlas.append(std::to_string(i)).append("\r\n");
    }
    station.write("SKYHOP.ATL", atlas);
    const ProgramRun result =
        run("key x\nkey Enter\nkey F1\nline Q50\ntext lookup.dump\nline 3\ntext predict.dump\n"
            "key F2\nline LAND 5\nkey Enter\nkey Enter\nkey Enter\ntext country.dump\nkey F9\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // Q5, Q50 and Q500 match; Q501 … Q509 would, had they been kept.
    const std::string listed = station.read("lookup.dump").substr(0, 25 * 81);
    EXPECT_NE(listed.find(" 3 Q500  Land 500"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Q501"), std::string::npos) << listed;
    EXPECT_NE(dumpRows(station.path() / "predict.dump").at(0).find(" Q500  Land 500 "),
              std::string::npos);
}

// A file that ends inside a record, or holds no data, ends the program with the report.
struct ReportCase {
    const char* name;
    const char* file;
    const char* fixture;  // nullptr: an empty file
    const char* script;
    const char* report;
    const char* reason;  // the second line's reason
};

void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class HostileReportTest : public HostileStationTest,
                          public ::testing::WithParamInterface<ReportCase> {};

TEST_P(HostileReportTest, EndsWithTheReport) {
    const ReportCase& c = GetParam();
    station.write(c.file, c.fixture ? fixture(c.fixture) : "");
    const ProgramRun result = run(c.script);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, fileReport(c.report, station.path() / c.file, c.reason));
    // Stopped before anything is written: the file is never rewritten from a shifted reading.
    EXPECT_EQ(station.read(c.file), c.fixture ? fixture(c.fixture) : "");
}

constexpr const char* kStart = "key x\nkey Enter\ntext main.dump\nkey F9\n";
constexpr const char* kNewHome = "key x\nkey 2\nline 10,20\nkey Enter\ntext main.dump\nkey F9\n";

INSTANTIATE_TEST_SUITE_P(
    Files, HostileReportTest,
    ::testing::Values(ReportCase{"AtlasCutShort", "SKYHOP.ATL", "hostile/cut_record.atl", kStart,
                                 "Input past end of file", "the data ends before item 8"},
                      ReportCase{"DefaultsEmpty", "SKYHOP.DEF", nullptr, kStart,
                                 "Input past end of file", "the data ends before item 1"},
                      ReportCase{"DefaultsGarbage", "SKYHOP.DEF", "hostile/garbage.bin", kStart,
                                 "Input past end of file", "the data ends before item 37"},
                      ReportCase{"DefaultsWithAnItemTooMany", "SKYHOP.DEF",
                                 "hostile/extra_item.def", kStart, "Extra data in file",
                                 "data behind the last of its 54 items, on line 19"},
                      ReportCase{"DefaultsInUtf16", "SKYHOP.DEF", "hostile/utf16.def", kStart,
                                 "Extra data in file",
                                 "data behind the last of its 54 items, on line 13"},
                      ReportCase{"OutlinesGarbage", "WORLDMAP.DAT", "hostile/garbage.bin", kNewHome,
                                 "Input past end of file", "the data ends before item 38"}),
    [](const auto& testCase) { return testCase.param.name; });

// Files that read soundly however odd they are: the program runs its script to the end.
struct SoundCase {
    const char* name;
    const char* file;
    std::string bytes;
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.name;
}

class HostileSoundTest : public HostileStationTest,
                         public ::testing::WithParamInterface<SoundCase> {};

TEST_P(HostileSoundTest, RunsTheSessionToItsEnd) {
    const SoundCase& c = GetParam();
    station.write(c.file, c.bytes);
    const ProgramRun result = run(std::string("key x\nkey Enter\n") + kUseTheMenu);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(dumpRows(station.path() / "main.dump").at(24).substr(0, 7), " F1Prfx");
}

std::string imageFile(int lengthField, std::size_t dataBytes, char fill) {
    std::string bytes = {char(253), 0, 0, 0, 0, char(lengthField & 0xFF), char(lengthField >> 8)};
    bytes.append(dataBytes, fill);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSoundTest,
    ::testing::Values(
        SoundCase{"ImageLength65535", "SKYHOP.SCR", imageFile(65535, 65535, char(0xFF))},
        SoundCase{"ImageLength3", "SKYHOP.SCR", imageFile(3, 65000, char(0xFF))},
        SoundCase{"ImageOfThreeBytes", "SKYHOP.SCR", std::string("\xFD\x00\x00", 3)},
        SoundCase{"ImageGarbage", "SKYHOP.SCR", fixture("hostile/garbage.bin")},
        SoundCase{"AtlasOddRecords", "SKYHOP.ATL", fixture("hostile/odd_records.atl")},
        SoundCase{"AtlasEmpty", "SKYHOP.ATL", ""}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace skyhop::test
