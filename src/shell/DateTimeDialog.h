#pragma once
// The selected date and time: the home's clock texts, or texts typed at the date and time dialog.

#include "geo/DateTimeText.h"

namespace skyhop {

class Surface;

// The home's clock as texts: date "MM-DD-YYYY", time "HH:MM:SS". A Greenwich reading of the
// front end is turned into the home's local clock time by the home longitude (degrees East).
SelectedDateTime homeClockTexts(Surface& surface, float homeLongitudeEast);
// Date text and time text = the home's clock texts.
void takeRealTime(Surface& surface, float homeLongitudeEast, SelectedDateTime& selected);
// Asks "Date (MM-DD) " and "Time (HH:MM) " in the current colour; an empty reply takes the
// clock's text for that one alone, and a date or time that names no real one is asked again.
void runDateTimeDialog(Surface& surface, float homeLongitudeEast, SelectedDateTime& selected);

}  // namespace skyhop
