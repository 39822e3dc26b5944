#pragma once
// Runs the built program (or any program) as a child process by its argument vector, never
// through a shell: standard input from a string or /dev/null, standard output and error
// captured, a time bound, and the faults the fault tests put on it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyhop::test {

struct RunOptions {
    std::filesystem::path directory{};       // the working directory; empty: the current one
    std::filesystem::path program{};         // the program to run; empty: the built skyhop
    std::vector<std::string> environment{};  // "NAME=value" set, "NAME" removed, for the child
    std::optional<std::string> input{};      // standard input; none: /dev/null
    std::filesystem::path outputFile{};  // standard output goes there (/dev/full); empty: captured
    double timeLimitSeconds = 60;        // killed beyond this and reported as timed out
    double killAfterSeconds = -1;        // >= 0: killed (SIGKILL) after this long
    std::optional<std::uint64_t> fileSizeLimitBytes{};  // writes past it fail with EFBIG
    std::vector<std::string> wrapper{};                 // a command put in front (e.g. a tracer)
};

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    int signal = 0;   // the signal that ended it, 0 when it exited
    bool timedOut = false;
    double seconds = 0;
    long peakRssKiB = 0;
    std::string out, err;

    bool exited() const { return signal == 0 && status >= 0; }
    std::vector<std::string> outLines() const;
};

// Runs the program (options.program, by default the built one) with these arguments, not counting
// the program's name.
ProgramRun runProgram(const std::vector<std::string>& arguments, const RunOptions& options = {});

// The words of text split at blanks, for writing a command line in one string. Single quotes
// group what they enclose into one word ('' is an empty one); nothing else is special, and no
// shell is involved.
std::vector<std::string> words(std::string_view text);

}  // namespace skyhop::test
