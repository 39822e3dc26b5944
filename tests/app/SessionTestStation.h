#pragma once
// A temporary station directory holding the fixture station, and runs of the built program in it.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace skyhop::test {

struct ProgramRun {
    int status = -1;
    std::string out, err;
    std::vector<std::string> outLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// The fatal report on a file as printed: the one-line text, then the file with its (real)
// directory and the reason.
inline std::string fileReport(const std::string& report, const std::filesystem::path& file,
                              const std::string& reason) {
    const std::filesystem::path shown =
        std::filesystem::canonical(file.parent_path()) / file.filename();
    return report + "\n" + shown.string() + ": " + reason + "\n";
}

class TestStation {
public:
    // With a station, the files of tests/fixtures/station are copied in.
    explicit TestStation(bool withStation = true) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "skyhop-app-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        if (!withStation) return;
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::filesystem::path(SKYHOP_FIXTURES) / "station")) {
            std::filesystem::copy_file(entry.path(), dir_ / entry.path().filename());
        }
    }
    ~TestStation() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TestStation(const TestStation&) = delete;
    TestStation& operator=(const TestStation&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    bool has(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    void remove(const std::string& name) const { std::filesystem::remove(dir_ / name); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs the program with arguments (shell words) in the directory.
    ProgramRun run(const std::string& arguments) const {
        const std::string out = (dir_ / ".stdout").string();
        const std::string err = (dir_ / ".stderr").string();
        const std::string command = "cd '" + dir_.string() + "' && '" SKYHOP_BINARY "' " +
                                    arguments + " >'" + out + "' 2>'" + err + "' </dev/null";
        const int raw = std::system(command.c_str());
        ProgramRun result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = read(".stdout");
        result.err = read(".stderr");
        remove(".stdout");
        remove(".stderr");
        return result;
    }

    // Starts the interactive program from a script, changing the home position to 40° N 75° W at
    // the defaults screen, so that the map is drawn and SKYHOP.SCR saved; then the further lines.
    ProgramRun runSession(const std::string& furtherLines = "") const {
        write("session.txt",
              "clock 06-21-2026 12:00:00\nkey x\nkey 2\nline 40,75\nkey Enter\n" + furtherLines);
        return run("--script session.txt");
    }

private:
    std::filesystem::path dir_;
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
