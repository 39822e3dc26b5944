// TEMPORARY: stands in for the signal report until it lands; to be deleted.
#include "propagation/report/SignalReport.h"
#include "surface/Surface.h"
namespace skyhop {
void showSignalReport(Surface& surface, const PropagationResults&, float, float) {
    surface.moveCursor(5, 1);
    surface.setColour(14);
    surface.printLine("Signal Predictions (dB)");
}
}  // namespace skyhop
