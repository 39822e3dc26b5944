#include "surface/FloodFill.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <vector>

namespace skyhop {

namespace {

// The region a fill covers is the 4-connected component of non-border pixels of the area that
// holds the seed; it depends only on the area and on which of its pixels have the border colour.
// All components are found at once, as horizontal runs joined where runs of neighbouring rows
// overlap, and are kept for as long as the screen's pixels stay as the last fill left them (the
// screen's fill stamp says so). A further fill (many seeds in one ocean, one after another) then
// costs one memset per run.
constexpr std::uint8_t kNotFilled = 0xff;

struct Run {
    int y, left, right;  // screen pixels, inclusive
};

struct RegionMap {
    PixelRect area;  // empty when nothing is kept
    std::uint8_t borderColour = 0;
    std::uint64_t stamp = 0;       // the stamp the last fill left on the screen it filled
    std::vector<Run> runs;         // row by row, left to right
    std::vector<int> rowFirstRun;  // runs of row y: rowFirstRun[y − top] … [y − top + 1]
    std::vector<int> parent;       // union-find forest over the runs
    std::vector<int> members;      // run numbers grouped by component
    std::vector<int> groupBegin;   // per root run: its component's first place in members
    std::vector<int> groupEnd;
    std::vector<std::uint8_t> filledWith;  // per root run: the colour a fill gave it, if any

    int root(int run) {
        while (parent[run] != run) {
            parent[run] = parent[parent[run]];
            run = parent[run];
        }
        return run;
    }
    void join(int a, int b) {
        a = root(a);
        b = root(b);
        if (a < b) {
            parent[b] = a;
        } else if (b < a) {
            parent[a] = b;
        }
    }
};

thread_local RegionMap regionMap;

const std::uint8_t* screenRow(const Screen& screen, int y, int left) {
    return screen.pixelData() + y * kScreenWidthPx + left;
}

// Stamps are unique over all screens and threads, so a stamp found on a screen is the one its
// own last fill left there.
std::uint64_t nextStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Cuts each row into runs of non-border pixels and joins the runs of
// neighbouring rows that share a column.
void findRegions(RegionMap& map, const Screen& screen, const PixelRect& area,
                 std::uint8_t borderColour) {
    map.area = area;
    map.borderColour = borderColour;
    const int width = area.widthPx();
    map.runs.clear();
    map.rowFirstRun.assign(1, 0);
    map.parent.clear();
    int previousFirst = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        const std::uint8_t* pixels = screenRow(screen, y, area.left);
        const int first = static_cast<int>(map.runs.size());
        for (int i = 0; i < width;) {
            if (pixels[i] == borderColour) {
                ++i;
                continue;
            }
            const void* border = std::memchr(pixels + i, borderColour, width - i);
            const int end =
                border ? static_cast<int>(static_cast<const std::uint8_t*>(border) - pixels)
                       : width;
            map.runs.push_back({y, area.left + i, area.left + end - 1});
            map.parent.push_back(static_cast<int>(map.parent.size()));
            i = end;
        }
        // Runs of this row and the row above overlap where each starts before the other ends.
        int above = previousFirst;
        for (int run = first; run < static_cast<int>(map.runs.size()) && above < first;) {
            const Run& a = map.runs[above];
            const Run& b = map.runs[run];
            if (a.left <= b.right && b.left <= a.right) map.join(above, run);
            if (a.right < b.right) {
                ++above;
            } else {
                ++run;
            }
        }
        previousFirst = first;
        map.rowFirstRun.push_back(static_cast<int>(map.runs.size()));
    }

    // A root is the lowest run of its component, so one pass upward points every run at it.
    const int count = static_cast<int>(map.runs.size());
    for (int run = 0; run < count; ++run) map.parent[run] = map.parent[map.parent[run]];
    map.filledWith.assign(count, kNotFilled);

    // Group the runs by component (a counting sort on the roots).
    map.groupBegin.assign(count, 0);
    map.groupEnd.assign(count, 0);
    for (int run = 0; run < count; ++run) ++map.groupEnd[map.parent[run]];
    int place = 0;
    for (int run = 0; run < count; ++run) {
        map.groupBegin[run] = place;
        place += map.groupEnd[run];
        map.groupEnd[run] = map.groupBegin[run];
    }
    map.members.resize(count);
    for (int run = 0; run < count; ++run) map.members[map.groupEnd[map.parent[run]]++] = run;
}

// The run that holds (x, y), a pixel of the area that is not of the border colour.
int runAt(const RegionMap& map, int x, int y) {
    int low = map.rowFirstRun[y - map.area.top];
    int high = map.rowFirstRun[y - map.area.top + 1] - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (map.runs[middle].left <= x) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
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
    if (map.area != area || map.borderColour != borderColour || map.stamp == 0 ||
        screen.fillStamp() != map.stamp) {
        findRegions(map, screen, area, borderColour);
    }
    const int root = map.parent[runAt(map, x, y)];
    // A component that an earlier fill gave this colour still holds it: nothing changed since.
    if (map.filledWith[root] != fillColour) {
        std::uint8_t* pixels = screen.pixelData();
        for (int place = map.groupBegin[root]; place < map.groupEnd[root]; ++place) {
            const Run& run = map.runs[map.members[place]];
            const auto length = static_cast<std::size_t>(run.right - run.left + 1);
            std::memset(pixels + run.y * kScreenWidthPx + run.left, fillColour, length);
        }
        map.filledWith[root] = fillColour;
    }
    // Filled with the border colour, the runs have become border: start afresh next time.
    if (fillColour == borderColour) {
        map.area = {};
        map.stamp = 0;
    } else {
        map.stamp = nextStamp();
        screen.setFillStamp(map.stamp);
    }
}

}  // namespace skyhop
