#pragma once
// Reading a whole input file safely: only a regular file is read (a device such as /dev/zero, a
// FIFO or a directory is refused without waiting on it), and never more than a bound, so that a
// wrong file cannot make the program wait or grow without end.

#include <cstddef>
#include <string>
#include <vector>

namespace skyhop {

inline constexpr const char* kNotRegularFile = "Not a regular file";
inline constexpr const char* kFileTooLarge = "File too large";

// The bytes of the named file. FatalError with the file named in its second line: "File not
// found" when it does not exist, kNotRegularFile, kFileTooLarge beyond maxBytes, else the file
// layer's report ("Permission denied", ...).
std::vector<unsigned char> readRegularFile(const std::string& fileName, std::size_t maxBytes);

}  // namespace skyhop
