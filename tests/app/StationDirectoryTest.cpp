// Which station directory the commands work in: --station, the working directory, the user's own
// station directory, and one prepared from the installed station files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "options/ShareDirectory.h"
#include "support/ScratchDirectory.h"

namespace skyhop {
namespace {

namespace fs = std::filesystem;

// A scratch tree: a home for the user's station directory, an empty working directory and a
// station directory holding the fixture station.
class StationSearch : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "home");
        fs::create_directories(root / "elsewhere");
        copyStation(root / "mystation");
    }

    static void copyStation(const fs::path& to) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(test::fixturePath("station")))
            fs::copy_file(entry.path(), to / entry.path().filename());
    }
    fs::path userStation() const { return root / "home" / ".local/share/skyhop/station"; }

    // The program (by default the built one) with `arguments` in `cwd`, HOME in the scratch tree.
    test::ProgramRun run(const fs::path& cwd, const std::string& arguments,
                         const fs::path& program = {}) const {
        return test::runProgram(
            test::words(arguments),
            {.directory = cwd,
             .program = program,
             .environment = {"HOME=" + (root / "home").string(), "XDG_DATA_HOME"}});
    }

    const test::ScratchDirectory scratch;
    const fs::path root = fs::canonical(scratch.path());
};

constexpr const char* kLondon = "predict --to 51.5,0 --date 2026-06-21 --time 12:00";

TEST_F(StationSearch, StationOptionWorksFromAnywhereAndOutputsStayWhereTyped) {
    const test::ProgramRun here = run(root / "mystation", kLondon);
    ASSERT_EQ(here.status, 0) << here.err;
    const test::ProgramRun there =
        run(root / "elsewhere", std::string(kLondon) + " --station ../mystation");
    ASSERT_EQ(there.status, 0) << there.err;
    EXPECT_EQ(there.out, here.out);
    EXPECT_EQ(there.err, "");

    // A picture named on the command line, and a script's dumps, land in the working directory.
    const test::ProgramRun chart =
        run(root / "elsewhere", "predict --to 51.5,0 --hours --chart c.png --station ../mystation");
    EXPECT_EQ(chart.status, 0) << chart.err;
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "c.png"));
    std::ofstream(root / "elsewhere" / "s.txt") << "text title.txt\n";
    const test::ProgramRun script =
        run(root / "elsewhere", "--script s.txt --station ../mystation");
    EXPECT_EQ(script.status, 0) << script.err;
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "title.txt"));
    EXPECT_FALSE(fs::exists(root / "mystation" / "title.txt"));
}

// A station directory that cannot be entered is a station that cannot be read.
TEST_F(StationSearch, StationThatIsNoDirectoryIsFatal) {
    std::ofstream(root / "elsewhere" / "file") << "x";
    std::ofstream(root / "elsewhere" / "s.txt") << "text title.txt\n";
    for (const std::string dir : {"absent", "file"}) {
        for (const std::string& command :
             {std::string(kLondon), std::string("open"), std::string("--script s.txt")}) {
            const test::ProgramRun r = run(root / "elsewhere", command + " --station " + dir);
            EXPECT_EQ(r.status, 1) << command << " " << dir;
            EXPECT_EQ(r.err.substr(0, 15), "File not found\n") << r.err;
            EXPECT_NE(r.err.find((root / "elsewhere" / dir).string()), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
        }
    }
    EXPECT_FALSE(fs::exists(root / "elsewhere" / "title.txt"));
}

TEST_F(StationSearch, UsersOwnStationIsUsedAndPreparedWhenMissing) {
    // No station anywhere: the user's own is prepared from the station files beside the built
    // program (the source tree's), said on standard error, and then used.
    const test::ProgramRun first = run(root / "elsewhere", kLondon);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.err.find("preparing the station directory " + userStation().string()),
              std::string::npos)
        << first.err;
    EXPECT_NE(first.out.find("Predicting Short Path"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(userStation() / "SKYHOP.DEF"));
    EXPECT_EQ(fs::file_size(userStation() / "SKYHOP.SCR"), 7u + 65000u);

    // Later runs use it quietly, and give what a run inside it gives.
    const test::ProgramRun again = run(root / "elsewhere", kLondon);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(run(userStation(), kLondon).out, first.out);

    // A working directory that holds SKYHOP.DEF comes first.
    const test::ProgramRun local = run(root / "mystation", kLondon);
    EXPECT_EQ(local.out,
              run(root / "elsewhere", std::string(kLondon) + " --station ../mystation").out);
}

// serve writes nothing: with no station anywhere it stops with the places looked at and
// prepares none.
TEST_F(StationSearch, ServePreparesNoStation) {
    const test::ProgramRun r = run(root / "elsewhere", "serve --listen 127.0.0.1:0");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.substr(0, 15), "File not found\n") << r.err;
    EXPECT_NE(r.err.find((root / "elsewhere").string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(userStation().string()), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("preparing"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(userStation()));
}

// An installed program takes its station files from its own share directory; without any, the
// fatal report names every place looked at.
TEST_F(StationSearch, InstalledProgramFindsItsShareDirectoryOrSaysWhereItLooked) {
    if (fs::exists("/usr/local/share/skyhop/station"))
        GTEST_SKIP() << "station files installed on this machine";
    const fs::path prefix = root / "prefix";
    fs::create_directories(prefix / "bin");
    fs::copy_file(test::programPath(), prefix / "bin" / "skyhop");
    const std::string program = (prefix / "bin" / "skyhop").string();

    const test::ProgramRun none = run(root / "elsewhere", kLondon, program);
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err.substr(0, 15), "File not found\n");
    for (const fs::path& place :
         {root / "elsewhere", userStation(), prefix / "share" / "skyhop" / "station"})
        EXPECT_NE(none.err.find(place.string()), std::string::npos) << none.err;

    copyStation(prefix / "share" / "skyhop" / "station");
    const test::ProgramRun installed = run(root / "elsewhere", kLondon, program);
    EXPECT_EQ(installed.status, 0) << installed.err;
    EXPECT_NE(installed.err.find((prefix / "share" / "skyhop" / "station").string()),
              std::string::npos)
        << installed.err;
    EXPECT_TRUE(fs::is_regular_file(userStation() / "SKYHOP.DEF"));
}

TEST(ShareDirectory, LiesBesideTheProgramsBinDirectory) {
    EXPECT_EQ(skyhop::shareDirectory("/usr/bin/skyhop"), fs::path("/usr/share/skyhop"));
    EXPECT_EQ(skyhop::shareDirectory("/opt/sky/bin/skyhop"), fs::path("/opt/sky/share/skyhop"));
    EXPECT_EQ(skyhop::shareDirectory(""), fs::path());
}

}  // namespace
}  // namespace skyhop
