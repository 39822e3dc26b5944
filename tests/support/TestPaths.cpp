#include "support/TestPaths.h"

#include <fstream>
#include <iterator>

namespace skyhop::test {

std::filesystem::path fixturePath(std::string_view relative) {
    return std::filesystem::path(SKYHOP_FIXTURES) / relative;
}

std::filesystem::path shippedStationPath() {
    return SKYHOP_STATION;
}

std::filesystem::path programPath() {
    return SKYHOP_BINARY;
}

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string fixtureBytes(std::string_view relative) {
    return readBytes(fixturePath(relative));
}

}  // namespace skyhop::test
