// Writing SKYHOP.DEF and SKYHOP.SCR under faults: a full disk, no inodes left, a read-only
// directory, a file size limit at every size that matters, an error injected into each system
// call of the replacement, and SIGKILL at each of those calls and at random points of a session.
// After every case each file is the previous one or the new one, byte for byte, a saved map is
// never newer than the defaults, and the next start reads the files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "FaultHarness.h"
#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

namespace fs = std::filesystem;

// Accepts the title, sets a new home position at the defaults screen and accepts, so that
// SKYHOP.DEF is rewritten and the map drawn and saved as SKYHOP.SCR.
constexpr const char* kNewHomeSession =
    "clock 06-21-2026 12:00:00\nkey x\nkey 2\nline 10,20\nkey Enter\n";
// A later start: title, accept the defaults, load the saved map, show the main screen.
constexpr const char* kPlainStart =
    "clock 06-21-2026 12:00:00\nkey x\nkey Enter\ntext screen.txt\n";
constexpr const char* kSoftKeyLine =
    " F1Prfx F2Ctry F3Lat/Lon F4Dat/Tim F5R Time F6ShPth F7LngPth F8ChParams F9Quit";

// The files before (a station whose map was saved for its own home) and after the session.
struct Generation {
    std::string def, scr;
};

class FaultWriteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestStation station(false);
        copyStationFiles(station.path());
        // The station's map saved for its own home position.
        ASSERT_EQ(station.runSession().status, 0);
        before_ = {station.read("SKYHOP.DEF"), station.read("SKYHOP.SCR")};
        station.write("session.txt", kNewHomeSession);
        const ProgramRun run = station.run({"--script", "session.txt"});
        ASSERT_TRUE(run.exited() && run.status == 0) << run.err;
        sessionSeconds_ = run.seconds;
        after_ = {station.read("SKYHOP.DEF"), station.read("SKYHOP.SCR")};
        ASSERT_NE(before_.def, after_.def);
        ASSERT_NE(before_.scr, after_.scr);
        ASSERT_EQ(after_.scr.size(), 7u + 65000u);
    }

    // The station files, the previous generation of SKYHOP.DEF and SKYHOP.SCR, and the scripts.
    static void prepare(const fs::path& dir) {
        copyStationFiles(dir);
        writeBytes(dir / "SKYHOP.DEF", before_.def);
        writeBytes(dir / "SKYHOP.SCR", before_.scr);
        writeBytes(dir / "session.txt", kNewHomeSession);
        writeBytes(dir / "start.txt", kPlainStart);
    }

    static void writeBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Each file whole: the previous or the new bytes; the map not newer than the defaults.
    static void expectWholeFiles(const fs::path& dir) {
        const std::string def = readBytes(dir / "SKYHOP.DEF");
        const std::string scr = readBytes(dir / "SKYHOP.SCR");
        const bool defOld = def == before_.def, defNew = def == after_.def;
        const bool scrOld = scr == before_.scr, scrNew = scr == after_.scr;
        EXPECT_TRUE(defOld || defNew)
            << "SKYHOP.DEF is a mixture or cut: " << def.size() << " bytes";
        EXPECT_TRUE(scrOld || scrNew)
            << "SKYHOP.SCR is a mixture or cut: " << scr.size() << " bytes";
        EXPECT_FALSE(scrNew && defOld) << "the saved map is newer than the defaults";
    }

    // The next start reads both files and shows the main screen; it rewrites the same defaults.
    static void expectNextStartReads(const fs::path& dir) {
        const std::string def = readBytes(dir / "SKYHOP.DEF");
        const ProgramRun run = runProgram({"--script", "start.txt"}, {.directory = dir});
        ASSERT_TRUE(run.exited()) << "signal " << run.signal;
        ASSERT_EQ(run.status, 0) << run.err;
        std::string lastRow = readBytes(dir / "screen.txt").substr(24 * 81, 80);
        lastRow.erase(lastRow.find_last_not_of(' ') + 1);
        EXPECT_EQ(lastRow, kSoftKeyLine);
        EXPECT_EQ(readBytes(dir / "SKYHOP.DEF"), def);
    }

    static int temporaryFiles(const fs::path& dir) {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            count += entry.path().filename().string().find(".tmp-") != std::string::npos;
        }
        return count;
    }

    // No temporary file of a failed replacement stays behind.
    static void expectNoTemporaryFiles(const fs::path& dir) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << entry.path();
        }
    }

    static Generation before_, after_;
    static double sessionSeconds_;
};

Generation FaultWriteTest::before_, FaultWriteTest::after_;
double FaultWriteTest::sessionSeconds_ = 0;

