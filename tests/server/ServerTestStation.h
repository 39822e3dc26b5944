#pragma once
// The fixture station as the working directory of a server test, and the command line's answer
// for the same question.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace skyhop::test {

// 06-21-2026 12:00:00 UTC: the moment the in-process tests stand at.
inline constexpr std::time_t kSolstice = 1782043200;

inline std::filesystem::path fixtureStation() {
    return std::filesystem::path(SKYHOP_FIXTURES) / "station";
}

// Runs `skyhop arguments` in the station (the fixture's by default) and returns its standard
// output.
inline std::string commandOutput(const std::string& arguments,
                                 const std::filesystem::path& station = fixtureStation()) {
    return runProgram(words(arguments), {.directory = station}).out;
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
