#pragma once
// The great-circle path drawn on the map, over the previous one.

#include "data/MapFrame.h"
#include "geo/GreatCircle.h"

namespace skyhop {

class Surface;

struct PathBuffers {
    PathPoints points;   // the last path drawn
    bool drawn = false;  // set by the first drawing
};

// Draws the previous path (if any) in colour 2, then the new one in colour 14.
void drawGreatCirclePath(Surface& surface, const MapFrame& frame, GeoPoint dx, PathMode mode,
                         GeoPoint home, PathBuffers& buffers);

}  // namespace skyhop
