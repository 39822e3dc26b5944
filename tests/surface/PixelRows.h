#pragma once
// Pictures of small screen regions, for pixel-exact comparisons.

#include <string>
#include <vector>

#include "surface/Screen.h"

namespace skyhop::test {

// Rows top to bottom of the pixels (left … right) × (top … bottom): '.' for colour 0, the hex
// digit of the colour otherwise.
inline std::vector<std::string> pixelRows(const Screen& screen, int left, int top, int right,
                                          int bottom) {
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x) {
            const int colour = screen.pixel(x, y);
            row += colour == 0 ? '.' : "0123456789abcdef"[colour];
        }
        rows.push_back(row);
    }
    return rows;
}

// The number of pixels of the whole screen that have the colour.
inline int countPixels(const Screen& screen, int colour) {
    int count = 0;
    for (int y = 0; y < kScreenHeightPx; ++y) {
        for (int x = 0; x < kScreenWidthPx; ++x) count += screen.pixel(x, y) == colour;
    }
    return count;
}

}  // namespace skyhop::test
