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

// Where restoreBlock lays a stored block: block row r (0 … rows − 1) on screen row
// screenRow(r) when rowInside(r), the block's columns firstColumn … lastColumn on screen
// columns x + column. Empty when nothing of the block lands inside the clip.
struct BlockPlacement {
    bool empty = true;
    std::size_t rows = 0;       // complete rows the buffer holds
    std::size_t rowPixels = 0;  // colours of a decoded row: 8 × ceil(width / 8)
    long long firstColumn = 0, lastColumn = -1;
    int x = 0, y = 0;
    bool upward = false;
    PixelRect area;  // the clip within the screen

    long long screenRow(std::size_t r) const {
        return upward ? static_cast<long long>(y) - static_cast<long long>(r)
                      : static_cast<long long>(y) + static_cast<long long>(r);
    }
    bool rowInside(std::size_t r) const {
        const long long py = screenRow(r);
        return py >= area.top && py <= area.bottom;
    }
};
BlockPlacement placeBlock(const PixelRect& clip, int x, int y, bool upward,
                          std::span<const std::uint8_t> in);

// The colours of row r of a block (header included in block): 8 × ceil(width / 8) bytes to out.
void decodeBlockRow(std::span<const std::uint8_t> block, std::size_t r, std::uint8_t* out);

// ORs a stored block into the screen inside clip: column x gets the rows' first pixels, row y
// the first stored row, the next rows going up (upward) or down. Only the complete rows that
// the buffer holds are used.
void restoreBlock(Screen& screen, const PixelRect& clip, int x, int y, bool upward,
                  std::span<const std::uint8_t> in);

}  // namespace skyhop
