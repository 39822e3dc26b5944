#pragma once
// The day/night terminator, the map frame box, the daylight fill (every part of the day side)
// and the status line.

#include "data/MapFrame.h"
#include "geo/DateTimeText.h"

namespace skyhop {

class Surface;

// Draws for the selected date and time; returns the month index, day and hours it read, which
// the next prediction uses.
DerivedDateTime drawTerminator(Surface& surface, const MapFrame& frame,
                               const SelectedDateTime& selected, float homeLongitude,
                               float sunspotNumber);

// Only the status line of drawTerminator (row 3: day, month, time, sunspot number), for the same
// derived date and time; leaves the text colour as drawTerminator does.
void drawStatusLine(Surface& surface, const DerivedDateTime& derived, float sunspotNumber);

}  // namespace skyhop
