#include "mapdraw/DaySide.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Constants.h"
#include "surface/PixelRect.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

// Pixels within a degree of the horizon vote neither way: the drawn curve stands for the true
// terminator to within about that.
constexpr float kVoteMarginDeg = 1.0f;
// A part of the day side narrower than this many pixels each way may be missed.
constexpr int kSampleStepPx = 3;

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

// The sun's altitude terms for the columns and rows of the area.
SunAltitude skyOver(const PixelRect& area, const PixelToWorld& map, const SunPosition& sun,
                    float homeLongitude) {
    SunAltitude sky{{}, {}, {}, std::sin(sun.declination), std::cos(sun.declination)};
    for (int col = area.left; col <= area.right; ++col) {
        const float lonDeg = map.worldX(col) + homeLongitude;
        sky.cosHourAngle.push_back(std::cos(lonDeg / DegreesPerRadian - sun.subsolarLon));
    }
    for (int row = area.top; row <= area.bottom; ++row) {
        const float latDeg = map.worldY(row);
        sky.sinLat.push_back(std::sin(latDeg / DegreesPerRadian));
        sky.cosLat.push_back(std::cos(latDeg / DegreesPerRadian));
    }
    return sky;
}

// The open pixels of the area (neither border nor day colour), 4-connected as the flood fill
// goes, and the regions they form.
class OpenRegions {
public:
    OpenRegions(const Screen& screen, const PixelRect& area, int dayColour, int borderColour)
        : screen_(screen),
          area_(area),
          width_(area.widthPx()),
          height_(area.heightPx()),
          day_(dayColour),
          border_(borderColour) {}
    bool open(int i, int j) const {
        const int colour = screen_.pixel(area_.left + i, area_.top + j);
        return colour != border_ && colour != day_;
    }
    bool seen(int i, int j) const { return !seen_.empty() && seen_[j * width_ + i] != kUnseen; }
    // Marks the region of (i0, j0) as seen; (pixels that see the sun above the margin) minus
    // (pixels that see it below).
    int dayVotes(int i0, int j0, const SunAltitude& sky, float margin) {
        int votes = 0;
        visit(i0, j0, [&](int i, int j) {
            const float s = sky.sine(i, j);
            votes += (s > margin) - (s < -margin);
            return true;
        });
        return votes;
    }
    // Whether the region of (i0, j0) is a piece of day along the curve: nowhere in it is the sun
    // more than the margin below the horizon, and more of its pixels see it above the horizon
    // than below. The search ends at the first pixel deeper in the night.
    bool dayAlongCurve(int i0, int j0, const SunAltitude& sky, float margin) {
        int votes = 0;
        const bool whole = visit(i0, j0, [&](int i, int j) {
            const float s = sky.sine(i, j);
            votes += (s > 0) - (s < 0);
            return !(s < -margin);
        });
        return whole && votes > 0;
    }

private:
    enum : std::uint8_t { kUnseen, kSeen, kRefused };

    // Goes through the region of (i0, j0), handing take each pixel, until take refuses one or
    // the search meets a region refused before. Then every pixel gone through is marked refused
    // (a later search that meets them stops too: it would see only part of the region) and the
    // answer is false.
    template <typename Take>
    bool visit(int i0, int j0, Take take) {
        if (seen_.empty()) seen_.assign(static_cast<std::size_t>(width_) * height_, kUnseen);
        const int k0 = j0 * width_ + i0;
        seen_[k0] = kSeen;
        stack_.assign(1, k0);
        visited_.assign(1, k0);
        bool whole = true;
        while (whole && !stack_.empty()) {
            const int k = stack_.back();
            stack_.pop_back();
            const int i = k % width_, j = k / width_;
            whole = take(i, j);
            const int next[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
            for (const auto& [ni, nj] : next) {
                if (!whole) break;
                if (ni < 0 || nj < 0 || ni >= width_ || nj >= height_) continue;
                const int n = nj * width_ + ni;
                whole = seen_[n] != kRefused;
                if (seen_[n] != kUnseen || !open(ni, nj)) continue;
                seen_[n] = kSeen;
                stack_.push_back(n);
                visited_.push_back(n);
            }
        }
        if (!whole)
            for (const int k : visited_) seen_[k] = kRefused;
        return whole;
    }

    const Screen& screen_;
    PixelRect area_;
    int width_, height_;
    int day_, border_;
    std::vector<std::uint8_t> seen_;  // made at the first region looked into
    std::vector<int> stack_;
    std::vector<int> visited_;  // the pixels of the search going on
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
    const PixelRect box = PixelRect::spanning(surface.toPixelX(-frameX), surface.toPixelY(frameY),
                                              surface.toPixelX(frameX), surface.toPixelY(-frameY));
    const PixelRect area{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    if (area.empty()) return;
    const SunAltitude sky = skyOver(area, map, sun, homeLongitude);
    const float margin = std::sin(kVoteMarginDeg / DegreesPerRadian);
    OpenRegions regions(surface.screen(), area, dayColour, borderColour);
    // Regions are looked for only from daylit sample pixels that are still open, so a day side
    // that the seed's fill covered costs no more than the samples.
    std::vector<std::pair<int, int>> nearHorizon;  // samples where the sun is up by the margin
    for (int j = 0; j < area.heightPx(); j += kSampleStepPx) {
        for (int i = 0; i < area.widthPx(); i += kSampleStepPx) {
            const float s = sky.sine(i, j);
            if (s > 0 && !(s > margin)) nearHorizon.emplace_back(i, j);
            if (!(s > margin) || !regions.open(i, j) || regions.seen(i, j)) continue;
            if (regions.dayVotes(i, j, sky, margin) > 0) {
                surface.floodFill(map.worldX(area.left + i), map.worldY(area.top + j), dayColour,
                                  borderColour);
            }
        }
    }
    // Then the pieces where the sun is up but nowhere more than the margin: near a pole at an
    // equinox the curve's splits cut such slivers off the day side.
    for (const auto& [i, j] : nearHorizon) {
        if (!regions.open(i, j) || regions.seen(i, j)) continue;
        if (regions.dayAlongCurve(i, j, sky, margin)) {
            surface.floodFill(map.worldX(area.left + i), map.worldY(area.top + j), dayColour,
                              borderColour);
        }
    }
}

}  // namespace skyhop
