#pragma once
// The eight fixed amateur bands, numbered 1 to 8; wavelength = 300 / frequency, in single
// precision.

#include <array>

namespace skyhop {

inline constexpr int kBandCount = 8;

struct Band {
    float frequencyMHz;
    float wavelengthMetres;
};

inline const std::array<Band, kBandCount> BandTable = [] {
    const float frequencies[kBandCount] = {3.5f, 7.0f, 10.1f, 14.0f, 18.1f, 21.0f, 24.5f, 28.5f};
    std::array<Band, kBandCount> table{};
    for (int i = 0; i < kBandCount; ++i) table[i] = {frequencies[i], 300.0f / frequencies[i]};
    return table;
}();

}  // namespace skyhop
