#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScratchDirectory.h"
#include "data/MapImage.h"
#include "surface/FatalError.h"

namespace skyhop {
namespace {

class MapImageTest : public ::testing::Test {
protected:
    static void fillPattern(MapImage& image, int seed) {
        for (std::size_t i = 0; i < image.bytes.size(); ++i) {
            image.bytes[i] = static_cast<std::uint8_t>((i * 7 + seed) % 251);
        }
    }
    test::ScratchDirectory dir;
};

TEST_F(MapImageTest, SavedFileHasHeaderAndFirst65000Bytes) {
    dir.writeFile(kMapImageFileName, std::string(100000, 'x'));  // an older, longer file
    MapImage image;
    fillPattern(image, 3);
    saveMapImage(image);
    const std::string bytes = dir.readFile(kMapImageFileName);
    ASSERT_EQ(bytes.size(), 65007u);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 253);
    EXPECT_EQ(bytes.substr(1, 4), std::string(4, '\0'));  // location words
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[5]) | static_cast<std::uint8_t>(bytes[6]) << 8,
              65000);
    EXPECT_TRUE(
        std::equal(bytes.begin() + 7, bytes.end(), image.bytes.begin(),
                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
}

TEST_F(MapImageTest, LoadGivesBackWhatWasSaved) {
    MapImage saved;
    fillPattern(saved, 1);
    saveMapImage(saved);
    MapImage loaded;
    std::fill(loaded.bytes.begin(), loaded.bytes.end(), 0xAA);
    loadMapImage(loaded);
    EXPECT_TRUE(
        std::equal(loaded.bytes.begin(), loaded.bytes.begin() + 65000, saved.bytes.begin()));
    // The two bytes behind the saved part are not in the file and keep their contents.
    EXPECT_EQ(loaded.bytes[65000], 0xAA);
    EXPECT_EQ(loaded.bytes[65001], 0xAA);
}

TEST_F(MapImageTest, MissingFileEndsTheProgram) {
    MapImage image;
    try {
        loadMapImage(image);
        FAIL() << "no error";
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

struct LengthCase {
    const char* name;
    std::size_t fileBytes;  // whole file, header included
    int lengthField;
    std::size_t loaded;  // bytes of the buffer that change
};

class MapImageLengthTest : public MapImageTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(MapImageLengthTest, LoadsOnlyWhatTheFileAndTheBufferHold) {
    const LengthCase& c = GetParam();
    std::string file = {
        char(253), 0, 0, 0, 0, char(c.lengthField & 0xFF), char(c.lengthField >> 8)};
    file.resize(std::max<std::size_t>(c.fileBytes, 7), char(0x55));
    file.resize(c.fileBytes);
    dir.writeFile(kMapImageFileName, file);
    MapImage image;
    std::fill(image.bytes.begin(), image.bytes.end(), 0xAA);
    loadMapImage(image);
    const auto changed = std::find(image.bytes.begin(), image.bytes.end(), 0xAA);
    EXPECT_EQ(static_cast<std::size_t>(changed - image.bytes.begin()), c.loaded);
    EXPECT_TRUE(std::all_of(changed, image.bytes.end(), [](std::uint8_t b) { return b == 0xAA; }));
}

INSTANTIATE_TEST_SUITE_P(
    Files, MapImageLengthTest,
    ::testing::Values(LengthCase{"Exact", 7 + 65000, 65000, 65000},
                      LengthCase{"LengthBelowFile", 7 + 200, 100, 100},
                      LengthCase{"FileShorterThanLength", 7 + 40, 100, 40},
                      LengthCase{"LengthBeyondBuffer", 7 + 65535, 65535, 65002},
                      LengthCase{"ZeroLength", 7 + 10, 0, 0}, LengthCase{"HeaderOnly", 7, 65000, 0},
                      LengthCase{"ShortHeader", 3, 0, 0}, LengthCase{"EmptyFile", 0, 0, 0}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace skyhop
