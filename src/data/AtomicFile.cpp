#include "data/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "surface/FatalError.h"

namespace skyhop {

namespace {

// The file layer's one-line report for errno.
std::string fileErrorReport(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "Disk full";
        case EACCES:
        case EPERM:
        case EROFS:
            return "Permission denied";
        default:
            return std::strerror(error);
    }
}

std::string directoryOf(const std::string& fileName) {
    const std::size_t slash = fileName.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return fileName.substr(0, slash);
}

// Creates a new, empty file beside fileName: fileName + ".tmp-<pid>-<n>", O_EXCL so that an
// existing file is never reused. Returns the descriptor; the name goes to tempName.
int createTemporary(const std::string& fileName, std::string& tempName) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = fileName + ".tmp-" + std::to_string(::getpid()) + "-" +
                   std::to_string(counter.fetch_add(1));
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Flushes the directory entry of the rename; best effort, as some file systems refuse it.
void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void replaceFileAtomically(const std::string& fileName, std::string_view bytes) {
    std::string tempName;
    const int fd = createTemporary(fileName, tempName);
    if (fd < 0) throw FatalError(fileErrorReport(errno));

    // Keep the permission bits of the file being replaced.
    struct stat previous;
    if (::stat(fileName.c_str(), &previous) == 0) ::fchmod(fd, previous.st_mode & 07777);

    const auto fail = [&](int error, bool open) {
        if (open) ::close(fd);
        ::unlink(tempName.c_str());
        throw FatalError(fileErrorReport(error));
    };
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) fail(errno, true);
    if (::close(fd) != 0) fail(errno, false);
    if (::rename(tempName.c_str(), fileName.c_str()) != 0) fail(errno, false);
    syncDirectory(directoryOf(fileName));
}

}  // namespace skyhop
