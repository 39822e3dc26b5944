#pragma once
// The one way the program ends on a failure: thrown from wherever the failure is found,
// caught once in main, which prints what() as a one-line report and exits with status 1.

#include <stdexcept>
#include <string>

namespace skyhop {

class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& report) : std::runtime_error(report) {}
};

// The program's orderly end (F9, the script used up, the window closed): unwinds to main,
// which exits with the given status.
struct ProgramEnd {
    int status = 0;
};

inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kInputPastEnd = "Input past end of file";

}  // namespace skyhop
