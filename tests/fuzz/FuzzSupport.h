#pragma once
// Shared pieces of the fuzz targets: a byte source that splits one input into choices and a
// payload, and the checks on what the screen shows. For each input the file readers get a fresh
// private working directory, a ScratchDirectory entered in memory, so that libFuzzer's own
// relative paths (corpus, artifacts) keep working and nothing stays behind.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/ScratchDirectory.h"
#include "surface/Screen.h"

namespace skyhop::fuzz {

inline void writeFile(const char* name, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

// Takes choice bytes from the front of the input; what is left is the payload.
class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    float rawFloat() {  // any bit pattern, NaN and infinities included
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = bits << 8 | byte();
        float value;
        static_assert(sizeof value == sizeof bits);
        __builtin_memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string_view take(std::size_t count) {
        count = count < size_ ? count : size_;
        std::string_view taken(reinterpret_cast<const char*>(data_), count);
        data_ += count;
        size_ -= count;
        return taken;
    }
    std::string_view rest() { return take(size_); }
    // A value low … high from the next two bytes, 65,536 steps apart.
    double between(double low, double high) {
        const unsigned high8 = byte();
        const unsigned low8 = byte();
        return low + (high - low) * static_cast<double>(high8 << 8 | low8) / 65535.0;
    }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// The lines of a text: one more than its line breaks.
inline std::size_t lineCount(std::string_view text) {
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

// True when text holds "nan" or "inf" in any letter case.
inline bool showsNonNumber(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// Aborts (a finding) when a text row shows a NaN or an infinity.
inline void checkScreenShowsNumbers(const Screen& screen) {
    for (int row = 1; row <= kTextRows; ++row) {
        if (showsNonNumber(screen.rowText(row))) {
            std::fprintf(stderr, "row %d shows a non-number: %s\n", row,
                         screen.rowText(row).c_str());
            std::abort();
        }
    }
}

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

}  // namespace skyhop::fuzz
