#pragma once
// The per-band signal prediction report in the dialog panel.

#include "propagation/Propagation.h"

namespace skyhop {

class Surface;

void showSignalReport(Surface& surface, const PropagationResults& results, float Fmuf, float F_LUF);

}  // namespace skyhop
