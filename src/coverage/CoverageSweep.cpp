#include "coverage/CoverageSweep.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace skyhop {

namespace {

// One model call as the prediction run makes it, on copies of the inputs (the model takes every
// parameter by reference).
CellPrediction predictCell(const CoverageInputs& in, float lat, float lon, float& GMT,
                           PropagationResults& results) {
    float TLAT = in.home.lat, TLON = in.home.lon, RLAT = lat, RLON = lon;
    std::int16_t pathMode = in.mode == PathMode::Short ? 0 : -1;
    std::int16_t month = in.month;
    float day = in.day, localTime = in.localTime, SSN = in.SSN;
    std::int16_t hops = 0, extraHops = 0;
    CellPrediction cell;
    predictPropagation(TLAT, TLON, RLAT, RLON, pathMode, month, day, localTime, SSN, hops,
                       extraHops, cell.Fmuf, cell.F_LUF, cell.E_CUTOFF, *in.defaults, *in.seaTest,
                       results);
    cell.hops = hops;
    for (int i = 0; i < kBandCount; ++i) cell.PR[i] = results.bands[i].PR;
    GMT = results.GMT;
    return cell;
}

int threadCount(int requested, int rows) {
    int n = requested > 0 ? requested : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(n, 1, std::max(rows, 1));
}

}  // namespace

CoverageSweep sweepCoverage(const CoverageGrid& grid, const CoverageInputs& inputs, int threads) {
    CoverageSweep sweep;
    sweep.cells.resize(grid.size());
    std::atomic<int> nextRow{0};
    // Rows are handed out one at a time; each cell has its own slot, so the order of work does
    // not show in the result.
    const auto work = [&] {
        PropagationResults results;
        float GMT = 0;
        for (int row = nextRow++; row < grid.rows(); row = nextRow++) {
            const float lat = grid.latitude(row);
            CellPrediction* out =
                sweep.cells.data() + static_cast<std::size_t>(row) * grid.columns();
            for (int column = 0; column < grid.columns(); ++column)
                out[column] = predictCell(inputs, lat, grid.longitude(column), GMT, results);
        }
    };
    const int n = threadCount(threads, grid.rows());
    std::vector<std::thread> pool;
    pool.reserve(n - 1);
    for (int t = 1; t < n; ++t) pool.emplace_back(work);
    work();
    for (std::thread& thread : pool) thread.join();
    // GMT depends only on the home and the time.
    PropagationResults results;
    predictCell(inputs, grid.latitude(0), grid.longitude(0), sweep.GMT, results);
    return sweep;
}

}  // namespace skyhop
