#include "geo/DateTimeText.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace skyhop {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::array<int, 12> kDaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

float numberAt(std::string_view text, std::size_t position) {
    std::size_t i = position;
    while (i < text.size() && text[i] == ' ') ++i;
    // The longest decimal number from i: sign, digits with an optional point, exponent.
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    bool anyDigit = false;
    while (i < text.size() && isDigit(text[i])) {
        number += text[i++];
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && isDigit(text[i])) {
            number += text[i++];
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0f;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) exponent += text[j++];
            number += exponent;
        }
    }
    // Only digits, sign, point and "e" are left, so the C locale's reading applies. Beyond single
    // precision it is the largest float of that sign (as in the data files), so that no
    // infinity reaches the model; below, zero.
    const float value = std::strtof(number.c_str(), nullptr);
    if (std::isinf(value)) return std::signbit(value) ? -FLT_MAX : FLT_MAX;
    return value;
}

DerivedDateTime deriveDateTime(const SelectedDateTime& selected) {
    DerivedDateTime derived;
    // month index = month number − 1, rounded to the nearest integer (halves to even)
    const float index = std::nearbyint(numberAt(selected.dateText, 0) - 1.0f);
    derived.monthIndex = std::fabs(index) < 1e9f ? static_cast<int>(index) : 0;
    derived.day = numberAt(selected.dateText, 3);
    // T = hours + minutes / 60
    derived.hours = numberAt(selected.timeText, 0) + numberAt(selected.timeText, 3) / 60.0f;
    // Two figures near the largest float can sum beyond it: the sum stays the largest.
    if (std::isinf(derived.hours)) derived.hours = std::copysign(FLT_MAX, derived.hours);
    return derived;
}

bool dateTextInRange(std::string_view dateText) {
    const float month = numberAt(dateText, 0);
    const float day = numberAt(dateText, 3);
    if (!(month >= 1.0f && month <= 12.0f)) return false;  // NaN refused too
    const int index = static_cast<int>(std::nearbyint(month - 1.0f));
    return day >= 1.0f && day <= static_cast<float>(kDaysInMonth[index]);
}

bool timeTextInRange(std::string_view timeText) {
    const float hours = numberAt(timeText, 0);
    const float minutes = numberAt(timeText, 3);
    return hours >= 0.0f && hours < 24.0f && minutes >= 0.0f && minutes < 60.0f;
}

}  // namespace skyhop
