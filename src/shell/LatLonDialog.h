#pragma once
// The DX position typed as latitude and longitude, left in slot 1 of the candidate list.

#include "data/Lookup.h"

namespace skyhop {

class Surface;

// Slot 1 for a typed position: latitude as typed (degrees, positive North), longitude negated to
// positive East, empty prefix, label "Lat= " + numberText(lat) + " .. Long= " +
// numberText(longitudeWest).
void fillTypedPosition(CandidateList& candidates, float latitude, float longitudeWest);
// Clears the dialog panel, prints "Enter DX Lat/Long " and asks for the two numbers (the
// longitude positive West) with an empty prompt; fills slot 1.
void runLatLonDialog(Surface& surface, CandidateList& candidates);

}  // namespace skyhop
