#pragma once
// The selected date and time: the clock's texts, or texts typed at the date and time dialog.

#include "geo/DateTimeText.h"

namespace skyhop {

class Surface;

// Date text = clock date ("MM-DD-YYYY"), time text = clock time ("HH:MM:SS").
void takeRealTime(Surface& surface, SelectedDateTime& selected);
// Asks "Date (MM-DD) " and "Time (HH:MM) " in the current colour; an empty reply takes the
// clock's text for that one alone.
void runDateTimeDialog(Surface& surface, SelectedDateTime& selected);

}  // namespace skyhop
