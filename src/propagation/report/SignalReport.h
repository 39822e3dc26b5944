#pragma once
// The per-band signal prediction report in the dialog panel.

#include <string>
#include <vector>

#include "propagation/Propagation.h"

namespace skyhop {

class Surface;

void showSignalReport(Surface& surface, const PropagationResults& results, float Fmuf, float F_LUF);

// The text rows 5 … 24 that showSignalReport leaves on a blank screen, trailing blanks dropped and
// the blank rows after the last text left out: the report's texts without a surface.
std::vector<std::string> signalReportRows(const PropagationResults& results, float Fmuf,
                                          float F_LUF);

}  // namespace skyhop
