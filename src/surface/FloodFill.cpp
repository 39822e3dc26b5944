#include "surface/FloodFill.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace skyhop {

namespace {

// The region a fill covers depends only on the area and on which of its pixels have the border
// colour. The regions found so far are remembered, as spans, for as long as that border mask
// stays the same, so that further fills in a region already found (many seeds in one ocean) cost
// one pass over the area to check the mask and one memset per span.
constexpr std::uint16_t kUnlabelled = 0;
constexpr std::uint16_t kBorderLabel = 0xFFFF;
constexpr std::size_t kMaxRegions = kBorderLabel - 1;

struct Span {
    int y, left, right;  // screen pixels, inclusive
};

struct RegionMap {
    PixelRect area;  // empty until first used
    std::uint8_t borderColour = 0;
    // Per pixel of the area, row by row: kBorderLabel, kUnlabelled or region number n (1 …).
    std::vector<std::uint16_t> labels;
    std::vector<std::vector<Span>> regions;  // region n is regions[n − 1]
    std::vector<std::pair<int, int>> seeds;  // work stack of the traversal

    std::uint16_t* row(int y) {
        return labels.data() + static_cast<std::size_t>(y - area.top) * area.widthPx();
    }
};

thread_local RegionMap regionMap;

// True when the map was made for this area and border colour and its border labels are exactly
// the screen's border pixels.
bool borderMaskMatches(RegionMap& map, const Screen& screen, const PixelRect& area,
                       std::uint8_t borderColour) {
    if (map.area != area || map.borderColour != borderColour) return false;
    const int width = area.widthPx();
    for (int y = area.top; y <= area.bottom; ++y) {
        const std::uint8_t* pixels = screen.pixelData() + y * kScreenWidthPx + area.left;
        const std::uint16_t* labels = map.row(y);
        unsigned differ = 0;
        for (int i = 0; i < width; ++i) {
            differ |= static_cast<unsigned>(pixels[i] == borderColour) ^
                      static_cast<unsigned>(labels[i] == kBorderLabel);
        }
        if (differ != 0) return false;
    }
    return true;
}

void resetRegions(RegionMap& map, const Screen& screen, const PixelRect& area,
                  std::uint8_t borderColour) {
    map.area = area;
    map.borderColour = borderColour;
    map.labels.resize(static_cast<std::size_t>(area.widthPx()) * area.heightPx());
    map.regions.clear();
    const int width = area.widthPx();
    for (int y = area.top; y <= area.bottom; ++y) {
        const std::uint8_t* pixels = screen.pixelData() + y * kScreenWidthPx + area.left;
        std::uint16_t* labels = map.row(y);
        for (int i = 0; i < width; ++i) {
            labels[i] = pixels[i] == borderColour ? kBorderLabel : kUnlabelled;
        }
    }
}

// Scanline traversal of the unlabelled pixels 4-connected to (x, y): each popped seed grows into
// its whole horizontal span, then the rows above and below get one seed per unlabelled run along
// that span. Returns the new region's number.
std::uint16_t labelRegion(RegionMap& map, int x, int y) {
    const PixelRect& area = map.area;
    const auto label = static_cast<std::uint16_t>(map.regions.size() + 1);
    std::vector<Span>& spans = map.regions.emplace_back();
    map.seeds.assign(1, {x, y});
    while (!map.seeds.empty()) {
        const auto [sx, sy] = map.seeds.back();
        map.seeds.pop_back();
        std::uint16_t* labels = map.row(sy) - area.left;  // indexed by screen x
        if (labels[sx] != kUnlabelled) continue;
        int left = sx, right = sx;
        while (left > area.left && labels[left - 1] == kUnlabelled) --left;
        while (right < area.right && labels[right + 1] == kUnlabelled) ++right;
        std::fill(labels + left, labels + right + 1, label);
        spans.push_back({sy, left, right});
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < area.top || ny > area.bottom) continue;
            const std::uint16_t* next = map.row(ny) - area.left;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool open = next[px] == kUnlabelled;
                if (open && !inRun) map.seeds.emplace_back(px, ny);
                inRun = open;
            }
        }
    }
    return label;
}

}  // namespace

void floodFill(Screen& screen, const PixelRect& clip, int x, int y, std::uint8_t fillColour,
               std::uint8_t borderColour) {
    const PixelRect area = clip.intersected({0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1});
    if (!area.contains(x, y)) return;
    fillColour &= 15;
    borderColour &= 15;
    if (screen.pixel(x, y) == borderColour) return;

    RegionMap& map = regionMap;
    if (!borderMaskMatches(map, screen, area, borderColour) || map.regions.size() >= kMaxRegions) {
        resetRegions(map, screen, area, borderColour);
    }
    std::uint16_t label = map.row(y)[x - area.left];
    if (label == kUnlabelled) label = labelRegion(map, x, y);
    for (const Span& span : map.regions[label - 1]) {
        std::memset(screen.pixelData() + span.y * kScreenWidthPx + span.left, fillColour,
                    static_cast<std::size_t>(span.right - span.left + 1));
    }
}

}  // namespace skyhop
