#pragma once
// One byte of a one-bit-per-pixel row (leftmost pixel in the most significant bit) spread to
// eight bytes of 0 or 1, byte i of the result holding pixel i: eight pixels set with one store.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace skyhop {

inline std::uint64_t spreadBits(std::uint8_t value) {
    static const std::array<std::uint64_t, 256> table = [] {
        std::array<std::uint64_t, 256> t{};
        for (int v = 0; v < 256; ++v) {
            for (int i = 0; i < 8; ++i) {
                if (v & (0x80 >> i)) t[v] |= std::uint64_t{1} << (8 * i);
            }
        }
        return t;
    }();
    return table[value];
}

// Writes byte i of eight (bits 8i … 8i + 7) to at[i].
inline void storeEightPixels(std::uint8_t* at, std::uint64_t eight) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &eight, sizeof eight);
    } else {
        for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>(eight >> (8 * i));
    }
}

}  // namespace skyhop
