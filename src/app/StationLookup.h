#pragma once
// The lookup files of the station: cty.dat and callareas.txt from the working directory, else
// from the installed station files (a station directory made before they were shipped).

#include <string>

#include "lookup/Target.h"

namespace skyhop {

// Read once per process. nullptr when neither place has cty.dat; FatalError (naming the file)
// when a file is there but broken.
const LookupData* stationLookupData();

// The DX text resolved, or BadArgument "OPTION: why" ("why" alone for an empty option).
Target requireTarget(const std::string& option, const std::string& text, TargetAs as);

}  // namespace skyhop
