#include "surface/FloodFill.h"

#include <utility>
#include <vector>

namespace skyhop {

// Scanline fill: each popped seed grows into its whole horizontal span, then the rows above and
// below get one seed per run of open pixels along that span.
void floodFill(Screen& screen, const PixelRect& clip, int x, int y, std::uint8_t fillColour,
               std::uint8_t borderColour) {
    const PixelRect area = clip.intersected({0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1});
    if (!area.contains(x, y)) return;
    fillColour &= 15;
    borderColour &= 15;
    if (screen.pixel(x, y) == borderColour) return;

    const int width = area.widthPx();
    std::vector<bool> visited(static_cast<std::size_t>(width) * area.heightPx(), false);
    auto seen = [&](int px, int py) {
        return visited[static_cast<std::size_t>(py - area.top) * width + (px - area.left)];
    };
    auto open = [&](int px, int py) {
        return !seen(px, py) && screen.pixel(px, py) != borderColour;
    };

    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        const auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!open(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > area.left && open(left - 1, sy)) --left;
        while (right < area.right && open(right + 1, sy)) ++right;
        for (int px = left; px <= right; ++px) {
            visited[static_cast<std::size_t>(sy - area.top) * width + (px - area.left)] = true;
            screen.setPixel(px, sy, fillColour);
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < area.top || ny > area.bottom) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool isOpen = open(px, ny);
                if (isOpen && !inRun) seeds.emplace_back(px, ny);
                inRun = isOpen;
            }
        }
    }
}

}  // namespace skyhop
