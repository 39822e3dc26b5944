#pragma once
// A fresh temporary working directory for one test: created and entered on construction, left
// and removed on destruction. Fixture files are copied into it under the name the program opens.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace skyhop::test {

class ScratchDirectory {
public:
    ScratchDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "skyhop-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // Copies tests/fixtures/<fixture> to <name> in this directory.
    void copyFixture(const std::string& fixture, const std::string& name) const {
        std::filesystem::copy_file(std::filesystem::path(SKYHOP_FIXTURES) / fixture, path_ / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void writeFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string readFile(const std::string& name) const { return readBytes(path_ / name); }

    static std::string readBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string fixtureBytes(const std::string& fixture) {
        return readBytes(std::filesystem::path(SKYHOP_FIXTURES) / fixture);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace skyhop::test
