#pragma once
// An inclusive rectangle of pixel coordinates (x to the right, y down).

#include <algorithm>

namespace skyhop {

struct PixelRect {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left

    // The rectangle two corners span, in either order.
    static PixelRect spanning(int x1, int y1, int x2, int y2) {
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
    bool empty() const { return right < left || bottom < top; }
    int widthPx() const { return empty() ? 0 : right - left + 1; }
    int heightPx() const { return empty() ? 0 : bottom - top + 1; }
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    PixelRect intersected(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace skyhop
