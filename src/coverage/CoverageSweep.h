#pragma once
// The prediction from the home station to every cell of a coverage grid, split over threads.
// Each cell is the prediction a typed position there gives: the same model, the same land and
// sea test and the same date, time and sunspot number.

#include <array>
#include <cstdint>
#include <optional>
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

// The path terms of every cell (home, path mode, defaults and land and sea of the inputs), which
// stay the same at every time: worked out once, they serve the sweeps of a whole day.
class CoveragePaths {
public:
    CoveragePaths(const CoverageGrid& grid, const CoverageInputs& inputs, int threads);
    const PathTerms& cell(std::size_t index) const { return *paths_[index]; }
    std::size_t size() const { return paths_.size(); }

private:
    std::vector<std::optional<PathTerms>> paths_;
};

// threads ≤ 0 takes every hardware thread. The cells are the same for any thread count, and the
// same with the paths worked out beforehand (for the same grid and inputs) or not.
CoverageSweep sweepCoverage(const CoverageGrid& grid, const CoverageInputs& inputs, int threads,
                            const CoveragePaths* paths = nullptr);

}  // namespace skyhop
