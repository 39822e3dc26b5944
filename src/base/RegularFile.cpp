#include "base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "base/FatalError.h"
#include "base/FileFailure.h"

namespace skyhop {

namespace {

// Closes the descriptor when the read ends, however it ends.
struct Descriptor {
    int fd;
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// The bytes into a vector of bytes or a string.
template <class Bytes>
std::optional<FatalError> readInto(const std::string& fileName, std::size_t maxBytes,
                                   Bytes& bytes) {
    // Non-blocking, so that opening a FIFO without a writer does not wait; fstat then tells what
    // was opened, with no window for the name to change in between.
    const Descriptor file{::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return readError(errno, fileName);
    struct stat status;
    if (::fstat(file.fd, &status) != 0) return readError(errno, fileName);
    if (!S_ISREG(status.st_mode)) {
        return FatalError(kNotRegularFile,
                          fileDetail(fileName, std::string("is ") + kindOf(status.st_mode)));
    }
    const FatalError tooLarge(
        kFileTooLarge, fileDetail(fileName, "more than " + std::to_string(maxBytes) + " bytes"));
    if (static_cast<unsigned long long>(status.st_size) > maxBytes) return tooLarge;

    // The size may change while the file is read: read up to one byte past the bound.
    Bytes read;
    read.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == read.size()) {
            if (used > maxBytes) return tooLarge;
            read.resize(std::min(maxBytes + 1, used * 2 + 4096));
        }
        const ssize_t count = ::read(file.fd, read.data() + used, read.size() - used);
        if (count < 0) {
            if (errno == EINTR) continue;
            return readError(errno, fileName);
        }
        if (count == 0) break;
        used += static_cast<std::size_t>(count);
    }
    if (used > maxBytes) return tooLarge;
    read.resize(used);
    bytes = std::move(read);
    return std::nullopt;
}

}  // namespace

std::optional<FatalError> readRegularFileInto(const std::string& fileName, std::size_t maxBytes,
                                              std::vector<unsigned char>& bytes) {
    return readInto(fileName, maxBytes, bytes);
}

std::vector<unsigned char> readRegularFile(const std::string& fileName, std::size_t maxBytes) {
    std::vector<unsigned char> bytes;
    if (std::optional<FatalError> failure = readRegularFileInto(fileName, maxBytes, bytes)) {
        throw *failure;
    }
    return bytes;
}

std::string readRegularFileText(const std::string& fileName, std::size_t maxBytes) {
    std::string text;
    if (std::optional<FatalError> failure = readInto(fileName, maxBytes, text)) throw *failure;
    return text;
}

}  // namespace skyhop
