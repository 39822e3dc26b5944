#include "itu/maps/DecimalNumber.h"

#include <charconv>
#include <cstdint>

namespace skyhop::itu {

namespace {

constexpr int kMaxExactDigits = 15;    // below 2⁵³: the integer is exact
constexpr int kMaxExactExponent = 22;  // 10²² is the largest power of ten a double holds exactly
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool slowPath(std::string_view token, double& value) {
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value, std::chars_format::general);
    return ec == std::errc() && ptr == end;
}

}  // namespace

bool readDecimal(std::string_view token, double& value) {
    // [-] digits [. digits] [(e|E) [+|-] digits], at least one digit before the exponent
    std::size_t i = 0;
    const std::size_t n = token.size();
    const bool negative = i < n && token[i] == '-';
    if (negative) ++i;
    std::uint64_t digits = 0;
    int significant = 0;  // digits counted from the first non-zero one
    int exponent = 0;     // of the last digit read
    bool anyDigit = false;
    for (; i < n && isDigit(token[i]); ++i) {
        anyDigit = true;
        if (significant > 0 || token[i] != '0') {
            digits = digits * 10 + static_cast<std::uint64_t>(token[i] - '0');
            ++significant;
        }
    }
    if (i < n && token[i] == '.') {
        for (++i; i < n && isDigit(token[i]); ++i) {
            anyDigit = true;
            if (significant > 0 || token[i] != '0') {
                digits = digits * 10 + static_cast<std::uint64_t>(token[i] - '0');
                ++significant;
            }
            --exponent;
        }
    }
    if (!anyDigit || significant > kMaxExactDigits) return slowPath(token, value);
    if (i < n && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        const bool minus = i < n && token[i] == '-';
        if (i < n && (token[i] == '-' || token[i] == '+')) ++i;
        int e = 0;
        int eDigits = 0;
        for (; i < n && isDigit(token[i]) && eDigits < 4; ++i, ++eDigits)
            e = e * 10 + (token[i] - '0');
        if (eDigits == 0 || eDigits == 4) return slowPath(token, value);
        exponent += minus ? -e : e;
    }
    if (i != n) return slowPath(token, value);
    const auto whole = static_cast<double>(digits);  // exact: fewer than 16 digits
    if (digits == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (exponent < -kMaxExactExponent || exponent > kMaxExactExponent)
        return slowPath(token, value);
    // one correctly rounded operation on two exact values
    const double magnitude =
        exponent < 0 ? whole / kPowersOfTen[-exponent] : whole * kPowersOfTen[exponent];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace skyhop::itu
