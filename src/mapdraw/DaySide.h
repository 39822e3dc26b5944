#pragma once
// The rest of the day side. The daylight fill from the terminator's seed colours one region;
// where the map edge cuts the day side in two (near the equinoxes), or the curve's splits near
// the poles cut a piece off, the other parts are filled here.

#include "data/MapFrame.h"
#include "geo/SunPosition.h"

namespace skyhop {

class Surface;

// Every region inside the frame box (corners ±frameX, ±frameY, world units) not yet of dayColour
// nor bounded away from it by borderColour is filled with dayColour when more of its pixels see
// the sun more than a degree above the horizon than see it more than a degree below, and so is a
// region where the sun is nowhere more than a degree below and more of its pixels see it above
// the horizon than below (a sliver of day that the curve's pieces cut off near a pole). A region
// reaching deeper into the night, and a piece less than three pixels across, which the search
// may not meet, are left as they are.
void fillRestOfDaySide(Surface& surface, const MapFrame& frame, const SunPosition& sun,
                       float homeLongitude, float frameX, float frameY, int dayColour,
                       int borderColour);

}  // namespace skyhop
