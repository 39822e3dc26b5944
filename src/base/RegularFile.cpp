#include "base/RegularFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "base/FatalError.h"
#include "base/FileFailure.h"
#include "base/ReadableFile.h"

namespace skyhop {

namespace {

// The bytes into a vector of bytes or a string.
template <class Bytes>
std::optional<FatalError> readInto(const std::string& fileName, std::size_t maxBytes,
                                   Bytes& bytes) {
    ReadableFile file;
    if (std::optional<FatalError> failure = file.open(fileName, maxBytes)) return failure;

    // The size may change while the file is read: read up to one byte past the bound.
    Bytes read;
    read.resize(file.sizeBytes() + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == read.size()) {
            if (used > maxBytes) return ReadableFile::tooLarge(fileName, maxBytes);
            read.resize(std::min(maxBytes + 1, used * 2 + 4096));
        }
        const ssize_t count = ::read(file.descriptor(), read.data() + used, read.size() - used);
        if (count < 0) {
            if (errno == EINTR) continue;
            return readError(errno, fileName);
        }
        if (count == 0) break;
        used += static_cast<std::size_t>(count);
    }
    if (used > maxBytes) return ReadableFile::tooLarge(fileName, maxBytes);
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
