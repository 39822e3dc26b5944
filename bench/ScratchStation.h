#pragma once
// A scratch working directory with copies of the shipped station files. The process works in it
// while the object lives; the directory is removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace skyhop::bench {

inline const std::filesystem::path kStationDir = SKYHOP_STATION;

class ScratchStation {
public:
    explicit ScratchStation(std::initializer_list<const char*> files = {"SKYHOP.ATL", "SKYHOP.DEF",
                                                                        "WORLDMAP.DAT"})
        : previous_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "skyhop-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        for (const char* name : files) {
            std::filesystem::copy_file(kStationDir / name, dir_ / name);
        }
        std::filesystem::current_path(dir_);
    }
    ~ScratchStation() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }
    ScratchStation(const ScratchStation&) = delete;
    ScratchStation& operator=(const ScratchStation&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

}  // namespace skyhop::bench
