#pragma once
// The sea and land-area fills from their fixed seeds, and the coarse grid.

namespace skyhop {

class Surface;

void paintMapAreas(Surface& surface, float homeLongitude);
void drawGrid(Surface& surface);

}  // namespace skyhop
