/*
 * Checks how Surface turns world coordinates into pixel columns and rows, with a world window set
 * and without one. The fixture fixes one viewport and window, and two parameterized suites feed it
 * pairs of world value and expected pixel. The standalone tests build their own surface to cover
 * the mapping without a window and the saturation limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

// The map frame: window (−180, −90)-(180, 90) on pixel columns 200 … 600, rows 49 … 332.
class MapFrameMapping : public ::testing::TestWithParam<std::pair<float, int>> {
protected:
    MapFrameMapping() : surface(platform) {
        surface.setGraphicsMode();
        surface.setViewport(200, 49, 600, 332, 7);
        surface.setWorldWindow(-180, -90, 180, 90);
    }
    // Must stay declared before surface: members are constructed in declaration order, and surface
    // is built from platform.
    QueuePlatform platform;
    Surface surface;
};

// Separate suites, so that column pairs and row pairs can be instantiated independently on the
// same fixture.
class MapColumn : public MapFrameMapping {};
class MapRow : public MapFrameMapping {};

TEST_P(MapColumn, IsTwoHundredPlusRoundedOffset) {
    EXPECT_EQ(surface.toPixelX(GetParam().first), GetParam().second);
}

// The offset is rounded before the origin is added. For y = 0, 141.5 goes to 142 and gives 191,
// whereas rounding the sum 190.5 to even would give 190.
TEST_P(MapRow, IsFortyNinePlusRoundedOffset) {
    EXPECT_EQ(surface.toPixelY(GetParam().first), GetParam().second);
}

// (x + 180)·400/360 is exactly 22.5 for x = −159.75 and 67.5 for x = −119.25: halves go to even.
INSTANTIATE_TEST_SUITE_P(Columns, MapColumn,
                         ::testing::Values(std::pair{-180.0f, 200}, std::pair{180.0f, 600},
                                           std::pair{0.0f, 400}, std::pair{179.0f, 599},
                                           std::pair{-159.75f, 222}, std::pair{-119.25f, 268},
                                           std::pair{-179.5f, 201}, std::pair{400.0f, 844}));

// (90 − y)·283/180 is exactly 141.5 for y = 0, −141.5 for y = 180 and 424.5 for y = −180.
INSTANTIATE_TEST_SUITE_P(Rows, MapRow,
                         ::testing::Values(std::pair{90.0f, 49}, std::pair{-90.0f, 332},
                                           std::pair{89.0f, 51}, std::pair{45.0f, 120},
                                           std::pair{0.0f, 191}, std::pair{180.0f, -93},
                                           std::pair{-180.0f, 473}));

TEST(WorldMapping, WithoutWindowWorldIsPixelsRoundedHalfToEven) {
    QueuePlatform platform;
    Surface surface(platform);
    surface.setGraphicsMode();
    surface.setViewport(100, 100, 200, 200);  // a viewport alone does not move the origin
    EXPECT_EQ(surface.toPixelX(2.5f), 2);
    EXPECT_EQ(surface.toPixelX(3.5f), 4);
    // Without a window y is not flipped, so 10.4 stays positive.
    EXPECT_EQ(surface.toPixelY(-0.5f), 0);
    EXPECT_EQ(surface.toPixelY(10.4f), 10);
}

TEST(WorldMapping, HugeAndInvalidValuesSaturate) {
    QueuePlatform platform;
    Surface surface(platform);
    surface.setGraphicsMode();
    surface.setWorldWindow(0, 0, 1, 1);
    EXPECT_EQ(surface.toPixelX(1e30f), 1000000);
    EXPECT_EQ(surface.toPixelX(-1e30f), -1000000);
    // A window flips y, so a huge positive y saturates at the negative limit.
    EXPECT_EQ(surface.toPixelY(1e30f), -1000000);
    EXPECT_EQ(surface.toPixelX(std::numeric_limits<float>::infinity()), 1000000);
    // Only the magnitude is pinned for NaN; either sign passes.
    EXPECT_EQ(std::abs(surface.toPixelX(std::numeric_limits<float>::quiet_NaN())), 1000000);
    surface.setWorldWindow(5, 5, 5, 5);  // degenerate window: no crash, a saturated value
    EXPECT_LE(std::abs(surface.toPixelX(6)), 1000000);
}

}  // namespace
}  // namespace skyhop
