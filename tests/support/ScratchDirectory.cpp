#include "support/ScratchDirectory.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "support/TestPaths.h"

namespace skyhop::test {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory(Mode mode) {
    // Memory keeps the many small writes of a fuzz run off the disk.
    const fs::path base = mode == EnteredInMemory && fs::is_directory("/dev/shm")
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    std::string pattern = (base / "skyhop-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed: " + pattern);
    path_ = pattern;
    if (mode != Apart) {
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    if (!previous_.empty()) fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void ScratchDirectory::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchDirectory::read(std::string_view name) const {
    return readBytes(path_ / name);
}

bool ScratchDirectory::has(std::string_view name) const {
    return fs::exists(path_ / name);
}

void ScratchDirectory::remove(std::string_view name) const {
    fs::remove(path_ / name);
}

void ScratchDirectory::copyFixture(std::string_view fixture, std::string_view name) const {
    fs::copy_file(fixturePath(fixture), path_ / name, fs::copy_options::overwrite_existing);
}

void ScratchDirectory::copyFixtureFolder(std::string_view folder) const {
    for (const auto& entry : fs::directory_iterator(fixturePath(folder))) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), path_ / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
}

void ScratchDirectory::copyShippedStation(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        fs::copy_file(shippedStationPath() / name, path_ / name,
                      fs::copy_options::overwrite_existing);
    }
}

ProgramRun ScratchDirectory::run(const std::vector<std::string>& arguments,
                                 RunOptions options) const {
    options.directory = path_;
    return runProgram(arguments, options);
}

}  // namespace skyhop::test
