#pragma once
// Drawing the world outlines from WORLDMAP.DAT, centred on the home meridian.

#include "data/MapFrame.h"
#include "data/MapImage.h"

namespace skyhop {

class Surface;

inline constexpr const char* kWorldMapFileName = "WORLDMAP.DAT";

// Draws the outlines (with the "RECORD" progress line) and captures the map area into image.
// Does not save it: the caller calls saveMapImage (a prediction from the command line draws
// without writing any file).
void drawWorldOutlines(Surface& surface, const MapFrame& frame, float homeLongitude,
                       MapImage& image);
// drawWorldOutlines, then saveMapImage.
void drawWorldMap(Surface& surface, const MapFrame& frame, float homeLongitude, MapImage& image);

}  // namespace skyhop
