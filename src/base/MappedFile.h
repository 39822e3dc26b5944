#pragma once
// A whole input file seen in place, for the large data files that are read once and parsed:
// opened and bounded as readRegularFile opens them, the bytes then mapped read-only from the
// file cache. Reading would copy them into fresh memory, and each fresh page costs the process
// a fault; the mapping takes the pages that the cache already holds. A file that reports no
// size (as /proc's do) or cannot be mapped is read into memory instead.
//
// A file cut shorter while it is mapped takes its lost pages with it, and touching one ends the
// process: keep a mapping only while its bytes are parsed, never for the life of a process.

#include <cstddef>
#include <string>
#include <string_view>

namespace skyhop {

class MappedFile {
public:
    // The named file, with readRegularFile's FatalErrors.
    MappedFile(const std::string& fileName, std::size_t maxBytes);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile(MappedFile&&) = delete;
    MappedFile& operator=(MappedFile&&) = delete;
    ~MappedFile();

    std::string_view text() const { return text_; }

private:
    void* mapped_ = nullptr;
    std::size_t mappedBytes_ = 0;
    std::string read_;  // the bytes when they were read instead
    std::string_view text_;
};

}  // namespace skyhop
