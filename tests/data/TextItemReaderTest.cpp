#include <gtest/gtest.h>

#include <cfloat>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "ScratchDirectory.h"
#include "data/TextItemReader.h"
#include "surface/FatalError.h"

namespace skyhop {
namespace {

using namespace std::string_literals;

// A float expects readNumber to give it, a string expects readText to give it.
using Read = std::variant<float, std::string>;

struct ReadCase {
    std::string bytes;
    std::vector<Read> reads;
    bool atEndAfter;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
    out << '\"';
    for (unsigned char b : c.bytes) {
        if (b >= 32 && b < 127) {
            out << b;
        } else {
            out << '<' << static_cast<int>(b) << '>';
        }
    }
    return out << '\"';
}

TextItemReader readerOf(const std::string& bytes) {
    TextItemReader reader;
    reader.openBytes(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return reader;
}

class ReadCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCases, GiveTheItemsInOrder) {
    TextItemReader reader = readerOf(GetParam().bytes);
    for (std::size_t i = 0; i < GetParam().reads.size(); ++i) {
        const Read& expected = GetParam().reads[i];
        if (const float* number = std::get_if<float>(&expected)) {
            EXPECT_EQ(reader.readNumber(), *number) << "item " << i;
        } else {
            EXPECT_EQ(reader.readText(), std::get<std::string>(expected)) << "item " << i;
        }
    }
    EXPECT_EQ(reader.atEnd(), GetParam().atEndAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ReadCases,
    ::testing::Values(
        ReadCase{"XY,39.0,77.0,Some Country\r\n", {"XY"s, 39.0f, 77.0f, "Some Country"s}, true},
        ReadCase{"\"Some Place, North\"\r\n", {"Some Place, North"s}, true},
        ReadCase{"Some Place, North\r\n", {"Some Place"s, "North"s}, true},
        ReadCase{"  Hor  ,", {"Hor"s}, true}, ReadCase{"1 2\r\n", {1.0f, 2.0f}, true},
        ReadCase{"1 2\r\n", {"1 2"s}, true}, ReadCase{"12  ,13", {12.0f, 13.0f}, true},
        ReadCase{"1,,2", {1.0f, 0.0f, 2.0f}, true},
        // inside quotes: commas, blanks, CR and LF kept, bytes 0 dropped; blanks then a comma after
        ReadCase{"\"a\r\nb\0c\" , next"s, {"a\r\nbc"s, "next"s}, true},
        ReadCase{"\"ab\"  cd\r\n", {"ab"s, "cd"s}, true},
        ReadCase{"\"open to the end", {"open to the end"s}, true},
        // unquoted: LF and bytes 0 dropped, a quote after the first byte is kept
        ReadCase{"a\0b\nc ,d\"e\""s, {"abc"s, "d\"e\""s}, true},
        // tabs are not blanks
        ReadCase{"\tx,\t5", {"\tx"s, 0.0f}, true}));

INSTANTIATE_TEST_SUITE_P(Numbers, ReadCases,
                         ::testing::Values(
                             // the longest numeric prefix of the item, or 0
                             ReadCase{"abc,12abc,1.5E+2,-2D-1,+.5E1x,7.,1E,3E+",
                                      {0.0f, 12.0f, 150.0f, -0.2f, 5.0f, 7.0f, 1.0f, 3.0f},
                                      true},
                             // exponent letters are capitals only
                             ReadCase{"12e3,4d1", {12.0f, 4.0f}, true},
                             ReadCase{"-,.,+.", {0.0f, 0.0f, 0.0f}, true},
                             ReadCase{"33.0D-0 1.0000001", {33.0f, 1.0000001f}, true},
                             // an overflowing prefix stays finite
                             ReadCase{"1E39,-1E39,1E-50", {FLT_MAX, -FLT_MAX, 0.0f}, true},
                             // the item runs to a blank, comma or CR: a lone LF belongs to it
                             ReadCase{"1\n2,3", {1.0f, 3.0f}, true}));

INSTANTIATE_TEST_SUITE_P(
    LineEnds, ReadCases,
    ::testing::Values(ReadCase{"\r\n", {""s}, true}, ReadCase{"\r\n", {0.0f}, true},
                      ReadCase{"1\r2\r", {1.0f, 2.0f}, true},
                      ReadCase{"1\r\n\nX", {1.0f, "X"s}, true}, ReadCase{"A,B", {"A"s, "B"s}, true},
                      ReadCase{"7", {7.0f}, true},
                      // atEnd looks only at the next byte: a blank line behind the record is data
                      ReadCase{"1\r\n\r\n", {1.0f}, false}, ReadCase{"1\r\n ", {1.0f}, false},
                      // byte 26 ends the data
                      ReadCase{"1\r\n\x1a"
                               "2\r\n",
                               {1.0f},
                               true},
                      ReadCase{"ab\x1a"
                               "cd",
                               {"ab"s},
                               true}));

TEST(TextItemReaderEnd, ReadWithNoDataLeftIsFatal) {
    for (const std::string& bytes : {""s, "   "s,
                                     "\x1a"
                                     "5"s}) {
        TextItemReader reader = readerOf(bytes);
        EXPECT_THROW(
            {
                try {
                    reader.readNumber();
                } catch (const FatalError& e) {
                    EXPECT_STREQ(e.what(), kInputPastEnd);
                    throw;
                }
            },
            FatalError);
        EXPECT_THROW(reader.readText(), FatalError);
    }
    TextItemReader reader = readerOf("1\r\n");
    reader.readNumber();
    EXPECT_THROW(reader.readText(), FatalError);
}

TEST(TextItemReaderFile, ReadsTheNamedFileUpToByte26) {
    test::ScratchDirectory directory;
    directory.copyFixture("textitems/station_lines.txt", "SKYHOP.DEF");
    TextItemReader reader;
    reader.open("SKYHOP.DEF");
    for (float expected : {39.5f, -77.0f, 100.0f, 20.0f, 10.06098f}) {
        EXPECT_EQ(reader.readNumber(), expected);
    }
    EXPECT_EQ(reader.readText(), "Hor");
    EXPECT_EQ(reader.readNumber(), 2.15f);
    EXPECT_EQ(reader.readNumber(), 100.0f);
    EXPECT_EQ(reader.readNumber(), 3.0f);
    EXPECT_TRUE(reader.atEnd());
    reader.close();
}

TEST(TextItemReaderFile, MissingFileIsFatal) {
    test::ScratchDirectory directory;
    TextItemReader reader;
    try {
        reader.open("SKYHOP.ATL");
        FAIL() << "no error";
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), kFileNotFound);
    }
}

}  // namespace
}  // namespace skyhop
