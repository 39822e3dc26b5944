#pragma once
// The prediction from the home station to every cell of a coverage grid, split over threads.
// Each cell is the prediction a typed position there gives: the same model call, the same land
// and sea test and the same date, time and sunspot number.

#include <array>
#include <cstdint>
#include <vector>

#include "core/BandTable.h"
#include "core/GeoPoint.h"
#include "core/StationDefaults.h"
#include "coverage/CoverageGrid.h"
#include "propagation/Propagation.h"

namespace skyhop {

// What every cell shares. The sea test is asked from several threads at once: it must answer
// from const state only.
struct CoverageInputs {
    GeoPoint home;  // longitude positive East
    PathMode mode = PathMode::Short;
    std::int16_t month = 1;  // as the terminator drawing left it: month index + 1
    float day = 0;
    float localTime = 0;  // hours at home
    float SSN = 0;
    const StationDefaults* defaults = nullptr;
    const SeaTest* seaTest = nullptr;
};

struct CellPrediction {
    float Fmuf = 0, F_LUF = 0, E_CUTOFF = 0;  // MHz
    std::int16_t hops = 0;
    std::array<float, kBandCount> PR{};  // dB
};

struct CoverageSweep {
    float GMT = 0;                      // hours, the same for every cell
    std::vector<CellPrediction> cells;  // in the grid's cell order
};

// threads ≤ 0 takes every hardware thread. The cells are the same for any thread count.
CoverageSweep sweepCoverage(const CoverageGrid& grid, const CoverageInputs& inputs, int threads);

}  // namespace skyhop
