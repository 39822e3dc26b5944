#pragma once
// The hours of one path as a picture: local time across, frequency up, the MUF, LUF and F-to-E
// cutoff as curves and the eight bands as lines coloured where they are open; drawn on a
// surface and written as its palette PNG. For the ITU engine the curves are the operational
// MUF, its upper decile (exceeded on 10 % of the days) and the operating mode's LUF, and each
// frequency's line is green where the mode is usable (its reliability reaches the minimum),
// dark green where it is below that but 10 % or more, and brown where it is shut.

#include <string>
#include <vector>

#include "service/Predictions.h"
#include "surface/Screen.h"

namespace skyhop {

class Surface;

// Top of the frequency axis, MHz: 30, or the next multiple of 5 at least 2 MHz above the highest
// Fmuf (the ITU engine: the MUF's upper decile) when that is above 28.
float chartTopMHz(const std::vector<HourOfDay>& hours);

// Draws the chart for 24 hours on a graphics surface (cleared first). title names the DX position.
void drawHoursChart(Surface& surface, const std::vector<HourOfDay>& hours,
                    const std::string& title);

// drawHoursChart on a surface of its own, its screen.
Screen hoursChartScreen(const std::vector<HourOfDay>& hours, const std::string& title);
// drawHoursChart on a surface of its own, written to path; FatalError when it cannot be written.
void writeHoursChart(const std::vector<HourOfDay>& hours, const std::string& title,
                     const std::string& path);

}  // namespace skyhop
