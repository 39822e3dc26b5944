#include <gtest/gtest.h>

#include <cstring>

#include "coverage/CoverageSweep.h"

namespace skyhop::test {
namespace {

// Sea east of the home meridian, land west of it.
class EastIsSea : public SeaTest {
public:
    bool isSea(float x, float) const override { return x > 0; }
};

class CoverageSweepTest : public ::testing::Test {
protected:
    CoverageSweepTest() {
        defaults.sunspotNumber = 100;
        defaults.homeLatitude = 40;
        defaults.homeLongitude = -75;
        for (AntennaSpec& a : defaults.homeAntenna) a = {15, "Hor", 3};
        for (AntennaSpec& a : defaults.dxAntenna) a = {10, "Hor", 0};
        inputs.home = {40, -75};
        inputs.month = 6;
        inputs.day = 21;
        inputs.localTime = 12;
        inputs.SSN = 100;
        inputs.defaults = &defaults;
        inputs.seaTest = &sea;
    }
    StationDefaults defaults;
    EastIsSea sea;
    CoverageInputs inputs;
};

bool sameBytes(const CoverageSweep& a, const CoverageSweep& b) {
    return a.GMT == b.GMT && a.cells.size() == b.cells.size() &&
           std::memcmp(a.cells.data(), b.cells.data(), a.cells.size() * sizeof(CellPrediction)) ==
               0;
}

TEST_F(CoverageSweepTest, EveryThreadCountGivesTheSameCells) {
    const CoverageGrid grid(6.0f);
    const CoverageSweep one = sweepCoverage(grid, inputs, 1);
    ASSERT_EQ(one.cells.size(), grid.size());
    for (int threads : {2, 7, 64, 0}) {
        EXPECT_TRUE(sameBytes(sweepCoverage(grid, inputs, threads), one)) << threads;
    }
    inputs.mode = PathMode::Long;
    EXPECT_FALSE(sameBytes(sweepCoverage(grid, inputs, 3), one));
}

TEST_F(CoverageSweepTest, PathsWorkedOutOnceServeEveryHour) {
    const CoverageGrid grid(10.0f);
    const CoveragePaths paths(grid, inputs, 3);
    ASSERT_EQ(paths.size(), grid.size());
    for (float hour : {0.0f, 7.5f, 12.0f, 23.0f}) {
        inputs.localTime = hour;
        EXPECT_TRUE(
            sameBytes(sweepCoverage(grid, inputs, 2, &paths), sweepCoverage(grid, inputs, 5)))
            << hour;
    }
}

TEST_F(CoverageSweepTest, EachCellIsTheModelsPredictionForItsPosition) {
    const CoverageGrid grid(30.0f);
    const CoverageSweep sweep = sweepCoverage(grid, inputs, 4);
    EXPECT_EQ(sweep.GMT, 16.0f);  // 12:00 local at 75° W in June, on summer time
    for (int row : {0, 2, 6}) {
        for (int column : {0, 3, 11}) {
            float TLAT = 40, TLON = -75, RLAT = grid.latitude(row), RLON = grid.longitude(column);
            float day = 21, localTime = 12, SSN = 100, Fmuf = 0, F_LUF = 0, E_CUTOFF = 0;
            std::int16_t pathMode = 0, month = 6, hops = 0, extraHops = 0;
            PropagationResults results;
            predictPropagation(TLAT, TLON, RLAT, RLON, pathMode, month, day, localTime, SSN, hops,
                               extraHops, Fmuf, F_LUF, E_CUTOFF, defaults, sea, results);
            const CellPrediction& cell =
                sweep.cells[static_cast<std::size_t>(row) * grid.columns() + column];
            EXPECT_EQ(cell.Fmuf, Fmuf);
            EXPECT_EQ(cell.F_LUF, F_LUF);
            EXPECT_EQ(cell.E_CUTOFF, E_CUTOFF);
            EXPECT_EQ(cell.hops, hops);
            for (int i = 0; i < kBandCount; ++i) EXPECT_EQ(cell.PR[i], results.bands[i].PR);
        }
    }
}

}  // namespace
}  // namespace skyhop::test
