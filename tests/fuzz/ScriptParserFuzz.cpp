// Front-end scripts from any bytes: parseScript gives commands or one ScriptError naming the script
// and a line, never anything else. Every command is well formed (a printable character, a clock
// within its fields, a finite wait, a file name), line numbers run forward within the script, and
// the script reads the same with its line ends written as CR LF, LF or CR and with a byte-order
// mark in front.

#include <cmath>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "frontend/ScriptParser.h"

using namespace skyhop;

namespace {

// The commands as one text, for comparing two parses; or the error's text.
std::string parsed(std::string_view script) {
    try {
        std::string out;
        for (const ScriptCommand& c : parseScript(script, "fuzz")) {
            out += std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.lineNumber) +
                   " " + std::to_string(static_cast<int>(c.key.code)) + " " +
                   std::to_string(c.key.ch) + " " + c.clock.dateText() + " " + c.clock.timeText() +
                   " " + std::to_string(c.waitSeconds) + " " + c.path + "\n";
        }
        return out;
    } catch (const ScriptError& error) {
        return std::string("error ") + error.what();
    }
}

// The script with every line end written as lineEnd (CR LF counts as one line end).
std::string withLineEnds(std::string_view script, std::string_view lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '\r' || script[i] == '\n') {
            if (script[i] == '\r' && i + 1 < script.size() && script[i + 1] == '\n') ++i;
            out += lineEnd;
        } else {
            out += script[i];
        }
    }
    return out;
}

std::size_t lineCount(std::string_view script) {
    const std::string lf = withLineEnds(script, "\n");
    std::size_t lines = 1;
    for (char c : lf) lines += c == '\n';
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptCommand> commands;
    try {
        commands = parseScript(script, "fuzz");
    } catch (const ScriptError& error) {
        FUZZ_CHECK(std::string_view(error.what()).substr(0, 5) == "fuzz:");
    }
    int previousLine = 0;
    for (const ScriptCommand& c : commands) {
        FUZZ_CHECK(c.lineNumber >= previousLine && c.lineNumber >= 1);
        FUZZ_CHECK(static_cast<std::size_t>(c.lineNumber) <= lineCount(script));
        previousLine = c.lineNumber;
        switch (c.kind) {
            case ScriptCommandKind::Key:
                if (c.key.code == KeyCode::Char) FUZZ_CHECK(c.key.ch >= 32 && c.key.ch < 127);
                break;
            case ScriptCommandKind::Clock:
                FUZZ_CHECK(c.clock.month >= 1 && c.clock.month <= 12);
                FUZZ_CHECK(c.clock.day >= 1 && c.clock.day <= 31);
                FUZZ_CHECK(c.clock.hour >= 0 && c.clock.hour <= 23);
                FUZZ_CHECK(c.clock.minute >= 0 && c.clock.minute <= 59);
                FUZZ_CHECK(c.clock.second >= 0 && c.clock.second <= 59);
                break;
            case ScriptCommandKind::Wait:
                FUZZ_CHECK(std::isfinite(c.waitSeconds) && c.waitSeconds >= 0);
                break;
            default:
                FUZZ_CHECK(!c.path.empty());
        }
    }

    const std::string reference = parsed(script);
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        FUZZ_CHECK(parsed(withLineEnds(script, lineEnd)) == reference);
    }
    if (script.substr(0, 3) != "\xEF\xBB\xBF") {
        FUZZ_CHECK(parsed("\xEF\xBB\xBF" + std::string(script)) == reference);
    }
    return 0;
}
