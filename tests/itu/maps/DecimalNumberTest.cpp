#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "StationFiles.h"
#include "itu/maps/DecimalNumber.h"

namespace skyhop::itu {
namespace {

// readDecimal must give from_chars's answer to the bit (the nearest double) and accept exactly
// the tokens from_chars reads whole.
void expectAsFromChars(std::string_view token) {
    double expected = 0;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, expected);
    const bool whole = ec == std::errc() && ptr == end;
    double value = 0;
    ASSERT_EQ(readDecimal(token, value), whole) << token;
    if (whole) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
            << token;
    }
}

TEST(DecimalNumber, ReadsAsFromCharsToTheBit) {
    for (const char* token : {"0",
                              "-0",
                              "0.0",
                              "-0.000",
                              "0.67",
                              "1.31",
                              "0.52396593E+01",
                              "-0.12000000E-01",
                              "0.93325400",
                              "5",
                              "11",
                              "0.1",
                              "0.3",
                              "2.675",
                              "9007199254740993",
                              "123456789012345",
                              "1234567890123456",
                              "0.1234567890123456789",
                              "1e22",
                              "1e23",
                              "1e-22",
                              "4.9e-324",
                              "1.7976931348623157e308",
                              "1e309",
                              "1e-400",
                              "1.",
                              ".5",
                              "-.5",
                              "1e",
                              "1e+",
                              "e5",
                              ".",
                              "-",
                              "",
                              "+1",
                              "1.5x",
                              "0x1p3",
                              "inf",
                              "-nan",
                              "1E0001",
                              "00000000000000000012.5",
                              "1.000000000000000000001"}) {
        expectAsFromChars(token);
    }
}

TEST(DecimalNumber, ReadsEveryNumberOfTheShippedFilesAsFromChars) {
    for (const std::string name :
         {"COEFF01W.txt", "COEFF06W.txt", "COEFF12W.txt", "P1239-decile-factors.txt"}) {
        const std::string text = test::readStationFile(name);
        ASSERT_FALSE(text.empty()) << name;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find_first_of(" \t\r\n", at);
            const std::string_view token =
                std::string_view(text).substr(at, end == std::string::npos ? end : end - at);
            if (!token.empty() && (token[0] == '-' || (token[0] >= '0' && token[0] <= '9')))
                expectAsFromChars(token);
            at = end == std::string::npos ? text.size() : end + 1;
        }
    }
}

TEST(DecimalNumber, ReadsRandomDecimalsAsFromChars) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t digits = random() % 10'000'000'000'000'000ULL;
        const int point = static_cast<int>(random() % 18);
        std::string token = std::to_string(digits);
        if (point < static_cast<int>(token.size()))
            token.insert(token.size() - static_cast<std::size_t>(point), ".");
        if (random() % 2) token += "E" + std::to_string(static_cast<int>(random() % 61) - 30);
        if (random() % 2) token.insert(0, "-");
        expectAsFromChars(token);
    }
}

}  // namespace
}  // namespace skyhop::itu
