#pragma once
// The sea and land-area fills from their fixed seeds, and the coarse grid.

#include <span>

namespace skyhop {

class Surface;

// A seed of the land and sea fills: the fill of its colour covers the region around it that
// the outlines bound.
struct AreaSeed {
    float lonDeg;  // positive East
    float latDeg;
    int colour;
};
// The seeds in the order they are filled (a later fill of the same region wins).
std::span<const AreaSeed> mapAreaSeeds();

// Fills the regions of the seeds, bounded by the outline colour, for the home meridian.
void paintMapAreas(Surface& surface, float homeLongitude);
void drawGrid(Surface& surface);

}  // namespace skyhop
