#pragma once
// A fresh temporary directory for one test, benchmark or fuzz input, removed with everything in
// it on destruction. Entered, it is the working directory for its lifetime (the readers open
// fixed file names there); apart, the program is run in it. It is filled from the fixtures or
// from the shipped station files.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TestPaths.h"

namespace skyhop::test {

// The three station files a first start needs.
inline constexpr std::initializer_list<const char*> kStationFiles = {"SKYHOP.ATL", "SKYHOP.DEF",
                                                                     "WORLDMAP.DAT"};

class ScratchDirectory {
public:
    enum Mode {
        Apart,            // the working directory stays where it is
        Entered,          // the working directory until destruction
        EnteredInMemory,  // the same, on /dev/shm when there is one (the fuzz targets)
    };
    explicit ScratchDirectory(Mode mode = Apart);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;
    bool has(std::string_view name) const;
    void remove(std::string_view name) const;

    // Copies tests/fixtures/<fixture> to <name> here.
    void copyFixture(std::string_view fixture, std::string_view name) const;
    // Copies every file of the fixture folder tests/fixtures/<folder> here.
    void copyFixtureFolder(std::string_view folder) const;
    // Copies these files of the shipped station/ here.
    void copyShippedStation(std::initializer_list<const char*> names = kStationFiles) const;

    // Runs the built program here (options.directory is this directory).
    ProgramRun run(const std::vector<std::string>& arguments, RunOptions options = {}) const;
    // A braced list of arguments: {"--script", "session.txt"} is two arguments (this overload
    // wins over building one string_view from the two pointers).
    ProgramRun run(std::initializer_list<std::string> arguments, RunOptions options = {}) const {
        return run(std::vector<std::string>(arguments), std::move(options));
    }
    // The arguments written as one line of blank-separated words (see words(); no quoting, no
    // shell): "predict --to 51.5,0".
    ProgramRun run(std::string_view arguments, RunOptions options = {}) const {
        return run(words(arguments), std::move(options));
    }

private:
    std::filesystem::path previous_;  // the working directory before, when entered
    std::filesystem::path path_;
};

}  // namespace skyhop::test
