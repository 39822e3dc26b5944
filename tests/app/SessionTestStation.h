#pragma once
// The station directory of the command tests, and helpers that read what the program printed.

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

namespace skyhop::test {

// The fatal report on a file as printed: the one-line text, then the file with its (real)
// directory and the reason.
inline std::string fileReport(const std::string& report, const std::filesystem::path& file,
                              const std::string& reason) {
    const std::filesystem::path shown =
        std::filesystem::canonical(file.parent_path()) / file.filename();
    return report + "\n" + shown.string() + ": " + reason + "\n";
}

// A scratch directory holding the fixture station (tests/fixtures/station), or nothing.
class TestStation : public ScratchDirectory {
public:
    explicit TestStation(bool withStation = true) {
        if (withStation) copyFixtureFolder("station");
    }

    // Starts the interactive program from a script, changing the home position to 40° N 75° W at
    // the defaults screen, so that the map is drawn and SKYHOP.SCR saved; then the further lines.
    ProgramRun runSession(const std::string& furtherLines = "") const {
        write("session.txt",
              "clock 06-21-2026 12:00:00\nkey x\nkey 2\nline 40,75\nkey Enter\n" + furtherLines);
        return run({"--script", "session.txt"});
    }
};

// The value with a fixed number of decimals, as a field of the screen shows it.
inline std::string fixed(float value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// The 25 character rows of a text dump, without trailing blanks.
inline std::vector<std::string> dumpRows(const std::string& dump) {
    std::vector<std::string> rows;
    std::istringstream in(dump);
    for (std::string line; rows.size() < 25 && std::getline(in, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        rows.push_back(line);
    }
    return rows;
}

// The number that follows `label` in the text.
inline std::string numberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return "(no " + label + ")";
    std::size_t begin = text.find_first_not_of(' ', at + label.size());
    std::size_t end = text.find_first_not_of("-0123456789.", begin);
    return text.substr(begin, end - begin);
}

}  // namespace skyhop::test
