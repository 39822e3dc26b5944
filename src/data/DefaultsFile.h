#pragma once
// SKYHOP.DEF: the station defaults as 18 text lines, read and written item by item.

#include "core/StationDefaults.h"

namespace skyhop {

inline constexpr const char* kDefaultsFileName = "SKYHOP.DEF";

// Fills defaults (not the derived flags) from SKYHOP.DEF in the working directory. A file cut short
// or holding more than the 18 lines' items ends with the fatal report, leaving defaults as they
// were, so that a file that cannot be read soundly is never rewritten with shifted values.
void readDefaults(StationDefaults& defaults);
// Writes SKYHOP.DEF: a temporary file beside it, flushed, then renamed over it, so a failure
// leaves the previous file whole.
void writeDefaults(const StationDefaults& defaults);
// homeVertical / dxVertical: true when the polarisation text starts with a capital 'V'.
void deriveVerticalFlags(StationDefaults& defaults);

}  // namespace skyhop
