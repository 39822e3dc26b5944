#include "surface/Format.h"

#include <cstddef>
#include <vector>

#include "surface/NumberText.h"

namespace skyhop {

namespace {

// Adds one to a string of decimal digits ("" counts as 0).
void incrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

struct Segment {
    enum class Kind { Literal, Number, Text } kind = Kind::Literal;
    std::string literal;
    int integerPositions = 0;
    int decimals = 0;
    bool hasPoint = false;
    int textWidth = 0;
};

// Length of a text field "\  \" starting at format[i] (a backslash), or 0 when none starts there.
std::size_t textFieldLength(std::string_view format, std::size_t i) {
    std::size_t j = i + 1;
    while (j < format.size() && format[j] == ' ') ++j;
    return j < format.size() && format[j] == '\\' ? j - i + 1 : 0;
}

std::vector<Segment> parseFormat(std::string_view format) {
    std::vector<Segment> segments;
    const auto appendLiteral = [&](char c) {
        if (segments.empty() || segments.back().kind != Segment::Kind::Literal) {
            segments.push_back({});
        }
        segments.back().literal += c;
    };
    const auto at = [&](std::size_t k) { return k < format.size() ? format[k] : '\0'; };
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '#' || (c == '.' && at(i + 1) == '#')) {
            Segment field;
            field.kind = Segment::Kind::Number;
            while (at(i) == '#') {
                ++field.integerPositions;
                ++i;
            }
            if (at(i) == '.') {  // directly behind a '#' or directly before one
                field.hasPoint = true;
                ++i;
                while (at(i) == '#') {
                    ++field.decimals;
                    ++i;
                }
            }
            segments.push_back(field);
        } else if (c == '\\' && textFieldLength(format, i) > 0) {
            Segment field;
            field.kind = Segment::Kind::Text;
            field.textWidth = static_cast<int>(textFieldLength(format, i));
            i += field.textWidth;
            segments.push_back(field);
        } else {
            appendLiteral(c);
            ++i;
        }
    }
    return segments;
}

std::string formatTextField(const std::string& text, int width) {
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

std::string formatField(const Segment& field, const FormatValue& value) {
    if (field.kind == Segment::Kind::Number) {
        const float* number = std::get_if<float>(&value);
        return formatNumberField(number ? *number : 0.0f, field.integerPositions, field.decimals,
                                 field.hasPoint);
    }
    const std::string* text = std::get_if<std::string>(&value);
    return formatTextField(text ? *text : numberText(std::get<float>(value)), field.textWidth);
}

}  // namespace

std::string formatNumberField(float value, int integerPositions, int decimals, bool hasPoint) {
    if (!hasPoint) decimals = 0;
    const DecimalDigits d = decimalDigits(value);
    std::string digits = d.digits == "0" ? std::string() : d.digits;
    int exponent = d.exponent;
    // Round to `decimals` decimals on the digit string; a half rounds away from zero.
    if (!digits.empty() && -exponent > decimals) {
        const std::size_t dropped = static_cast<std::size_t>(-exponent - decimals);
        const bool roundUp = dropped <= digits.size() && digits[digits.size() - dropped] >= '5';
        digits.resize(dropped < digits.size() ? digits.size() - dropped : 0);
        if (roundUp) incrementDigits(digits);
        exponent = -decimals;
    }
    // scaled = |rounded value| × 10^decimals as a digit string
    std::string scaled =
        digits.empty() ? std::string() : digits + std::string(exponent + decimals, '0');
    const bool negative = d.negative && !scaled.empty();
    if (scaled.size() < static_cast<std::size_t>(decimals)) {
        scaled.insert(0, decimals - scaled.size(), '0');
    }
    const std::string integerPart = scaled.substr(0, scaled.size() - decimals);
    const std::string fraction =
        hasPoint ? std::string(".").append(scaled, scaled.size() - decimals) : std::string();
    const std::string sign = negative ? "-" : "";
    const int needed = static_cast<int>(sign.size() + integerPart.size());
    if (needed > integerPositions) return "%" + sign + integerPart + fraction;
    // A value below 1 shows a 0 before the point where the field has room for it.
    const std::string lead = integerPart.empty() && needed < integerPositions ? "0" : "";
    const std::string body = sign + lead + integerPart + fraction;
    const int width = integerPositions + (hasPoint ? 1 + decimals : 0);
    return std::string(width - static_cast<int>(body.size()), ' ') + body;
}

std::string formatUsing(std::string_view format, std::span<const FormatValue> values) {
    const std::vector<Segment> segments = parseFormat(format);
    bool hasField = false;
    for (const Segment& s : segments) hasField = hasField || s.kind != Segment::Kind::Literal;
    if (!hasField) return std::string(format);

    std::string out;
    std::size_t next = 0;
    // The format is used again from its start while values remain.
    do {
        for (const Segment& segment : segments) {
            if (segment.kind == Segment::Kind::Literal) {
                out += segment.literal;
            } else {
                if (next == values.size()) return out;
                out += formatField(segment, values[next++]);
            }
        }
    } while (next < values.size());
    return out;
}

}  // namespace skyhop
