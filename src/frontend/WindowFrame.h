#pragma once
// The image a window shows for the screen at one moment, as 0xAARRGGBB per pixel (rows from the
// top): the framebuffer in the EGA colours; in the blink's off phase every blinking cell shows
// its background colour; in the on phase, while the screen asks for a cursor, an underline over
// the cell's bottom two pixel rows. Header-only so the window front end needs no link dependency.

#include <cstdint>
#include <span>

#include "frontend/EgaPalette.h"
#include "surface/Screen.h"

namespace skyhop {

inline constexpr int kCursorHeightPx = 2;

// The underline's colour: the cell's foreground, or, for a cell not yet written (foreground equal
// to its background), that of the cell before it, or else colour 7.
inline int cursorColour(const Screen& screen, int row, int column) {
    const TextCell& cell = screen.cell(row, column);
    if (cell.fg != cell.bg) return cell.fg;
    if (column > 1) {
        const TextCell& before = screen.cell(row, column - 1);
        if (before.fg != cell.bg) return before.fg;
    }
    return cell.bg == 7 ? 15 : 7;
}

// argb holds kScreenWidthPx × kScreenHeightPx values.
inline void composeFrame(const Screen& screen, bool blinkOn, std::span<std::uint32_t> argb) {
    const std::uint8_t* pixels = screen.pixelData();
    for (int i = 0; i < kScreenWidthPx * kScreenHeightPx; ++i)
        argb[i] = 0xFF000000u | kEgaPalette[pixels[i] & 15];
    auto fillCellRows = [&](int row, int column, int firstPx, int colour) {
        std::uint32_t value = 0xFF000000u | kEgaPalette[colour & 15];
        for (int y = firstPx; y < kCellHeightPx; ++y) {
            std::uint32_t* line = &argb[((row - 1) * kCellHeightPx + y) * kScreenWidthPx +
                                        (column - 1) * kCellWidthPx];
            for (int x = 0; x < kCellWidthPx; ++x) line[x] = value;
        }
    };
    if (!blinkOn) {
        for (int row = 1; row <= kTextRows; ++row) {
            for (int column = 1; column <= kTextColumns; ++column) {
                const TextCell& cell = screen.cell(row, column);
                if (cell.blink) fillCellRows(row, column, 0, cell.bg);
            }
        }
        return;
    }
    int row = screen.cursorRow, column = screen.cursorColumn;
    if (screen.cursorShown && row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns)
        fillCellRows(row, column, kCellHeightPx - kCursorHeightPx,
                     cursorColour(screen, row, column));
}

}  // namespace skyhop
