#pragma once
// The fixture station as the working directory of a server test, and the command line's answer
// for the same question.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace skyhop::test {

// 06-21-2026 12:00:00 UTC: the moment the in-process tests stand at.
inline constexpr std::time_t kSolstice = 1782043200;

inline std::filesystem::path fixtureStation() {
    return std::filesystem::path(SKYHOP_FIXTURES) / "station";
}

// Runs `skyhop arguments` in the fixture station and returns its standard output.
inline std::string commandOutput(const std::string& arguments) {
    const std::string command = "cd '" + fixtureStation().string() + "' && '" SKYHOP_BINARY "' " +
                                arguments + " </dev/null 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

// The working directory is the fixture station for the test's lifetime.
class InStation : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(fixtureStation());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

}  // namespace skyhop::test