// ---- file size limit: writes past it fail (EFBIG) at every size that matters

// limit = defShare × size of the new SKYHOP.DEF + scrShare × size of SKYHOP.SCR + offset
struct LimitCase {
    const char* name;
    double defShare, scrShare;
    long offset;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class FileSizeLimitTest : public FaultWriteTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(FileSizeLimitTest, LeavesWholeFiles) {
    const LimitCase& c = GetParam();
    const std::size_t defBytes = after_.def.size(), scrBytes = after_.scr.size();
    const auto limit = static_cast<std::size_t>(c.defShare * defBytes + c.scrShare * scrBytes +
                                                static_cast<double>(c.offset));
    TestStation station(false);
    prepare(station.path());
    RunOptions faults;
    faults.fileSizeLimitBytes = limit;
    const ProgramRun run = station.run({"--script", "session.txt"}, faults);
    ASSERT_TRUE(run.exited()) << "signal " << run.signal;
    const bool defFits = limit >= defBytes, scrFits = limit >= scrBytes;
    EXPECT_EQ(run.status, scrFits ? 0 : 1);
    EXPECT_EQ(run.err, scrFits
                           ? ""
                           : fileReport("File too large",
                                        station.path() / (defFits ? "SKYHOP.SCR" : "SKYHOP.DEF"),
                                        "File too large"));
    EXPECT_EQ(station.read("SKYHOP.DEF"), defFits ? after_.def : before_.def);
    EXPECT_EQ(station.read("SKYHOP.SCR"), scrFits ? after_.scr : before_.scr);
    expectNoTemporaryFiles(station.path());
    expectNextStartReads(station.path());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FileSizeLimitTest,
    ::testing::Values(LimitCase{"Zero", 0, 0, 0}, LimitCase{"One", 0, 0, 1},
                      LimitCase{"HalfDef", 0.5, 0, 0}, LimitCase{"DefLessOne", 1, 0, -1},
                      LimitCase{"Def", 1, 0, 0}, LimitCase{"HalfScr", 0, 0.5, 0},
                      LimitCase{"ScrLessOne", 0, 1, -1}, LimitCase{"Scr", 0, 1, 0}),
    [](const auto& testCase) { return testCase.param.name; });

// ---- a small memory file system: full, out of inodes, read-only (root only)

class SmallDiskTest : public FaultWriteTest {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "mounting a memory file system needs root";
    }
    // Mounts a disk of 1 MiB on a fresh station directory and prepares it.
    bool mountStation(int inodes = 0) {
        disk_ = std::make_unique<SmallDisk>(station_.path(), 1 << 20, inodes);
        if (!disk_->mounted()) return false;
        prepare(station_.path());
        return true;
    }
    ProgramRun runSession() { return station_.run({"--script", "session.txt"}); }
    // The fatal report on a file of the station.
    std::string report(const char* text, const char* file, const char* reason) const {
        return fileReport(text, station_.path() / file, reason);
    }

    TestStation station_{false};
    std::unique_ptr<SmallDisk> disk_;  // unmounted before the station directory is removed
};

TEST_F(SmallDiskTest, FullDiskKeepsThePreviousDefaults) {
    if (!mountStation()) GTEST_SKIP() << "mount refused";
    disk_->fill(0);
    const ProgramRun run = runSession();
    EXPECT_TRUE(run.exited() && run.status == 1);
    EXPECT_EQ(run.err, report("Disk full", "SKYHOP.DEF", "No space left on device"));
    EXPECT_EQ(station_.read("SKYHOP.DEF"), before_.def);
    EXPECT_EQ(station_.read("SKYHOP.SCR"), before_.scr);
    expectNoTemporaryFiles(station_.path());
    disk_->removeFiller();
    expectNextStartReads(station_.path());
}

TEST_F(SmallDiskTest, RoomForTheDefaultsButNotTheMap) {
    if (!mountStation()) GTEST_SKIP() << "mount refused";
    disk_->fill(16 * 1024);
    const ProgramRun run = runSession();
    EXPECT_TRUE(run.exited() && run.status == 1);
    EXPECT_EQ(run.err, report("Disk full", "SKYHOP.SCR", "No space left on device"));
    EXPECT_EQ(station_.read("SKYHOP.DEF"), after_.def);
    EXPECT_EQ(station_.read("SKYHOP.SCR"), before_.scr);  // the older map, loaded next time
    expectNoTemporaryFiles(station_.path());
    disk_->removeFiller();
    expectNextStartReads(station_.path());
}

