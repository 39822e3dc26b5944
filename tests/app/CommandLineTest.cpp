// End-to-end runs of the built program in a temporary working directory.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string out, err;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CommandLine : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(testing::TempDir()) / "skyhop_app_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    void write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    // Runs the program with `arguments` (shell words) in the directory, or in its subdirectory.
    RunResult run(const std::string& arguments, const std::string& subdirectory = ".") {
        std::string command = "cd '" + (dir / subdirectory).string() + "' && '" SKYHOP_BINARY "' " +
                              arguments + " >'" + (dir / ".stdout").string() + "' 2>'" +
                              (dir / ".stderr").string() + "' </dev/null";
        int raw = std::system(command.c_str());
        RunResult result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = readFile(dir / ".stdout");
        result.err = readFile(dir / ".stderr");
        return result;
    }

    fs::path dir;
};

TEST_F(CommandLine, VersionAndHelp) {
    RunResult version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "skyhop 0.1.0\n");

    RunResult help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* word :
         {"--script", "--init", "clock MM-DD-YYYY HH:MM:SS", "wait SECONDS", "pixels FILE"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;

    RunResult unknown = run("--frobnicate");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_FALSE(unknown.err.empty());
}

TEST_F(CommandLine, BadScriptLineIsReportedAndNothingRuns) {
    write("script.txt", "text first.txt\nkey Enter\nfoo bar\n");
    RunResult bad = run("--script script.txt");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "script.txt:3: unknown command 'foo'\n");
    EXPECT_FALSE(fs::exists(dir / "first.txt"));

    RunResult missing = run("--script absent.txt");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("absent.txt"), std::string::npos);
}

// A script must be a readable regular file of sane size: a directory would run nothing, a
// device never end.
TEST_F(CommandLine, ScriptThatIsNoRegularFileIsRefused) {
    fs::create_directory(dir / "folder");
    const fs::path big = dir / "big.txt";
    std::ofstream(big).put('#');
    fs::resize_file(big, 16u * 1024u * 1024u + 1u);
    struct Case {
        std::string arguments, named;
    };
    for (const Case& c :
         {Case{"--script folder", "not a regular file"},
          Case{"--script /dev/zero", "not a regular file"}, Case{"--script ''", "cannot read"},
          Case{"--script big.txt", "larger than 16 MiB"}}) {
        const RunResult r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << c.arguments << ": " << r.err;
    }
}

TEST_F(CommandLine, MissingStationFileIsFatal) {
    // The title screen takes the key; loading the atlas of the station named then fails.
    write("script.txt", "text title.txt\nkey Enter\n");
    RunResult r = run("--script script.txt --station .");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "File not found\n" + (fs::canonical(dir) / "SKYHOP.ATL").string() +
                         ": No such file or directory\n");
    EXPECT_EQ(readFile(dir / "title.txt").size(), 75u * 81u);
}

TEST_F(CommandLine, InitPreparesAStationDirectoryOnce) {
    const fs::path fixtures = fs::path(SKYHOP_FIXTURES) / "init";
    RunResult init = run("--init station --from '" + fixtures.string() + "'");
    ASSERT_EQ(init.status, 0) << init.err;
    for (const char* name : {"SKYHOP.ATL", "WORLDMAP.DAT"})
        EXPECT_EQ(readFile(dir / "station" / name), readFile(fixtures / name)) << name;
    // Accepted at the defaults screen, so rewritten with the same values.
    EXPECT_EQ(readFile(dir / "station" / "SKYHOP.DEF"), readFile(fixtures / "SKYHOP.DEF"));
    EXPECT_EQ(fs::file_size(dir / "station" / "SKYHOP.SCR"), 7u + 65000u);

    // The prepared directory starts without the home position being entered again.
    write("station/script.txt", "key Enter\nkey Enter\ntext main.txt\n");
    RunResult start = run("--script script.txt", "station");
    EXPECT_EQ(start.status, 0) << start.err;
    EXPECT_EQ(readFile(dir / "station" / "main.txt").size(), 75u * 81u);

    const std::string defaultsBefore = readFile(dir / "station" / "SKYHOP.DEF");
    RunResult again = run("--init station --from '" + fixtures.string() + "'");
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("SKYHOP.DEF"), std::string::npos);
    EXPECT_EQ(readFile(dir / "station" / "SKYHOP.DEF"), defaultsBefore);
}

// From a build tree the station files are found in the source tree's station folder.
TEST_F(CommandLine, InitFindsTheSourceTreeStationFiles) {
    const fs::path station = SKYHOP_STATION;
    if (!fs::exists(station / "SKYHOP.DEF") || !fs::exists(station / "WORLDMAP.DAT"))
        GTEST_SKIP() << "no station files in " << station;
    RunResult init = run("--init fresh");
    ASSERT_EQ(init.status, 0) << init.err;
    EXPECT_EQ(readFile(dir / "fresh" / "SKYHOP.ATL"), readFile(station / "SKYHOP.ATL"));
    EXPECT_EQ(fs::file_size(dir / "fresh" / "SKYHOP.SCR"), 7u + 65000u);
}

}  // namespace
