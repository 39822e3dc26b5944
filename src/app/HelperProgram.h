#pragma once
// The programs that skyhop hands over to: the window (skyhop-window) and the web service
// (skyhop-serve) are programs of their own, so that only they load the window's and the HTTP
// server's libraries and every other command starts at once. They live in lib/skyhop, off the
// PATH; skyhop stays the one command.

#include <filesystem>
#include <optional>
#include <string>

namespace skyhop {

inline constexpr const char* kWindowProgramName = "skyhop-window";
inline constexpr const char* kServeProgramName = "skyhop-serve";

// Where a helper program is looked for, in order: an installed or unpacked program
// (bin/../lib/skyhop), then beside the executable (the build tree).
std::optional<std::filesystem::path> findHelperProgram(const std::filesystem::path& executable,
                                                       const std::string& name);

// Replaces this process by the helper program with the same arguments; returns the exit status
// to end with only when it cannot (the reason printed).
int runHelperProgram(const std::filesystem::path& executable, const std::string& name, char** argv);

// The window, or the reason why there is none: runHelperProgram for skyhop-window.
int openWindow(const std::filesystem::path& executable, char** argv);

}  // namespace skyhop