TEST_F(SmallDiskTest, NoInodeForTheTemporaryFile) {
    // The directory, the station files and the scripts; nothing more can be created.
    if (!mountStation(1 + 4 + 2)) GTEST_SKIP() << "mount refused";
    const ProgramRun run = runSession();
    EXPECT_TRUE(run.exited() && run.status == 1);
    EXPECT_EQ(run.err, report("Disk full", "SKYHOP.DEF", "No space left on device"));
    EXPECT_EQ(station_.read("SKYHOP.DEF"), before_.def);
    EXPECT_EQ(station_.read("SKYHOP.SCR"), before_.scr);
}

TEST_F(SmallDiskTest, ReadOnlyDirectory) {
    if (!mountStation()) GTEST_SKIP() << "mount refused";
    ASSERT_TRUE(disk_->makeReadOnly());
    const ProgramRun run = runSession();
    EXPECT_TRUE(run.exited() && run.status == 1);
    EXPECT_EQ(run.err, report("Permission denied", "SKYHOP.DEF", "Read-only file system"));
    EXPECT_EQ(station_.read("SKYHOP.DEF"), before_.def);
    EXPECT_EQ(station_.read("SKYHOP.SCR"), before_.scr);
}

TEST_F(FaultWriteTest, ReadOnlyDirectoryWithoutRoot) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a directory without write permission";
    TestStation station(false);
    prepare(station.path());
    fs::permissions(station.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const ProgramRun run = station.run({"--script", "session.txt"});
    fs::permissions(station.path(), fs::perms::owner_all);
    EXPECT_TRUE(run.exited() && run.status == 1);
    EXPECT_EQ(run.err,
              fileReport("Permission denied", station.path() / "SKYHOP.DEF", "Permission denied"));
    EXPECT_EQ(station.read("SKYHOP.DEF"), before_.def);
    expectNextStartReads(station.path());
}

// ---- an error or SIGKILL injected into each system call of the two replacements, by a tracer
// The session's calls in order: write, fsync, rename, fsync of the directory for SKYHOP.DEF, then
// the same for SKYHOP.SCR. A traced run without faults finds which invocation each one is (a
// sanitizer's runtime makes writes of its own).

struct InjectCase {
    const char* name;
    const char* syscall;
    int nth;             // the nth call of interest: writes of a whole file, every fsync and rename
    const char* error;   // nullptr: SIGKILL on entering the call
    const char* report;  // the one-line report of an error, nullptr when the program goes on
    const char* reason;  // the system's text for the error, in the report's second line
    bool defNew, scrNew;
};

void PrintTo(const InjectCase& c, std::ostream* out) {
    *out << c.name;
}

class InjectTest : public FaultWriteTest, public ::testing::WithParamInterface<InjectCase> {
protected:
    static std::vector<std::string> tracer(const std::string& filter) {
        return {"strace", "-qq", "-o", "trace.log", "-e", "trace=" + filter};
    }

    // Invocation numbers of the calls of interest, per system call; empty without a tracer.
    static const std::map<std::string, std::vector<int>>& callsOfInterest() {
        static const std::map<std::string, std::vector<int>> calls = [] {
            std::map<std::string, std::vector<int>> found;
            const RunOptions probe{.wrapper = {"strace", "-qq", "-o", "/dev/null"}};
            if (runProgram({"--version"}, probe).status != 0) return found;
            TestStation station(false);
            prepare(station.path());
            RunOptions faults;
            faults.wrapper = tracer("write,fsync,rename");
            if (station.run({"--script", "session.txt"}, faults).status != 0) {
                return found;
            }
            std::map<std::string, int> seen;
            std::istringstream trace(station.read("trace.log"));
            const std::regex call(R"(^(\w+)\(.*\) += (-?\d+))");
            for (std::string line; std::getline(trace, line);) {
                std::smatch m;
                if (!std::regex_search(line, m, call)) continue;
                const int invocation = ++seen[m[1]];
                const long result = std::stol(m[2]);
                const bool wholeFile = result == static_cast<long>(after_.def.size()) ||
                                       result == static_cast<long>(after_.scr.size());
                if (m[1] != "write" || wholeFile) found[m[1]].push_back(invocation);
            }
            return found;
        }();
        return calls;
    }
};

