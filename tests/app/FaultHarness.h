#pragma once
// The fault tests' station files, and station directories on a small memory file system. The
// faults on a run (a file size limit, a kill, a tracer in front, a time bound) are RunOptions.

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ScratchDirectory.h"

namespace skyhop::test {

// The shipped station files when they are there, else the small test station.
inline std::filesystem::path stationSourceDirectory() {
    const std::filesystem::path shipped = shippedStationPath();
    for (const char* name : kStationFiles) {
        if (!std::filesystem::exists(shipped / name)) return fixturePath("station");
    }
    return shipped;
}

// Copies the three station files that a first start needs into dir.
inline void copyStationFiles(const std::filesystem::path& dir) {
    for (const char* name : kStationFiles) {
        std::filesystem::copy_file(stationSourceDirectory() / name, dir / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// A memory file system of a given size mounted on a directory for the lifetime of the object
// (root only; mounted() is false where mounting is not allowed).
class SmallDisk {
public:
    // inodes > 0 limits the number of files (the directory itself counts as one).
    SmallDisk(const std::filesystem::path& dir, std::size_t sizeBytes, int inodes = 0) : dir_(dir) {
        if (geteuid() != 0) return;
        std::string options = "size=" + std::to_string(sizeBytes) + ",mode=0755";
        if (inodes > 0) options += ",nr_inodes=" + std::to_string(inodes);
        mounted_ = mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
        return mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills the file system with a filler file, then gives back about leaveBytes.
    void fill(std::size_t leaveBytes) const {
        const std::filesystem::path filler = dir_ / "filler";
        {
            std::ofstream out(filler, std::ios::binary);
            const std::string block(4096, 'f');
            while (out.write(block.data(), block.size())) out.flush();
        }
        const auto used = std::filesystem::file_size(filler);
        std::filesystem::resize_file(filler, used > leaveBytes ? used - leaveBytes : 0);
    }
    void removeFiller() const { std::filesystem::remove(dir_ / "filler"); }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

}  // namespace skyhop::test
