#pragma once
// Pixel blocks in the planar layout of a saved image:
//   bytes 0–1  width in pixels, 16-bit little-endian
//   bytes 2–3  height in rows, 16-bit little-endian
//   then per row four plane blocks of ceil(width / 8) bytes, plane 0 (bit 0 of the colour) first,
//   the leftmost pixel in the most significant bit of a block's first byte.

#include <cstddef>
#include <cstdint>
#include <span>

#include "surface/PixelRect.h"
#include "surface/Screen.h"

namespace skyhop {

inline constexpr std::size_t kBlockHeaderBytes = 4;

// Bytes of one stored row of a block widthPx pixels wide.
inline std::size_t blockRowBytes(int widthPx) {
    return 4 * ((static_cast<std::size_t>(widthPx) + 7) / 8);
}

// Stores the rect's pixels (outside the screen: 0), top row first or with bottomFirst the
// bottom row first. Rows that do not fit into out are left off and the stored height says so.
// Returns the bytes written (0 when not even the header fits).
std::size_t captureBlock(const Screen& screen, const PixelRect& rect, bool bottomFirst,
                         std::span<std::uint8_t> out);

// ORs a stored block into the screen inside clip: column x gets the rows' first pixels, row y
// the first stored row, the next rows going up (upward) or down. Only the complete rows that
// the buffer holds are used.
void restoreBlock(Screen& screen, const PixelRect& clip, int x, int y, bool upward,
                  std::span<const std::uint8_t> in);

}  // namespace skyhop
