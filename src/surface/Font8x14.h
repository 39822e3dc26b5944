#pragma once
// The 8 × 14 text font: one glyph per byte, the bytes taken as code page 437.

#include <cstdint>

namespace skyhop {

// 14 row bytes from the top, the leftmost pixel in the most significant bit; blank where the
// font has no glyph for the byte's character.
const std::uint8_t* glyph8x14(unsigned char byte);

}  // namespace skyhop
