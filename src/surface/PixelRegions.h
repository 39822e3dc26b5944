#pragma once
// The regions of an area's pixels that are not of a border colour: the 4-connected components,
// found at once as horizontal runs joined where runs of neighbouring rows share a column.

#include <cstdint>
#include <functional>
#include <vector>

#include "surface/PixelRect.h"

namespace skyhop {

struct PixelRun {
    int y, left, right;  // pixels, inclusive
};

class PixelRegions {
public:
    // The colours of row y (area.top … area.bottom), area.widthPx() bytes from column area.left.
    using RowPixels = std::function<const std::uint8_t*(int y)>;
    // The border of row y as ceil(area.widthPx() / 64) words: bit i % 64 of word i / 64 set
    // where pixel area.left + i is border (bits past the width are ignored).
    using RowBorder = std::function<const std::uint64_t*(int y)>;

    // Cuts the area's rows into runs of pixels not of borderColour and joins them into regions.
    void find(const PixelRect& area, std::uint8_t borderColour, const RowPixels& rowPixels);
    // The same from rows of border bits.
    void find(const PixelRect& area, const RowBorder& rowBorder);
    void clear() { *this = {}; }

    const PixelRect& area() const { return area_; }
    // Row by row from the top, left to right within a row.
    const std::vector<PixelRun>& runs() const { return runs_; }
    // The region of a run, named by its first run.
    int regionOf(int run) const { return parent_[run]; }
    // The run that holds (x, y), or −1 for a pixel outside the area or of the border.
    int runAt(int x, int y) const;

private:
    int root(int run);
    void join(int a, int b);
    void addRow(int y, const std::uint64_t* border);

    PixelRect area_;  // empty when nothing was found
    std::vector<PixelRun> runs_;
    std::vector<int> rowFirstRun_;  // runs of row y: rowFirstRun_[y − top] … [y − top + 1] − 1
    std::vector<int> parent_;       // union-find forest over the runs; roots after find
};

}  // namespace skyhop
