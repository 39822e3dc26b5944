#include <gtest/gtest.h>

#include "coverage/CoverageGrid.h"

namespace skyhop::test {
namespace {

struct GridCase {
    float step;
    int rows, columns;
    float lastLat, lastLon;
};

TEST(CoverageGrid, RowsFromNorthToSouthAndColumnsFromTheDateLineEastwards) {
    const GridCase cases[] = {
        {1.0f, 181, 360, -90.0f, 179.0f},
        {0.25f, 721, 1440, -90.0f, 179.75f},
        {7.0f, 26, 52, -85.0f, 177.0f},  // 360 / 7 does not close the circle
        {30.0f, 7, 12, -90.0f, 150.0f},
    };
    for (const GridCase& c : cases) {
        const CoverageGrid grid(c.step);
        EXPECT_EQ(grid.rows(), c.rows) << c.step;
        EXPECT_EQ(grid.columns(), c.columns) << c.step;
        EXPECT_EQ(grid.size(), static_cast<std::size_t>(c.rows) * c.columns);
        EXPECT_EQ(grid.latitude(0), 90.0f);
        EXPECT_EQ(grid.longitude(0), -180.0f);
        EXPECT_FLOAT_EQ(grid.latitude(c.rows - 1), c.lastLat) << c.step;
        EXPECT_FLOAT_EQ(grid.longitude(c.columns - 1), c.lastLon) << c.step;
    }
}

TEST(CoverageGrid, NearestCellWrapsRoundTheCircleWhenTheColumnsCloseIt) {
    const CoverageGrid whole(30.0f);  // 12 columns: −180 … 150
    const auto cell = [&](int row, int column) {
        return static_cast<std::size_t>(row) * whole.columns() + column;
    };
    EXPECT_EQ(whole.nearestCell(90, -180), cell(0, 0));
    EXPECT_EQ(whole.nearestCell(-90, 150), cell(6, 11));
    EXPECT_EQ(whole.nearestCell(14, 14), cell(3, 6));
    EXPECT_EQ(whole.nearestCell(16, 16), cell(2, 7));
    EXPECT_EQ(whole.nearestCell(0, 170), cell(3, 0));   // nearer to 180 = −180
    EXPECT_EQ(whole.nearestCell(0, 540), cell(3, 0));   // a turn and a half
    EXPECT_EQ(whole.nearestCell(0, -375), cell(3, 5));  // −15 less a turn: the tie goes west
    EXPECT_EQ(whole.nearestCell(95, 0), cell(0, 6));    // beyond the pole: the last row
    EXPECT_EQ(whole.nearestCell(-120, 0), cell(6, 6));

    const CoverageGrid open(7.0f);  // 52 columns: −180 … 177, then a gap of 3° to −180
    EXPECT_EQ(open.nearestCell(90, 178.4f), static_cast<std::size_t>(open.columns() - 1));
    EXPECT_EQ(open.nearestCell(90, 178.6f), 0u);
}

}  // namespace
}  // namespace skyhop::test
