// Long random key scripts (function keys, digits, commas, letters, Enter, Backspace, typed
// replies, waits that let the timer redraw, screen dumps) on the shipped station, fixed seeds.
// Every run ends by itself within a time bound with status 0, no text cell of any dump shows a
// NaN or an infinity, and the next start still reads SKYHOP.DEF and SKYHOP.SCR.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FaultHarness.h"
#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

namespace fs = std::filesystem;

constexpr int kScripts = 12;
constexpr int kStepsPerScript = 600;
constexpr double kTimeLimitSeconds = 30;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A "nan" or "inf" that stands as a number would (not inside a word such as a country name).
bool showsNonNumber(const std::string& row) {
    std::string lower = row;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"nan", "inf"}) {
        for (std::size_t at = lower.find(word); at != std::string::npos;
             at = lower.find(word, at + 1)) {
            if (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]))) return true;
        }
    }
    return false;
}

// The 25 character rows of a text dump.
std::vector<std::string> characterRows(const fs::path& dump) {
    std::istringstream in(readBytes(dump));
    std::vector<std::string> rows;
    for (std::string line; rows.size() < 25 && std::getline(in, line);) rows.push_back(line);
    return rows;
}

// One random script. Letters leave out 'i' and 'n', so that typed replies never spell the
// words looked for.
std::string randomScript(unsigned seed, int steps) {
    std::mt19937 random(seed);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    const std::string letters = "abcdeghjklmopqrstuvwxyzABCDEGHJKLMOPQRSTUVWXYZ ";
    const std::string replies[] = {"40,-75",
                                   "51.5,0",
                                   "-33.9,-151.2",
                                   "3",
                                   "1",
                                   "12",
                                   "0",
                                   "2,33,h,2.15",
                                   "7,-10,v,99",
                                   "-150",
                                   "1E30",
                                   "-1E30",
                                   "06-21-2026",
                                   "23:59:59",
                                   "G",
                                   "VK",
                                   "K",
                                   "1,2,3,4,5",
                                   ""};
    std::ostringstream script;
    script << "clock 06-21-2026 12:00:00\n";
    int dumps = 0;
    for (int step = 0; step < steps; ++step) {
        const int roll = pick(100);
        if (roll < 20) {
            script << "key F" << 1 + pick(8) << "\n";
        } else if (roll < 21) {
            // F9 ends the program: only late in the script, so that most of it runs
            script << (step > steps * 9 / 10 ? "key F9\n" : "key F5\n");
        } else if (roll < 36) {
            script << "key " << pick(10) << "\n";
        } else if (roll < 41) {
            script << "key ,\n";
        } else if (roll < 51) {
            script << "key " << letters[pick(static_cast<int>(letters.size()) - 1)] << "\n";
        } else if (roll < 63) {
            script << "key Enter\n";
        } else if (roll < 67) {
            script << "key Backspace\n";
        } else if (roll < 70) {
            const char* others[] = {"Esc", "Tab", "Up", "Down", "Left", "Right", "Space", "F10"};
            script << "key " << others[pick(8)] << "\n";
        } else if (roll < 85) {
            script << "line " << replies[pick(sizeof replies / sizeof replies[0])] << "\n";
        } else if (roll < 93) {
            script << "wait " << 1 + pick(900) << "\n";
        } else {
            script << "text dump" << dumps++ << ".txt\n";
        }
    }
    script << "text dump" << dumps << ".txt\n";
    return script.str();
}

class RandomKeysTest : public ::testing::TestWithParam<unsigned> {
protected:
    // A station with a saved map for its home position, copied for every run.
    static void SetUpTestSuite() {
        station_ = new TestStation(false);
        copyStationFiles(station_->path());
        // Enter the station's own home position at the defaults screen: the map is saved.
        const std::string def = station_->read("SKYHOP.DEF");
        std::istringstream firstLine(def);
        float latitude = 0, longitude = 0;
        firstLine >> latitude >> longitude;
        std::ostringstream script;
        script << "key x\nkey 2\nline " << latitude << "," << -longitude << "\nkey Enter\n";
        station_->write("first.txt", script.str());
        ASSERT_EQ(station_->run({"--script", "first.txt"}).status, 0);
        ASSERT_TRUE(station_->has("SKYHOP.SCR"));
    }
    static void TearDownTestSuite() {
        delete station_;
        station_ = nullptr;
    }
    static TestStation* station_;
};

TestStation* RandomKeysTest::station_ = nullptr;

TEST_P(RandomKeysTest, EndsByItselfAndShowsOnlyNumbers) {
    TestStation run(false);
    for (const char* name : {"SKYHOP.ATL", "SKYHOP.DEF", "WORLDMAP.DAT", "SKYHOP.SCR"}) {
        fs::copy_file(station_->path() / name, run.path() / name);
    }
    run.write("keys.txt", randomScript(GetParam(), kStepsPerScript));
    RunOptions bound;
    bound.timeLimitSeconds = kTimeLimitSeconds;
    const ProgramRun keys = run.run({"--script", "keys.txt"}, bound);
    ASSERT_FALSE(keys.timedOut) << "no end within " << kTimeLimitSeconds << " s";
    ASSERT_TRUE(keys.exited()) << "signal " << keys.signal << "\n" << keys.err;
    EXPECT_EQ(keys.status, 0) << keys.err;

    int dumps = 0;
    for (const auto& entry : fs::directory_iterator(run.path())) {
        if (entry.path().filename().string().rfind("dump", 0) != 0) continue;
        ++dumps;
        const std::vector<std::string> rows = characterRows(entry.path());
        EXPECT_EQ(rows.size(), 25u) << entry.path();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_FALSE(showsNonNumber(rows[r]))
                << entry.path().filename() << " row " << r + 1 << ": " << rows[r];
        }
    }
    EXPECT_GT(dumps, 0);

    // The next start reads what the run left and reaches the main screen.
    run.write("start.txt", "key x\nkey Enter\ntext start.txt.dump\n");
    const ProgramRun next = run.run({"--script", "start.txt"}, bound);
    ASSERT_TRUE(next.exited() && !next.timedOut);
    EXPECT_EQ(next.status, 0) << next.err;
    const std::vector<std::string> rows = characterRows(run.path() / "start.txt.dump");
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[24].substr(0, 7), " F1Prfx");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeysTest, ::testing::Range(1u, 1u + kScripts));

}  // namespace
}  // namespace skyhop::test
