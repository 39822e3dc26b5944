#pragma once
// Where an installed program finds its own files: relative to its location, so that a program
// unpacked or installed under any prefix (<prefix>/bin/skyhop) finds <prefix>/share/skyhop.

#include <filesystem>

namespace skyhop {

// The running program's file (/proc/self/exe); empty when the system does not say.
std::filesystem::path executablePath();

// <prefix>/share/skyhop for the program <prefix>/bin/skyhop, lexically normal; empty for an
// empty path.
std::filesystem::path shareDirectory(const std::filesystem::path& executable);

}  // namespace skyhop
