#include "surface/PromptParse.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace skyhop {

namespace {

struct ReplyItem {
    std::string text;
    bool quoted = false;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Splits at commas; an item whose first non-blank byte is a double quote runs to the closing
// quote (or the end of the line), and only blanks may follow it before the comma.
std::optional<std::vector<ReplyItem>> splitReply(std::string_view line) {
    std::vector<ReplyItem> items;
    std::size_t i = 0;
    while (true) {
        ReplyItem item;
        std::size_t start = i;
        while (i < line.size() && line[i] == ' ') ++i;
        if (i < line.size() && line[i] == '"') {
            item.quoted = true;
            const std::size_t close = line.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? line.size() : close;
            item.text = std::string(line.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? line.size() : close + 1;
            while (i < line.size() && line[i] == ' ') ++i;
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            const std::size_t comma = line.find(',', start);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            item.text = std::string(line.substr(start, end - start));
            i = end;
        }
        items.push_back(std::move(item));
        if (i >= line.size()) return items;
        ++i;  // the comma
    }
}

std::string_view trimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// [sign] digits [. digits] [(E|D) [sign] digits], at least one mantissa digit; or empty (0).
std::optional<float> parseNumberItem(std::string_view item) {
    const std::string_view s = trimBlanks(item);
    if (s.empty()) return 0.0f;
    std::string normalized;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') normalized += s[i++];
    int mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) normalized += s[i++], ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        normalized += s[i++];
        while (i < s.size() && isDigit(s[i])) normalized += s[i++], ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        normalized += 'E';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) normalized += s[i++];
        int exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) normalized += s[i++], ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    errno = 0;
    const float value = std::strtof(normalized.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;  // overflow
    return value;
}

}  // namespace

std::optional<std::vector<InputValue>> parseInputReply(std::string_view line,
                                                       std::span<const InputKind> kinds) {
    const std::optional<std::vector<ReplyItem>> items = splitReply(line);
    if (!items || items->size() != kinds.size()) return std::nullopt;
    std::vector<InputValue> values;
    values.reserve(kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const ReplyItem& item = (*items)[k];
        if (kinds[k] == InputKind::Text) {
            values.emplace_back(item.quoted ? item.text : std::string(trimBlanks(item.text)));
            continue;
        }
        if (item.quoted) return std::nullopt;
        std::optional<float> number = parseNumberItem(item.text);
        if (!number) return std::nullopt;
        if (kinds[k] == InputKind::WholeNumber) {
            const float whole = std::nearbyint(*number);  // halves to even
            if (!(whole >= -32768.0f && whole <= 32767.0f)) return std::nullopt;
            number = whole;
        }
        values.emplace_back(*number);
    }
    return values;
}

}  // namespace skyhop
