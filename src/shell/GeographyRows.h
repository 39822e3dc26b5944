#pragma once
// The map's pixels before the area fills, one row at a time and reduced to what the land/sea
// mask asks of a pixel: is it outline (where a fill stops) and is it sea-coloured (what a pixel
// that no fill reaches shows). A pixel is the frame as drawn on a surface ORed with the map
// image as restoreBlock lays it, worked out a bit plane at a time.

#include <array>
#include <cstdint>
#include <vector>

#include "surface/BlockTransfer.h"
#include "surface/PixelRect.h"

namespace skyhop {

struct MapImage;
class Surface;

class GeographyRows {
public:
    // The frame drawn on `frame` (world window and viewport set), the image's lower-left corner
    // at world (imageLeft, imageBottom), rows of the pixel area `area` (inside the screen).
    GeographyRows(const Surface& frame, const MapImage& image, float imageLeft, float imageBottom,
                  const PixelRect& area);

    // Works out row y (area.top … area.bottom); bit i % 64 of word i / 64 is pixel area.left + i.
    void computeRow(int y);
    const std::uint64_t* outline() const { return outline_.data(); }
    const std::uint64_t* sea() const { return sea_.data(); }
    std::size_t words() const { return outline_.size(); }

private:
    void addFrame(int y);
    void addImage(std::size_t blockRow);

    const Surface& frame_;
    const MapImage& image_;
    PixelRect area_;
    BlockPlacement place_;
    std::vector<int> blockRowOf_;  // per area row: the block row laid on it, or −1
    std::array<std::vector<std::uint64_t>, 4> planes_;  // bit k of the colours
    std::vector<std::uint64_t> blockBits_;  // one plane of a block row, bit i: block column i
    std::vector<std::uint64_t> blockColumns_;  // the block columns that land inside the area
    std::vector<std::uint64_t> outline_, sea_;
};

}  // namespace skyhop
