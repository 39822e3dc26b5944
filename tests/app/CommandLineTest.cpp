// End-to-end runs of the built program in a temporary working directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ScratchDirectory.h"

namespace skyhop {
namespace {

namespace fs = std::filesystem;

class CommandLine : public testing::Test {
protected:
    void write(const std::string& name, const std::string& content) {
        scratch.write(name, content);
    }
    // Runs the program with `arguments` (words, see test::words) in the directory, or in its
    // subdirectory.
    test::ProgramRun run(const std::string& arguments, const std::string& subdirectory = ".") {
        return test::runProgram(test::words(arguments), {.directory = dir / subdirectory});
    }

    test::ScratchDirectory scratch;
    const fs::path dir = scratch.path();
};

TEST_F(CommandLine, VersionAndHelp) {
    test::ProgramRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "skyhop 0.1.0\n");

    test::ProgramRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* word :
         {"--script", "--init", "clock MM-DD-YYYY HH:MM:SS", "wait SECONDS", "pixels FILE"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;

    test::ProgramRun unknown = run("--frobnicate");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_FALSE(unknown.err.empty());
}

// A mistyped command or option is named with the nearest one; nothing runs, status 2.
TEST_F(CommandLine, MistypedCommandsAndOptionsAreNamedWithTheNearest) {
    struct Case {
        const char* arguments;
        const char* first;  // the first line of standard error
    };
    for (const Case& c : {
             Case{"predcit --to JA1ABC",
                  "skyhop: unknown command 'predcit' (did you mean 'predict'?)"},
             Case{"lokup JA", "skyhop: unknown command 'lokup' (did you mean 'lookup'?)"},
             Case{"frobnicate", "skyhop: unknown command 'frobnicate'"},
             Case{"--frobnicate", "skyhop: unknown option '--frobnicate' (see skyhop --help)"},
             Case{"--scrip x.txt",
                  "skyhop: unknown option '--scrip' (did you mean '--script'?) "
                  "(see skyhop --help)"},
             Case{"predict --too JA1ABC",
                  "skyhop predict: unknown option '--too' (did you mean '--to'?) (see skyhop "
                  "predict --help)"},
             Case{"open --bnd=3",
                  "skyhop open: unknown option '--bnd' (did you mean '--band'?) "
                  "(see skyhop open --help)"},
             Case{"lookup JA --jsno",
                  "skyhop lookup: unknown option '--jsno' (did you mean '--json'?) (see skyhop "
                  "lookup --help)"},
             Case{"map --show muf extra words",
                  "skyhop map: not expected: extra words (see skyhop map --help)"},
             Case{"predict --to JA -- --json",
                  "skyhop predict: not expected: -- --json (see skyhop predict --help)"},
         }) {
        const test::ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_EQ(r.out, "") << c.arguments;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.first) << c.arguments;
    }
    const test::ProgramRun listed = run("predcit");
    EXPECT_NE(listed.err.find(
                  "\ncommands: predict, open, map, lookup, home, station, solar, score, serve"),
              std::string::npos)
        << listed.err;
}

TEST_F(CommandLine, BadScriptLineIsReportedAndNothingRuns) {
    write("script.txt", "text first.txt\nkey Enter\nfoo bar\n");
    test::ProgramRun bad = run("--script script.txt");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "script.txt:3: unknown command 'foo'\n");
    EXPECT_FALSE(fs::exists(dir / "first.txt"));

    test::ProgramRun missing = run("--script absent.txt");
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
        const test::ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << c.arguments << ": " << r.err;
    }
}

TEST_F(CommandLine, MissingStationFileIsFatal) {
    // The title screen takes the key; loading the atlas of the station named then fails.
    write("script.txt", "text title.txt\nkey Enter\n");
    test::ProgramRun r = run("--script script.txt --station .");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "File not found\n" + (fs::canonical(dir) / "SKYHOP.ATL").string() +
                         ": No such file or directory\n");
    EXPECT_EQ(test::readBytes(dir / "title.txt").size(), 75u * 81u);
}

TEST_F(CommandLine, InitPreparesAStationDirectoryOnce) {
    const fs::path fixtures = fs::path(SKYHOP_FIXTURES) / "init";
    test::ProgramRun init = run("--init station --from '" + fixtures.string() + "'");
    ASSERT_EQ(init.status, 0) << init.err;
    for (const char* name : {"SKYHOP.ATL", "WORLDMAP.DAT"})
        EXPECT_EQ(test::readBytes(dir / "station" / name), test::readBytes(fixtures / name))
            << name;
    // Accepted at the defaults screen, so rewritten with the same values.
    EXPECT_EQ(test::readBytes(dir / "station" / "SKYHOP.DEF"),
              test::readBytes(fixtures / "SKYHOP.DEF"));
    EXPECT_EQ(fs::file_size(dir / "station" / "SKYHOP.SCR"), 7u + 65000u);

    // The prepared directory starts without the home position being entered again.
    write("station/script.txt", "key Enter\nkey Enter\ntext main.txt\n");
    test::ProgramRun start = run("--script script.txt", "station");
    EXPECT_EQ(start.status, 0) << start.err;
    EXPECT_EQ(test::readBytes(dir / "station" / "main.txt").size(), 75u * 81u);

    const std::string defaultsBefore = test::readBytes(dir / "station" / "SKYHOP.DEF");
    test::ProgramRun again = run("--init station --from '" + fixtures.string() + "'");
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("SKYHOP.DEF"), std::string::npos);
    EXPECT_EQ(test::readBytes(dir / "station" / "SKYHOP.DEF"), defaultsBefore);
}

// From a build tree the station files are found in the source tree's station folder.
TEST_F(CommandLine, InitFindsTheSourceTreeStationFiles) {
    const fs::path station = SKYHOP_STATION;
    if (!fs::exists(station / "SKYHOP.DEF") || !fs::exists(station / "WORLDMAP.DAT"))
        GTEST_SKIP() << "no station files in " << station;
    test::ProgramRun init = run("--init fresh");
    ASSERT_EQ(init.status, 0) << init.err;
    EXPECT_EQ(test::readBytes(dir / "fresh" / "SKYHOP.ATL"),
              test::readBytes(station / "SKYHOP.ATL"));
    EXPECT_EQ(fs::file_size(dir / "fresh" / "SKYHOP.SCR"), 7u + 65000u);
}

}  // namespace
}  // namespace skyhop
