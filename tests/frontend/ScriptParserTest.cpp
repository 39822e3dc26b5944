#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/ScriptParser.h"

namespace skyhop {
namespace {

// The keys of the parsed script, as text: a character as itself, other keys as <code>.
std::string keysOf(const std::vector<ScriptCommand>& commands) {
    std::string out;
    for (const ScriptCommand& c : commands) {
        EXPECT_EQ(c.kind, ScriptCommandKind::Key);
        if (c.key.code == KeyCode::Char)
            out += c.key.ch;
        else
            out += "<" + std::to_string(static_cast<int>(c.key.code)) + ">";
    }
    return out;
}

std::string errorOf(std::string_view script) {
    try {
        parseScript(script, "script.txt");
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "no error";
}

TEST(ScriptParser, TypeAndLineKeepEveryCharacterAfterTheFirstBlank) {
    EXPECT_EQ(keysOf(parseScript("type a,b\n", "s")), "a,b");
    EXPECT_EQ(keysOf(parseScript("type  two  blanks \n", "s")), " two  blanks ");
    const std::string enter = "<" + std::to_string(static_cast<int>(KeyCode::Enter)) + ">";
    EXPECT_EQ(keysOf(parseScript("line 39.5,77\n", "s")), "39.5,77" + enter);
    EXPECT_EQ(keysOf(parseScript("line\n", "s")), enter);
    EXPECT_EQ(keysOf(parseScript("type #not a comment\r\n", "s")), "#not a comment");
}

// Scripts from any editor: CR LF, LF or lone CR line ends and a leading byte-order mark give the
// same commands, and line numbers count every kind of line end.
TEST(ScriptParser, LineEndsOfEveryKindAndAByteOrderMark) {
    for (const char* script :
         {"type ab\r\n\r\ntype cd\r\n", "type ab\n\ntype cd\n", "type ab\r\rtype cd\r",
          "\xEF\xBB\xBFtype ab\n\ntype cd", "\xEF\xBB\xBFtype ab\r\n\rtype cd\n"}) {
        EXPECT_EQ(keysOf(parseScript(script, "s")), "abcd") << script;
    }
    EXPECT_EQ(errorOf("\xEF\xBB\xBFwait 1\r\rbad\r"), "script.txt:3: unknown command 'bad'");
    EXPECT_EQ(errorOf("type a\xEF\xBB\xBF\n"),
              "script.txt:1: not a printable character in the text");
}

struct KeyCase {
    const char* line;
    Key key;
};

class ScriptKeyNames : public testing::TestWithParam<KeyCase> {};

TEST_P(ScriptKeyNames, GiveTheirKey) {
    auto commands = parseScript(GetParam().line, "s");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, ScriptCommandKind::Key);
    EXPECT_EQ(commands[0].key, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    All, ScriptKeyNames,
    testing::Values(
        KeyCase{"key F1", Key::function(1)}, KeyCase{"key F9", Key::function(9)},
        KeyCase{"key F10", Key::function(10)}, KeyCase{"key Enter", {KeyCode::Enter, 0}},
        KeyCase{"key Esc", {KeyCode::Esc, 0}}, KeyCase{"key Backspace", {KeyCode::Backspace, 0}},
        KeyCase{"key Tab", {KeyCode::Tab, 0}}, KeyCase{"key Space", Key::character(' ')},
        KeyCase{"key Up", {KeyCode::Up, 0}}, KeyCase{"key Down", {KeyCode::Down, 0}},
        KeyCase{"key Left", {KeyCode::Left, 0}}, KeyCase{"key Right", {KeyCode::Right, 0}},
        KeyCase{"key Home", {KeyCode::Home, 0}}, KeyCase{"key End", {KeyCode::End, 0}},
        KeyCase{"key Insert", {KeyCode::Insert, 0}}, KeyCase{"key Delete", {KeyCode::Delete, 0}},
        KeyCase{"key enter", {KeyCode::Enter, 0}},  // names in any letter case
        KeyCase{"key ,", Key::character(',')}, KeyCase{"key #", Key::character('#')},
        KeyCase{"key 2", Key::character('2')}, KeyCase{"key f", Key::character('f')},
        KeyCase{"  key F2  ", Key::function(2)}));

TEST(ScriptParser, ClockWaitAndDumps) {
    auto commands = parseScript(
        "# a comment\n"
        "\n"
        "clock 02-29-2024 23:59:58\n"
        "wait 1.25\n"
        "text out/grid.txt\n"
        "screen shot 1.png\n"
        "pixels p.bin\n",
        "s");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].kind, ScriptCommandKind::Clock);
    EXPECT_EQ(commands[0].lineNumber, 3);
    const LocalTime& t = commands[0].clock;
    EXPECT_EQ(std::vector<int>({t.month, t.day, t.year, t.hour, t.minute, t.second}),
              std::vector<int>({2, 29, 2024, 23, 59, 58}));
    EXPECT_EQ(commands[1].kind, ScriptCommandKind::Wait);
    EXPECT_DOUBLE_EQ(commands[1].waitSeconds, 1.25);
    EXPECT_EQ(commands[2].kind, ScriptCommandKind::Text);
    EXPECT_EQ(commands[2].path, "out/grid.txt");
    EXPECT_EQ(commands[3].kind, ScriptCommandKind::Screen);
    EXPECT_EQ(commands[3].path, "shot 1.png");
    EXPECT_EQ(commands[4].kind, ScriptCommandKind::Pixels);
    EXPECT_EQ(commands[4].lineNumber, 7);
}

struct BadLine {
    const char* script;
    const char* report;
};

class ScriptBadLines : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLines, AreReportedWithTheirLineNumber) {
    EXPECT_EQ(errorOf(GetParam().script), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    All, ScriptBadLines,
    testing::Values(
        BadLine{"key F1\n\n# c\nfoo bar\n", "script.txt:4: unknown command 'foo'"},
        BadLine{"Key F1\n", "script.txt:1: unknown command 'Key'"},
        BadLine{"key F11\n", "script.txt:1: unknown key 'F11'"},
        BadLine{"key ab\n", "script.txt:1: unknown key 'ab'"},
        BadLine{"key\n", "script.txt:1: key needs a key name"},
        BadLine{"type\n", "script.txt:1: type needs text"},
        BadLine{"type caf\xC3\xA9\n", "script.txt:1: not a printable character in the text"},
        BadLine{"wait -1\n", "script.txt:1: bad wait '-1' (want seconds)"},
        BadLine{"wait 1e3\n", "script.txt:1: bad wait '1e3' (want seconds)"},
        BadLine{"wait\n", "script.txt:1: bad wait '' (want seconds)"},
        BadLine{"clock 13-01-2026 12:00:00\n",
                "script.txt:1: bad clock '13-01-2026 12:00:00' (want MM-DD-YYYY HH:MM:SS)"},
        BadLine{"clock 02-29-2025 12:00:00\n",
                "script.txt:1: bad clock '02-29-2025 12:00:00' (want MM-DD-YYYY HH:MM:SS)"},
        BadLine{"clock 06-21-2026 24:00:00\n",
                "script.txt:1: bad clock '06-21-2026 24:00:00' (want MM-DD-YYYY HH:MM:SS)"},
        BadLine{"clock 6-21-2026 12:00:00\n",
                "script.txt:1: bad clock '6-21-2026 12:00:00' (want MM-DD-YYYY HH:MM:SS)"},
        BadLine{"screen\n", "script.txt:1: screen needs a file name"},
        BadLine{"wait 1\r\ntext\r\n", "script.txt:2: text needs a file name"}));

TEST(ScriptParser, MissingScriptFileIsAScriptError) {
    EXPECT_THROW(loadScript("/nonexistent/dir/script.txt"), ScriptError);
}

}  // namespace
}  // namespace skyhop
