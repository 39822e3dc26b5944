#include "coverage/CoverageSweep.h"

#include "coverage/RowPool.h"
#include "propagation/HopGeometry.h"

namespace skyhop {

namespace {

// The path of one cell as the model call of a prediction run sets it up.
PathTerms cellPath(const CoverageInputs& in, float lat, float lon) {
    const std::int16_t pathMode = in.mode == PathMode::Short ? 0 : -1;
    return PathTerms(in.home.lat, in.home.lon, lat, lon, pathMode, 0, *in.defaults, *in.seaTest,
                     nullptr);
}

CellPrediction predictCell(const CoverageInputs& in, const PathTerms& path,
                           PropagationResults& results) {
    CellPrediction cell;
    predictOnPath(path, in.month, in.day, in.localTime, in.SSN, cell.Fmuf, cell.F_LUF,
                  cell.E_CUTOFF, results);
    cell.hops = path.hops;
    for (int i = 0; i < kBandCount; ++i) cell.PR[i] = results.bands[i].PR;
    return cell;
}

}  // namespace

CoveragePaths::CoveragePaths(const CoverageGrid& grid, const CoverageInputs& inputs, int threads)
    : paths_(grid.size()) {
    forEachRow(grid.rows(), threads, [&](int row) {
        const std::size_t first = static_cast<std::size_t>(row) * grid.columns();
        for (int column = 0; column < grid.columns(); ++column) {
            paths_[first + column].emplace(
                cellPath(inputs, grid.latitude(row), grid.longitude(column)));
        }
    });
}

CoverageSweep sweepCoverage(const CoverageGrid& grid, const CoverageInputs& inputs, int threads,
                            const CoveragePaths* paths) {
    CoverageSweep sweep;
    sweep.cells.resize(grid.size());
    struct RowWork {
        const CoverageGrid* grid;
        const CoverageInputs* inputs;
        const CoveragePaths* paths;
        CoverageSweep* sweep;
        PropagationResults results;  // scratch of the thread
        void operator()(int row) {
            const std::size_t first = static_cast<std::size_t>(row) * grid->columns();
            for (int column = 0; column < grid->columns(); ++column) {
                const std::size_t index = first + static_cast<std::size_t>(column);
                sweep->cells[index] = paths ? predictCell(*inputs, paths->cell(index), results)
                                            : predictCell(*inputs,
                                                          cellPath(*inputs, grid->latitude(row),
                                                                   grid->longitude(column)),
                                                          results);
            }
        }
    };
    forEachRow(grid.rows(), threads, RowWork{&grid, &inputs, paths, &sweep, {}});
    sweep.GMT = gmtFromLocalTime(inputs.localTime, inputs.home.lon, inputs.month);
    return sweep;
}

}  // namespace skyhop