TEST_P(InjectTest, LeavesWholeFiles) {
    const InjectCase& c = GetParam();
    const auto calls = callsOfInterest().find(c.syscall);
    if (calls == callsOfInterest().end())
        GTEST_SKIP() << "strace is not available or may not trace";
    ASSERT_GE(calls->second.size(), static_cast<std::size_t>(c.nth));
    TestStation station(false);
    prepare(station.path());
    const std::string inject = std::string("inject=") + c.syscall + ":" +
                               (c.error ? std::string("error=") + c.error : "signal=SIGKILL") +
                               ":when=" + std::to_string(calls->second[c.nth - 1]);
    RunOptions faults;
    faults.wrapper = tracer(c.syscall);
    faults.wrapper.insert(faults.wrapper.end(), {"-e", inject});
    const ProgramRun run = station.run({"--script", "session.txt"}, faults);
    station.remove("trace.log");
    if (c.error == nullptr) {
        EXPECT_FALSE(run.exited()) << "not killed; status " << run.status << " " << run.err;
        // Killed before its rename, the save leaves its temporary file for the next start.
        const bool beforeRename = std::string(c.name).find("DirectorySync") == std::string::npos;
        EXPECT_EQ(temporaryFiles(station.path()) > 0, beforeRename);
    } else if (c.report == nullptr) {
        EXPECT_TRUE(run.exited() && run.status == 0) << run.err;
    } else {
        EXPECT_TRUE(run.exited() && run.status == 1);
        const char* file = c.scrNew || c.defNew ? "SKYHOP.SCR" : "SKYHOP.DEF";
        EXPECT_EQ(run.err, fileReport(c.report, station.path() / file, c.reason));
        expectNoTemporaryFiles(station.path());
    }
    EXPECT_EQ(station.read("SKYHOP.DEF"), c.defNew ? after_.def : before_.def);
    EXPECT_EQ(station.read("SKYHOP.SCR"), c.scrNew ? after_.scr : before_.scr);
    expectNextStartReads(station.path());
    expectNoTemporaryFiles(station.path());  // a killed save's file is cleared at the next start
}

INSTANTIATE_TEST_SUITE_P(
    Calls, InjectTest,
    ::testing::Values(
        InjectCase{"DefWrite", "write", 1, "ENOSPC", "Disk full", "No space left on device", false,
                   false},
        InjectCase{"DefFsync", "fsync", 1, "EIO", "Input/output error", "Input/output error", false,
                   false},
        InjectCase{"DefRename", "rename", 1, "EIO", "Input/output error", "Input/output error",
                   false, false},
        InjectCase{"DefDirectorySync", "fsync", 2, "EIO", nullptr, nullptr, true, true},
        InjectCase{"ScrWrite", "write", 2, "ENOSPC", "Disk full", "No space left on device", true,
                   false},
        InjectCase{"ScrFsync", "fsync", 3, "EIO", "Input/output error", "Input/output error", true,
                   false},
        InjectCase{"ScrRename", "rename", 2, "EIO", "Input/output error", "Input/output error",
                   true, false},
        InjectCase{"ScrDirectorySync", "fsync", 4, "EIO", nullptr, nullptr, true, true},
        InjectCase{"KillAtDefWrite", "write", 1, nullptr, nullptr, nullptr, false, false},
        InjectCase{"KillAtDefFsync", "fsync", 1, nullptr, nullptr, nullptr, false, false},
        InjectCase{"KillAtDefRename", "rename", 1, nullptr, nullptr, nullptr, false, false},
        InjectCase{"KillAtDefDirectorySync", "fsync", 2, nullptr, nullptr, nullptr, true, false},
        InjectCase{"KillAtScrWrite", "write", 2, nullptr, nullptr, nullptr, true, false},
        InjectCase{"KillAtScrFsync", "fsync", 3, nullptr, nullptr, nullptr, true, false},
        InjectCase{"KillAtScrRename", "rename", 2, nullptr, nullptr, nullptr, true, false},
        InjectCase{"KillAtScrDirectorySync", "fsync", 4, nullptr, nullptr, nullptr, true, true}),
    [](const auto& testCase) { return testCase.param.name; });

// ---- SIGKILL at random points of the session (fixed seed)

TEST_F(FaultWriteTest, KillAtRandomPointsLeavesWholeFiles) {
    std::mt19937 random(20260621);
    std::uniform_real_distribution<double> when(0.0, 1.25 * sessionSeconds_);
    int killed = 0;
    for (int i = 0; i < 24; ++i) {
        TestStation station(false);
        prepare(station.path());
        RunOptions faults;
        faults.killAfterSeconds = when(random);
        const ProgramRun run = station.run({"--script", "session.txt"}, faults);
        SCOPED_TRACE("kill after " + std::to_string(faults.killAfterSeconds) + " s");
        if (run.exited()) {
            EXPECT_EQ(run.status, 0) << run.err;
        } else {
            ++killed;
        }
        expectWholeFiles(station.path());
        expectNextStartReads(station.path());
    }
    EXPECT_GT(killed, 0);
}

}  // namespace
}  // namespace skyhop::test
