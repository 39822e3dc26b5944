#pragma once
// Opening the window: the command-line program hands over to the window program, which alone
// links the window's libraries.

#include <filesystem>
#include <optional>

namespace skyhop {

inline constexpr const char* kWindowProgramName = "skyhop-window";

// Where the window program is looked for, in order: an installed or unpacked program
// (bin/../lib/skyhop), then beside the executable (the build tree).
std::optional<std::filesystem::path> findWindowProgram(const std::filesystem::path& executable);

// Replaces this process by the window program with the same arguments; returns the exit status
// to end with only when it cannot (the reason printed).
int openWindow(const std::filesystem::path& executable, char** argv);

}  // namespace skyhop
