#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchDirectory.h"
#include "data/AtomicFile.h"
#include "surface/FatalError.h"

namespace skyhop {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> entries(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The report of the FatalError that replaceFileAtomically throws, or "" when it succeeds.
std::string replaceReport(const std::string& fileName, std::string_view bytes) {
    try {
        replaceFileAtomically(fileName, bytes);
    } catch (const FatalError& e) {
        return e.what();
    }
    return "";
}

// A small tmpfs mounted on a directory of the scratch directory (needs root).
class SmallDisk {
public:
    explicit SmallDisk(const std::string& options) {
        fs::create_directory(path_);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount(path_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
        return ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    fs::path path() const { return fs::absolute(path_); }

private:
    std::string path_ = "disk";
    bool mounted_ = false;
};

TEST(ReplaceFileAtomically, CreatesOrReplacesAndLeavesNothingElse) {
    test::ScratchDirectory directory;
    EXPECT_EQ(replaceReport("SKYHOP.DEF", "first\r\n"), "");
    EXPECT_EQ(directory.readFile("SKYHOP.DEF"), "first\r\n");

    ::chmod("SKYHOP.DEF", 0640);
    const std::string big(300000, 'x');  // more than one write may take
    EXPECT_EQ(replaceReport("SKYHOP.DEF", big), "");
    EXPECT_EQ(directory.readFile("SKYHOP.DEF"), big);
    EXPECT_EQ(fs::status("SKYHOP.DEF").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_EQ(replaceReport("SKYHOP.DEF", ""), "");
    EXPECT_EQ(directory.readFile("SKYHOP.DEF"), "");
    EXPECT_EQ(entries("."), std::vector<std::string>{"SKYHOP.DEF"});
}

TEST(ReplaceFileAtomically, MissingDirectoryReportsTheSystemText) {
    test::ScratchDirectory directory;
    EXPECT_EQ(replaceReport("no/such/SKYHOP.DEF", "x"), "No such file or directory");
    EXPECT_TRUE(entries(".").empty());
}

TEST(ReplaceFileAtomically, ReadOnlyDirectoryKeepsThePreviousFile) {
    test::ScratchDirectory directory;
    fs::path target;
    SmallDisk disk("size=64k");
    if (::geteuid() != 0) {
        fs::create_directory("ro");
        target = fs::absolute("ro/SKYHOP.DEF");
        directory.writeFile("ro/SKYHOP.DEF", "previous\r\n");
        ::chmod("ro", 0555);
    } else {
        if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs";
        target = disk.path() / "SKYHOP.DEF";
        directory.writeFile("disk/SKYHOP.DEF", "previous\r\n");
        if (!disk.makeReadOnly()) GTEST_SKIP() << "cannot remount the tmpfs read-only";
    }
    EXPECT_EQ(replaceReport(target.string(), "new contents\r\n"), "Permission denied");
    EXPECT_EQ(test::ScratchDirectory::readBytes(target), "previous\r\n");
    EXPECT_EQ(entries(target.parent_path()), std::vector<std::string>{"SKYHOP.DEF"});
    if (::geteuid() != 0) ::chmod("ro", 0755);
}

TEST(ReplaceFileAtomically, FullDiskKeepsThePreviousFile) {
    test::ScratchDirectory directory;
    SmallDisk disk("size=64k");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs (needs root)";
    const fs::path target = disk.path() / "SKYHOP.DEF";
    directory.writeFile("disk/SKYHOP.DEF", "previous\r\n");
    EXPECT_EQ(replaceReport(target.string(), std::string(1 << 20, 'x')), "Disk full");
    EXPECT_EQ(test::ScratchDirectory::readBytes(target), "previous\r\n");
    EXPECT_EQ(entries(disk.path()), std::vector<std::string>{"SKYHOP.DEF"});
}

// A file size limit cuts the writes short part way through the bytes.
TEST(ReplaceFileAtomically, FailedWriteRemovesTheTemporaryFile) {
    test::ScratchDirectory directory;
    directory.writeFile("SKYHOP.DEF", "previous\r\n");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string report = replaceReport("SKYHOP.DEF", std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(report, "File too large");
    EXPECT_EQ(directory.readFile("SKYHOP.DEF"), "previous\r\n");
    EXPECT_EQ(entries("."), std::vector<std::string>{"SKYHOP.DEF"});
}

}  // namespace
}  // namespace skyhop
