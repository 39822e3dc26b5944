#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "StationFiles.h"
#include "itu/maps/CoefficientFile.h"

namespace skyhop::itu {
namespace {

constexpr const char* kSmall =
    "month =  3 ITU Ionospheric coefficients\n"
    "ia(3)\n"
    "               1               2               3\n"
    "xa(2,3,2)\n"
    "  0.10000000E+01 -0.20000000E+01  0.30000000E+01  0.40000000E+01  0.50000000E+01\n"
    "  0.60000000E+01  0.70000000E+01  0.80000000E+01  0.90000000E+01  0.10000000E+02\n"
    "  0.11000000E+02 -0.12000000E-01\n";

TEST(CoefficientFile, ReadsBlocksFirstIndexFastest) {
    const CoefficientFileResult result = parseCoefficientFile(kSmall);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.file.month(), 3);
    ASSERT_EQ(result.file.blocks().size(), 2u);
    const CoefficientBlock* xa = result.file.find("xa");
    ASSERT_NE(xa, nullptr);
    EXPECT_TRUE(xa->hasShape({2, 3, 2}));
    EXPECT_FALSE(xa->hasShape({2, 3}));
    EXPECT_DOUBLE_EQ((*xa)(0, 0, 0), 1.0);
    EXPECT_DOUBLE_EQ((*xa)(1, 0, 0), -2.0);
    EXPECT_DOUBLE_EQ((*xa)(0, 1, 0), 3.0);
    EXPECT_DOUBLE_EQ((*xa)(1, 2, 0), 6.0);
    EXPECT_DOUBLE_EQ((*xa)(0, 0, 1), 7.0);
    EXPECT_DOUBLE_EQ((*xa)(1, 2, 1), -0.012);
    EXPECT_DOUBLE_EQ((*result.file.find("ia"))(2), 3.0);
    EXPECT_EQ(result.file.find("xb"), nullptr);
}

TEST(CoefficientFile, AcceptsCrLfBlankLinesAndEndOfFileMark) {
    const CoefficientFileResult result =
        parseCoefficientFile("month = 12\r\n\r\nb(2,1)\r\n 1.5\r\n\r\n 2.5\r\n\x1a");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.file.month(), 12);
    EXPECT_DOUBLE_EQ((*result.file.find("b"))(1, 0), 2.5);
}

struct DamagedCase {
    const char* what;
    std::string text;
    std::size_t line;
    const char* says;  // a part of the message
};

// A title and `count` one-value blocks b0, b1, …
std::string manyBlocks(int count) {
    std::string text = "month = 1\n";
    for (int i = 0; i < count; ++i) text += "b" + std::to_string(i) + "(1)\n 1\n";
    return text;
}

class DamagedCoefficientFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedCoefficientFile, NamesTheLine) {
    const DamagedCase& c = GetParam();
    const CoefficientFileResult result = parseCoefficientFile(c.text);
    EXPECT_FALSE(result.ok()) << c.what;
    EXPECT_EQ(result.errorLine, c.line) << c.what << ": " << result.error;
    EXPECT_NE(result.error.find("line " + std::to_string(c.line) + ": "), std::string::npos)
        << result.error;
    EXPECT_NE(result.error.find(c.says), std::string::npos) << c.what << ": " << result.error;
    EXPECT_TRUE(result.file.blocks().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCoefficientFile,
    testing::Values(
        DamagedCase{"empty", "", 1, "empty"}, DamagedCase{"no title", "a(1)\n 1.0\n", 1, "title"},
        DamagedCase{"month 13", "month = 13\na(1)\n 1\n", 1, "1 … 12"},
        DamagedCase{"title only", "month = 1\n", 1, "no block"},
        DamagedCase{"header without dims", "month = 1\na\n 1\n", 2, "block header"},
        DamagedCase{"header unclosed", "month = 1\na(1\n 1\n", 2, "block header"},
        DamagedCase{"zero dimension", "month = 1\na(0)\n", 2, "bad dimension"},
        DamagedCase{"empty dimension", "month = 1\na(2,)\n", 2, "bad dimension"},
        DamagedCase{"five dimensions", "month = 1\na(1,1,1,1,1)\n 1\n", 2, "too large"},
        DamagedCase{"absurd block", "month = 1\na(1000,1000)\n", 2, "too large"},
        DamagedCase{"absurd dimension", "month = 1\na(99999999999999999999)\n", 2, "bad dimension"},
        DamagedCase{"bad number", "month = 1\na(3)\n 1.0 0.5X3E+01 2\n", 3, "bad number"},
        DamagedCase{"not finite", "month = 1\na(2)\n 1.0 inf\n", 3, "bad number"},
        DamagedCase{"values first", "month = 1\n 1.0\n", 2, "before the first"},
        DamagedCase{"too many values", "month = 1\na(2)\n 1 2\n 3\n", 4, "more than its 2"},
        DamagedCase{"too few, next block", "month = 1\na(3)\n 1 2\nb(1)\n 1\n", 4,
                    "ends after 2 of 3"},
        DamagedCase{"truncated", "month = 1\na(1)\n 1\nb(2,2)\n 1 2\n 3", 6, "ends after 3 of 4"},
        DamagedCase{"mark inside", "month = 1\na(2)\n 1\x1a\n 2\n", 3, "bad number"},
        DamagedCase{"name twice", "month = 1\na(1)\n 1\na(1)\n 2\n", 4, "twice"},
        DamagedCase{"too many blocks", manyBlocks(1001), 2 + 2 * 1000, "more than 1000 blocks"}));

// The index checks the title and headers at once and a block's values when the block is read:
// damage in a block the reader does not ask for stays unread, and the block that holds it is
// reported, at the line and in the words of the whole parse, as soon as it is read.
struct DamagedBlockCase {
    const char* what;
    std::string text;  // block a sound, block b damaged
    std::size_t line;
};

class DamagedBlockRead : public testing::TestWithParam<DamagedBlockCase> {};

TEST_P(DamagedBlockRead, IsReportedWhenTheBlockIsRead) {
    const DamagedBlockCase& c = GetParam();
    const CoefficientFileIndexResult indexed = CoefficientFileIndex::index(c.text);
    ASSERT_TRUE(indexed.ok()) << c.what << ": " << indexed.error;
    const std::array<std::string_view, 1> a{"a"}, b{"b"};
    const CoefficientFileResult sound = indexed.index.read(a);
    ASSERT_TRUE(sound.ok()) << c.what << ": " << sound.error;
    ASSERT_EQ(sound.file.blocks().size(), 1u);
    EXPECT_DOUBLE_EQ((*sound.file.find("a"))(1), 2.0);
    EXPECT_EQ(sound.file.find("b"), nullptr);

    const CoefficientFileResult whole = parseCoefficientFile(c.text);
    for (const CoefficientFileResult& damaged : {indexed.index.read(b), indexed.index.readAll()}) {
        EXPECT_FALSE(damaged.ok()) << c.what;
        EXPECT_EQ(damaged.errorLine, c.line) << c.what << ": " << damaged.error;
        EXPECT_EQ(damaged.error, whole.error) << c.what;
        EXPECT_TRUE(damaged.file.blocks().empty()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBlockRead,
    testing::Values(
        DamagedBlockCase{"bad number", "month = 1\na(2)\n 1 2\nb(2)\n 1 x\n", 5},
        DamagedBlockCase{"too many", "month = 1\nb(1)\n 1\n\n 2\na(2)\n 1 2\n", 5},
        DamagedBlockCase{"too few before a header", "month = 1\nb(3)\n 1 2\na(2)\n 1 2\n", 4},
        DamagedBlockCase{"truncated at the end", "month = 1\na(2)\n 1 2\nb(3)\n 1\n 2", 6},
        DamagedBlockCase{"truncated, end mark", "month = 1\na(2)\n 1 2\nb(3)\n 1\n\x1a", 5}));

// Every shipped month parses and holds the blocks the engine reads, in their shapes.
TEST(CoefficientFile, ShippedMonthsHoldTheMapsAndNoiseBlocks) {
    for (int month = 1; month <= 12; ++month) {
        const CoefficientFile& file = test::monthFile(month);
        EXPECT_EQ(file.month(), month);
        const struct {
            const char* name;
            std::initializer_list<std::size_t> shape;
        } blocks[] = {{"if2", {10}},        {"xf2", {13, 76, 2}},  {"ifm3", {10}},
                      {"xfm3", {9, 49, 2}}, {"fakp", {29, 16, 6}}, {"fakabp", {2, 6}},
                      {"dud", {5, 12, 5}},  {"fam", {14, 12}}};
        for (const auto& block : blocks) {
            const CoefficientBlock* found = file.find(block.name);
            ASSERT_NE(found, nullptr) << month << " " << block.name;
            EXPECT_TRUE(found->hasShape(block.shape)) << month << " " << block.name;
        }
    }
    // Spot values of January, as the file writes them (lines 4, 6 and 8).
    const CoefficientFile& january = test::monthFile(1);
    EXPECT_DOUBLE_EQ((*january.find("xf2"))(0, 0, 0), 5.2396593);
    EXPECT_DOUBLE_EQ((*january.find("xf2"))(0, 1, 0), 0.93325400);
    EXPECT_DOUBLE_EQ((*january.find("if2"))(9), 6.0);
}

}  // namespace
}  // namespace skyhop::itu
