#pragma once
// The defaults screen and the defaults sequence (read, show and edit, write back).

#include "core/StationDefaults.h"

namespace skyhop {

class Surface;

// The screen and its edit loop; returns when the user accepts. Editing item 2 sets homeChanged.
// A typed value outside the ranges of core/StationLimits.h is asked again; values read from the
// file are shown and kept as they are.
void editDefaults(Surface& surface, StationDefaults& defaults, bool& homeChanged);
// readDefaults, graphics mode, editDefaults, writeDefaults, clear screen, deriveVerticalFlags.
void runDefaults(Surface& surface, StationDefaults& defaults, bool& homeChanged);

}  // namespace skyhop
