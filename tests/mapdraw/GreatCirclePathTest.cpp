#include <gtest/gtest.h>

#include <cmath>

#include "mapdraw/GreatCirclePath.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

class GreatCirclePathTest : public ::testing::Test {
protected:
    GreatCirclePathTest() : surface(platform) {
        surface.setGraphicsMode();
        setUpMapFrame(surface, frame);
        surface.clearViewport();
    }
    QueuePlatform platform;
    Surface surface{platform};
    MapFrame frame;
    PathBuffers buffers;
    const GeoPoint home{40, -75};
};

TEST_F(GreatCirclePathTest, DrawsFromHomeToDxAndKeepsThePoints) {
    drawGreatCirclePath(surface, frame, {51.5f, 0}, PathMode::Short, home, buffers);
    EXPECT_TRUE(buffers.drawn);
    EXPECT_NEAR(buffers.points.x[0], 0, 1e-3f);
    EXPECT_NEAR(buffers.points.y[0], 40, 1e-3f);
    EXPECT_NEAR(buffers.points.x[PathPointCount - 1], 75, 1e-3f);
    EXPECT_NEAR(buffers.points.y[PathPointCount - 1], 51.5f, 1e-3f);
    EXPECT_EQ(surface.readPixel(0, 40), 14);
    EXPECT_EQ(surface.readPixel(75, 51.5f), 14);
    EXPECT_EQ(surface.readPixel(-75, 0), 0);
}

TEST_F(GreatCirclePathTest, PreviousPathIsDrawnOverInColourTwo) {
    drawGreatCirclePath(surface, frame, {51.5f, 0}, PathMode::Short, home, buffers);
    drawGreatCirclePath(surface, frame, {-34, -58}, PathMode::Short, home, buffers);
    EXPECT_EQ(surface.readPixel(75, 51.5f), 2);
    EXPECT_EQ(surface.readPixel(17, -34), 14);  // Δλ = −58 + 75
    EXPECT_EQ(surface.readPixel(0, 40), 14);    // home is on both: the new path wins
    EXPECT_NEAR(buffers.points.x[PathPointCount - 1], 17, 1e-3f);
}

TEST_F(GreatCirclePathTest, LongPathIsBrokenAtTheMapEdge) {
    drawGreatCirclePath(surface, frame, {51.5f, 0}, PathMode::Long, home, buffers);
    // Where the path leaves one side of the map and comes back on the other, no line joins them.
    int jump = 0;
    for (int i = 1; i < PathPointCount; ++i) {
        if (std::fabs(buffers.points.x[i] - buffers.points.x[i - 1]) > 108) jump = i;
    }
    ASSERT_GT(jump, 0);
    const int row = surface.toPixelY((buffers.points.y[jump] + buffers.points.y[jump - 1]) / 2);
    int lit = 0;
    for (int col = 200; col <= 600; ++col) lit += surface.screen().pixel(col, row) == 14;
    EXPECT_LT(lit, 20);
}

}  // namespace
}  // namespace skyhop
