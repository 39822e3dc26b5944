#pragma once
// Reading a whole input file safely: only a regular file is read (a device such as /dev/zero, a
// FIFO or a directory is refused without waiting on it), and never more than a bound, so that a
// wrong file cannot make the program wait or grow without end.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/FatalError.h"
#include "base/ReadableFile.h"

namespace skyhop {

// The bytes of the named file. FatalError with the file named in its second line: "File not
// found" when it does not exist, kNotRegularFile, kFileTooLarge beyond maxBytes, else the file
// layer's report ("Permission denied", ...).
std::vector<unsigned char> readRegularFile(const std::string& fileName, std::size_t maxBytes);

// As readRegularFile, the bytes as a string.
std::string readRegularFileText(const std::string& fileName, std::size_t maxBytes);

// As readRegularFile, for a file the caller can do without: the failure is returned instead of
// thrown (empty when the bytes were read).
std::optional<FatalError> readRegularFileInto(const std::string& fileName, std::size_t maxBytes,
                                              std::vector<unsigned char>& bytes);

}  // namespace skyhop
