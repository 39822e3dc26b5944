#include "surface/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace skyhop {

DecimalDigits decimalDigits(float x) {
    DecimalDigits result;
    if (std::isnan(x) || x == 0.0f) {
        result.digits.assign(1, '0');
        return result;
    }
    result.negative = x < 0.0f;
    // Infinities have no digits; they read as the largest finite value.
    const float magnitude = std::isinf(x) ? std::numeric_limits<float>::max() : std::fabs(x);
    // "d.dddddde±XX": the exact value of the float correctly rounded to 7 significant digits,
    // as printf's "%.6e" gives it (to_chars promises the same text, without printf's cost).
    char buffer[32] = {};
    std::to_chars(buffer, buffer + sizeof buffer - 1, static_cast<double>(magnitude),
                  std::chars_format::scientific, 6);
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 6);
    const int pointExponent = std::atoi(buffer + 9);
    // |x| = d.dddddd × 10^pointExponent = ddddddd × 10^(pointExponent − 6)
    int exponent = pointExponent - 6;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    result.digits = std::move(digits);
    result.exponent = exponent;
    return result;
}

std::string unsignedNumberText(float x) {
    const DecimalDigits d = decimalDigits(x);
    if (d.digits == "0") return "0";
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    if (std::abs(e) <= 7 && e + n <= 7) {
        if (e >= 0) return d.digits + std::string(e, '0');
        if (-e >= n) return std::string(".").append(-e - n, '0').append(d.digits);
        return d.digits.substr(0, n + e) + "." + d.digits.substr(n + e);
    }
    // d.ddddddE±XX with the exponent of the first digit, e + n − 1
    std::string text(1, d.digits[0]);
    if (n > 1) text.append(".").append(d.digits, 1);
    const int leading = e + n - 1;
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", leading < 0 ? '-' : '+',
                  std::abs(leading));
    return text + exponentText;
}

std::string numberText(float x) {
    return std::string(x < 0.0f ? "-" : " ").append(unsignedNumberText(x));
}

}  // namespace skyhop
