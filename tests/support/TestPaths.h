#pragma once
// Where the tests find their inputs: the fixtures, the shipped station files and the built
// program. The paths are fixed when the build is configured.

#include <filesystem>
#include <string>
#include <string_view>

namespace skyhop::test {

// tests/fixtures/<relative>.
std::filesystem::path fixturePath(std::string_view relative);
// station/, the files the program ships with.
std::filesystem::path shippedStationPath();
// The built skyhop program.
std::filesystem::path programPath();

// The whole file; empty when it cannot be read.
std::string readBytes(const std::filesystem::path& path);
std::string fixtureBytes(std::string_view relative);

}  // namespace skyhop::test
