#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "data/TextItemReader.h"
#include "data/TextItemWriter.h"
#include "support/ScratchDirectory.h"

namespace skyhop {
namespace {

struct NumberCase {
    float x;
    const char* bytes;
};

class WriteNumberCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WriteNumberCases, WritesSignDigitsAndBlank) {
    TextItemWriter writer;
    writer.create("unused");
    writer.writeNumber(GetParam().x);
    EXPECT_EQ(writer.bytes(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WriteNumberCases,
    ::testing::Values(NumberCase{39.5f, " 39.5 "}, NumberCase{-77.0f, "-77 "},
                      NumberCase{100.0f, " 100 "}, NumberCase{0.5f, " .5 "},
                      NumberCase{-0.25f, "-.25 "}, NumberCase{0.0125f, " .0125 "},
                      NumberCase{1.234567f, " 1.234567 "}, NumberCase{1e7f, " 1E+07 "},
                      NumberCase{1.2345678e7f, " 1.234568E+07 "}, NumberCase{1e-8f, " 1E-08 "},
                      NumberCase{0.0f, " 0 "}, NumberCase{-0.0f, " 0 "},
                      NumberCase{33.0f / 3.28f, " 10.06098 "}));

std::vector<unsigned char> asBytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(TextItemWriterLines, StationDefaultsLinesAndTheirReadBack) {
    TextItemWriter writer;
    writer.create("unused");
    writer.writeNumber(39.5f);
    writer.nextZone();
    writer.writeNumber(-77.0f);
    writer.nextZone();
    writer.writeNumber(100.0f);
    writer.nextZone();
    writer.writeNumber(20.0f);
    writer.endLine();
    const std::string first = " 39.5" + std::string(9, ' ') + "-77" + std::string(12, ' ') + "100" +
                              std::string(11, ' ') + "20 \r\n";
    ASSERT_EQ(first.size(), 46u + 2u);
    EXPECT_EQ(writer.bytes(), first);

    writer.writeNumber(33.0f / 3.28f);
    writer.writeText(",");
    writer.nextZone();
    writer.writeText("Hor");
    writer.writeText(",");
    writer.nextZone();
    writer.writeNumber(2.15f);
    writer.endLine();
    writer.writeNumber(100.0f);
    writer.writeText(",");
    writer.nextZone();
    writer.writeNumber(3.0f);
    writer.endLine();
    EXPECT_EQ(writer.bytes().substr(first.size()),
              " 10.06098 ,   Hor,           2.15 \r\n"
              " 100 ,         3 \r\n");

    TextItemReader reader;
    reader.openBytes(asBytes(writer.bytes()));
    // 33 / 3.28 keeps its seven written digits
    for (float x : {39.5f, -77.0f, 100.0f, 20.0f, 10.06098f}) EXPECT_EQ(reader.readNumber(), x);
    EXPECT_EQ(reader.readText(), "Hor");
    for (float x : {2.15f, 100.0f, 3.0f}) EXPECT_EQ(reader.readNumber(), x);
    EXPECT_TRUE(reader.atEnd());
}

TEST(TextItemWriterLines, ZoneOnAMultipleOf14WritesAWholeZone) {
    TextItemWriter writer;
    writer.create("unused");
    writer.nextZone();
    EXPECT_EQ(writer.bytes(), std::string(14, ' '));
    writer.nextZone();
    EXPECT_EQ(writer.bytes(), std::string(28, ' '));
    writer.endLine();
    writer.writeText("abc");
    writer.nextZone();
    EXPECT_EQ(writer.bytes(), std::string(28, ' ') + "\r\nabc" + std::string(11, ' '));
}

TEST(TextItemWriterFile, CloseReplacesTheNamedFile) {
    test::ScratchDirectory directory{test::ScratchDirectory::Entered};
    directory.write("SKYHOP.DEF", "an older and much longer file content\r\n");
    TextItemWriter writer;
    writer.create("SKYHOP.DEF");
    writer.writeNumber(1.5f);
    writer.endLine();
    writer.close();
    EXPECT_EQ(directory.read("SKYHOP.DEF"), " 1.5 \r\n");
}

// Every finite float written and read back gives the float nearest to the written decimal,
// which lies within half a unit of the 7th digit (plus half a float step) of the original.
TEST(TextItemWriterRoundTrip, ManyFloatsReadBackToTheirWrittenValue) {
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 FLT_MIN,
                                 -FLT_MIN,
                                 FLT_MAX,
                                 -FLT_MAX,
                                 std::nextafter(0.0f, 1.0f),
                                 FLT_MIN / 3.0f,
                                 1e-8f,
                                 1e-7f,
                                 9999999.0f,
                                 1e7f,
                                 16777217.0f,
                                 8589934592.0f,
                                 0.1f,
                                 1.0f / 3.0f};
    for (int p = -38; p <= 38; ++p) values.push_back(std::pow(10.0f, static_cast<float>(p)));
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> moderate(-1000.0f, 1000.0f);
    for (int i = 0; i < 20000; ++i) {
        const float x = std::bit_cast<float>(bits(random));
        if (std::isfinite(x)) values.push_back(x);
        values.push_back(moderate(random));
    }

    TextItemWriter writer;
    writer.create("unused");
    for (float x : values) {
        writer.writeNumber(x);
        writer.nextZone();
    }
    writer.endLine();
    TextItemReader reader;
    reader.openBytes(asBytes(writer.bytes()));
    for (float x : values) {
        TextItemWriter single;
        single.create("unused");
        single.writeNumber(x);
        const float nearest = std::strtof(single.bytes().c_str(), nullptr);
        const float read = reader.readNumber();
        ASSERT_EQ(read, nearest) << single.bytes();
        ASSERT_LE(std::fabs(read - x), 5.6e-7f * std::fabs(x)) << single.bytes();
        ASSERT_EQ(std::signbit(read), x < 0.0f) << single.bytes();
    }
    EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace skyhop
