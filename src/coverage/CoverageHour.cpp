#include "coverage/CoverageHour.h"

#include <cmath>
#include <cstdio>

namespace skyhop {

std::string clockText(float hours) {
    constexpr int kMinutesPerDay = 24 * 60;
    int minutes = static_cast<int>(std::lround(hours * 60.0f)) % kMinutesPerDay;
    if (minutes < 0) minutes += kMinutesPerDay;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

CoverageHour coverageHour(const CoverageSweep& sweep, const CoverageChoice& choice,
                          float localTime) {
    CoverageHour hour{clockText(localTime), clockText(sweep.GMT), {}, {}};
    hour.values.reserve(sweep.cells.size());
    hour.bins.reserve(sweep.cells.size());
    for (const CellPrediction& cell : sweep.cells) {
        hour.values.push_back(cellValue(cell, choice));
        hour.bins.push_back(static_cast<std::uint8_t>(cellBin(cell, choice)));
    }
    return hour;
}

}  // namespace skyhop
