#include "data/TextItemReader.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "surface/FatalError.h"

namespace skyhop {

namespace {

constexpr unsigned char kBlank = 32;
constexpr unsigned char kComma = 44;
constexpr unsigned char kQuote = 34;
constexpr unsigned char kCr = 13;
constexpr unsigned char kLf = 10;
constexpr unsigned char kEndOfData = 26;

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
// Only the capital letters: bytes are compared as they stand, so «12e3» reads as 12.
bool isExponentLetter(char c) {
    return c == 'E' || c == 'D';
}

// Value of the longest leading part of item that forms a decimal number:
// [sign] digits [. digits] [(E|D) [sign] digits]; 0 when there is none. Overflow gives ±FLT_MAX.
float numericPrefixValue(const std::string& item) {
    std::string prefix;
    std::size_t i = 0;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) prefix += item[i++];
    int mantissaDigits = 0;
    while (i < item.size() && isDigit(item[i])) prefix += item[i++], ++mantissaDigits;
    if (i < item.size() && item[i] == '.') {
        prefix += item[i++];
        while (i < item.size() && isDigit(item[i])) prefix += item[i++], ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0.0f;
    if (i < item.size() && isExponentLetter(item[i])) {
        std::size_t j = i + 1;
        std::string exponent = "E";
        if (j < item.size() && (item[j] == '+' || item[j] == '-')) exponent += item[j++];
        const std::size_t firstDigit = j;
        while (j < item.size() && isDigit(item[j])) exponent += item[j++];
        if (j > firstDigit) prefix += exponent;  // an exponent counts only with its digits
    }
    const float value = std::strtof(prefix.c_str(), nullptr);
    if (std::isinf(value)) return std::signbit(value) ? -FLT_MAX : FLT_MAX;
    return value;
}

}  // namespace

void TextItemReader::open(const std::string& fileName) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR) throw FatalError(kFileNotFound);
        throw FatalError(std::strerror(errno));
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    if (std::ferror(file.get())) throw FatalError(std::strerror(errno));
    openBytes(std::move(bytes));
}

void TextItemReader::openBytes(std::vector<unsigned char> bytes) {
    data_ = std::move(bytes);
    data_.erase(std::find(data_.begin(), data_.end(), kEndOfData), data_.end());
    pos_ = 0;
}

void TextItemReader::close() {
    data_.clear();
    pos_ = 0;
}

bool TextItemReader::atEnd() const {
    return pos_ >= data_.size();
}

namespace {

// Steps shared by both kinds of item; pos indexes data.
struct Cursor {
    const std::vector<unsigned char>& data;
    std::size_t& pos;

    bool more() const { return pos < data.size(); }
    unsigned char peek() const { return data[pos]; }
    void skipBlanks() {
        while (more() && peek() == kBlank) ++pos;
    }
    void startItem() {
        skipBlanks();
        if (!more()) throw FatalError(kInputPastEnd);
    }
    // A CR and one LF directly behind it.
    void endLine() {
        ++pos;
        if (more() && peek() == kLf) ++pos;
    }
    // Behind an item: blanks, then a comma is consumed, a CR ends the line, anything else stays.
    void endItem() {
        skipBlanks();
        if (!more()) return;
        if (peek() == kComma) {
            ++pos;
        } else if (peek() == kCr) {
            endLine();
        }
    }
};

}  // namespace

std::string TextItemReader::readText() {
    Cursor in{data_, pos_};
    in.startItem();
    std::string text;
    if (in.peek() == kQuote) {
        ++pos_;
        while (in.more() && in.peek() != kQuote) {
            if (in.peek() != 0) text += static_cast<char>(in.peek());
            ++pos_;
        }
        if (in.more()) ++pos_;  // the closing quote
        in.endItem();
        return text;
    }
    while (in.more() && in.peek() != kComma && in.peek() != kCr) {
        if (in.peek() != kLf && in.peek() != 0) text += static_cast<char>(in.peek());
        ++pos_;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    if (in.more()) {
        if (in.peek() == kComma) {
            ++pos_;
        } else {
            in.endLine();
        }
    }
    return text;
}

float TextItemReader::readNumber() {
    Cursor in{data_, pos_};
    in.startItem();
    std::string item;
    while (in.more() && in.peek() != kBlank && in.peek() != kComma && in.peek() != kCr) {
        item += static_cast<char>(in.peek());
        ++pos_;
    }
    if (in.more()) {
        if (in.peek() == kComma) {
            ++pos_;
        } else if (in.peek() == kCr) {
            in.endLine();
        } else {
            in.endItem();
        }
    }
    return numericPrefixValue(item);
}

}  // namespace skyhop
