#include "mapdraw/DaySide.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/Constants.h"
#include "surface/PixelRect.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

// Pixels within a degree of the horizon vote neither way: the drawn curve stands for the true
// terminator to within about that.
constexpr float kVoteMarginDeg = 1.0f;

// World coordinates of pixel columns and rows: the inverse of the surface's window mapping.
struct PixelToWorld {
    int leftPx, rightPx, topPx, bottomPx;
    AxisExtent x, y;
    float worldX(int col) const {
        return x.min +
               static_cast<float>(col - leftPx) * x.span / static_cast<float>(rightPx - leftPx);
    }
    float worldY(int row) const {
        return y.max -
               static_cast<float>(row - topPx) * y.span / static_cast<float>(bottomPx - topPx);
    }
};

// The sine of the sun's altitude, from a row's latitude terms and a column's longitude term.
struct SunAltitude {
    std::vector<float> sinLat, cosLat, cosHourAngle;
    float sinDecl, cosDecl;
    float sine(int i, int j) const {
        return sinLat[j] * sinDecl + cosLat[j] * cosDecl * cosHourAngle[i];
    }
};

}  // namespace

void fillRestOfDaySide(Surface& surface, const MapFrame& frame, const SunPosition& sun,
                       float homeLongitude, float frameX, float frameY, int dayColour,
                       int borderColour) {
    const PixelToWorld map{surface.toPixelX(frame.x.min),
                           surface.toPixelX(frame.x.max),
                           surface.toPixelY(frame.y.max),
                           surface.toPixelY(frame.y.min),
                           frame.x,
                           frame.y};
    if (map.rightPx == map.leftPx || map.bottomPx == map.topPx) return;
    // The inside of the frame box.
    const PixelRect inside =
        PixelRect::spanning(surface.toPixelX(-frameX), surface.toPixelY(frameY),
                            surface.toPixelX(frameX), surface.toPixelY(-frameY));
    const PixelRect area{inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1};
    if (area.empty()) return;
    const int width = area.widthPx();
    const int height = area.heightPx();

    SunAltitude sky{{}, {}, {}, std::sin(sun.declination), std::cos(sun.declination)};
    for (int i = 0; i < width; ++i) {
        const float lonDeg = map.worldX(area.left + i) + homeLongitude;
        sky.cosHourAngle.push_back(std::cos(lonDeg / DegreesPerRadian - sun.subsolarLon));
    }
    for (int j = 0; j < height; ++j) {
        const float latDeg = map.worldY(area.top + j);
        sky.sinLat.push_back(std::sin(latDeg / DegreesPerRadian));
        sky.cosLat.push_back(std::cos(latDeg / DegreesPerRadian));
    }
    const float margin = std::sin(kVoteMarginDeg / DegreesPerRadian);

    const Screen& screen = surface.screen();
    const auto open = [&](int i, int j) {
        const int colour = screen.pixel(area.left + i, area.top + j);
        return colour != borderColour && colour != dayColour;
    };
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(width) * height, 0);
    std::vector<int> stack;
    for (int j0 = 0; j0 < height; ++j0) {
        for (int i0 = 0; i0 < width; ++i0) {
            if (seen[j0 * width + i0] || !open(i0, j0)) continue;
            // One region, 4-connected as the flood fill goes: count its votes.
            int day = 0, night = 0;
            seen[j0 * width + i0] = 1;
            stack.assign(1, j0 * width + i0);
            while (!stack.empty()) {
                const int k = stack.back();
                stack.pop_back();
                const int i = k % width, j = k / width;
                const float s = sky.sine(i, j);
                day += s > margin;
                night += s < -margin;
                const int next[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
                for (const auto& [ni, nj] : next) {
                    if (ni < 0 || nj < 0 || ni >= width || nj >= height) continue;
                    const int n = nj * width + ni;
                    if (seen[n] || !open(ni, nj)) continue;
                    seen[n] = 1;
                    stack.push_back(n);
                }
            }
            if (day > night) {
                surface.floodFill(map.worldX(area.left + i0), map.worldY(area.top + j0), dayColour,
                                  borderColour);
            }
        }
    }
}

}  // namespace skyhop
