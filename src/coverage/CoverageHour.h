#pragma once
// One hour of a coverage map as the outputs need it: its times and the shown value and colour
// bin of every cell.

#include <cstdint>
#include <string>
#include <vector>

#include "coverage/CoverageGrid.h"
#include "coverage/CoverageQuantity.h"
#include "coverage/CoverageSweep.h"

namespace skyhop {

struct CoverageHour {
    std::string localTime;           // "HH:MM" at home
    std::string utcTime;             // "HH:MM"
    std::vector<float> values;       // cellValue, in the grid's cell order
    std::vector<std::uint8_t> bins;  // cellBin, the same order
    std::string utc = {};            // "YYYY-MM-DDTHH:MMZ", filled by the run that knows the date
    std::string localDate = {};      // "YYYY-MM-DD" at home, the same
};

// "HH:MM" of an hour count (0 … 24; minutes rounded, 24:00 read as 00:00).
std::string clockText(float hours);
CoverageHour coverageHour(const CoverageSweep& sweep, const CoverageChoice& choice,
                          float localTime);

}  // namespace skyhop
