#pragma once
// A file opened for reading as every bounded reader opens it: only a regular file (a device such
// as /dev/zero, a FIFO or a directory is refused without waiting on it) of at most a bound.

#include <cstddef>
#include <optional>
#include <string>

#include "base/FatalError.h"

namespace skyhop {

inline constexpr const char* kNotRegularFile = "Not a regular file";
inline constexpr const char* kFileTooLarge = "File too large";

class ReadableFile {
public:
    ReadableFile() = default;
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;
    ReadableFile(ReadableFile&&) = delete;
    ReadableFile& operator=(ReadableFile&&) = delete;
    ~ReadableFile();

    // Opens the named file into this object. The failure, with the file named in its second
    // line: "File not found" when it does not exist, kNotRegularFile, tooLarge() beyond maxBytes,
    // else the file layer's report ("Permission denied", ...).
    std::optional<FatalError> open(const std::string& fileName, std::size_t maxBytes);

    int descriptor() const { return fd_; }
    // The size the file had when it was opened; a file may still grow or shrink after.
    std::size_t sizeBytes() const { return sizeBytes_; }
    // The report for a file found beyond maxBytes, also while it is read.
    static FatalError tooLarge(const std::string& fileName, std::size_t maxBytes);

private:
    int fd_ = -1;
    std::size_t sizeBytes_ = 0;
};

}  // namespace skyhop
