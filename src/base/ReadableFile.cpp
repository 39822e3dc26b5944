#include "base/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/FileFailure.h"

namespace skyhop {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

ReadableFile::~ReadableFile() {
    if (fd_ >= 0) ::close(fd_);
}

FatalError ReadableFile::tooLarge(const std::string& fileName, std::size_t maxBytes) {
    return FatalError(kFileTooLarge,
                      fileDetail(fileName, "more than " + std::to_string(maxBytes) + " bytes"));
}

std::optional<FatalError> ReadableFile::open(const std::string& fileName, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO without a writer does not wait; fstat then tells what
    // was opened, with no window for the name to change in between.
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) return readError(errno, fileName);
    struct stat status;
    if (::fstat(fd_, &status) != 0) return readError(errno, fileName);
    if (!S_ISREG(status.st_mode)) {
        return FatalError(kNotRegularFile,
                          fileDetail(fileName, std::string("is ") + kindOf(status.st_mode)));
    }
    if (static_cast<unsigned long long>(status.st_size) > maxBytes)
        return tooLarge(fileName, maxBytes);
    sizeBytes_ = static_cast<std::size_t>(status.st_size);
    return std::nullopt;
}

}  // namespace skyhop
