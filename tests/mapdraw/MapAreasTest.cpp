#include <gtest/gtest.h>

#include "data/MapFrame.h"
#include "mapdraw/MapAreas.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

class MapAreasTest : public ::testing::Test {
protected:
    MapAreasTest() : surface(platform) {
        surface.setGraphicsMode();
        setUpMapFrame(surface, frame);
    }
    QueuePlatform platform;
    Surface surface{platform};
    MapFrame frame;
};

TEST_F(MapAreasTest, FillsStopAtOutlineColour) {
    // A closed coast around the inland seed at 95° W, 45° N.
    surface.drawBox(-100, 40, -90, 50, 7);
    paintMapAreas(surface, 0);
    EXPECT_EQ(surface.readPixel(-95, 45), 2);
    EXPECT_EQ(surface.readPixel(-99, 41), 2);
    EXPECT_EQ(surface.readPixel(-100, 45), 7);
    EXPECT_EQ(surface.readPixel(-101, 45), 1);  // the sea outside it
    EXPECT_EQ(surface.readPixel(0, 0), 1);
    EXPECT_EQ(surface.readPixel(179.5f, 0), 7);  // the frame bounds every fill
}

TEST_F(MapAreasTest, SeedOnOutlineColourFillsNothing) {
    // The left side of this box runs through the seed at 6° E on the equator; no other seed
    // lies inside it.
    surface.drawBox(6, -4, 12, 4, 7);
    paintMapAreas(surface, 0);
    EXPECT_EQ(surface.readPixel(9, 0), 0);
    EXPECT_EQ(surface.readPixel(3, 0), 1);
}

TEST_F(MapAreasTest, SeedsFollowTheHomeLongitude) {
    // Home 90° W: the inland seed at 95° W lands at x = −5 and the Gulf of Guinea seed at 96.
    surface.drawBox(-8, 40, -2, 50, 7);
    surface.drawBox(93, -3, 99, 3, 7);
    paintMapAreas(surface, -90);
    EXPECT_EQ(surface.readPixel(-5, 45), 2);
    EXPECT_EQ(surface.readPixel(96, 0), 1);
}

TEST_F(MapAreasTest, EdgeSeedsOutsideTheFrameLandOnTicks) {
    // Home 0: the seeds at x = ±180 lie on the viewport's edge columns, outside the frame box,
    // at 88° N and on the equator, where the edge ticks are: they fill nothing, and neither does
    // the seed at 0°, 88° N on the top tick at x = 0.
    paintMapAreas(surface, 0);
    const Screen& screen = surface.screen();
    for (const int col : {200, 600}) {
        for (int row = 49; row <= 332; ++row) {
            ASSERT_NE(screen.pixel(col, row), 1) << col << "," << row;
        }
    }
    EXPECT_EQ(screen.pixel(600, surface.toPixelY(0)), 7);
    EXPECT_EQ(screen.pixel(600, surface.toPixelY(88)), 7);
    EXPECT_EQ(surface.readPixel(0, 88), 7);
    EXPECT_EQ(surface.readPixel(5, 88), 1);  // the Arctic, from the other seeds
}

TEST_F(MapAreasTest, GridIsDrawnOverTheFillsInColourSix) {
    paintMapAreas(surface, 0);
    drawGrid(surface);
    for (const float lat : {-90.0f, -60.0f, -30.0f, 0.0f, 30.0f, 60.0f, 90.0f}) {
        EXPECT_EQ(surface.readPixel(10, lat), 6) << lat;
        EXPECT_EQ(surface.readPixel(-180, lat + (lat < 90 ? 10 : -10)), 6) << lat;
    }
    for (const float x : {-180.0f, -120.0f, -60.0f, 0.0f, 60.0f, 120.0f, 180.0f}) {
        EXPECT_EQ(surface.readPixel(x, 10), 6) << x;
    }
    EXPECT_EQ(surface.readPixel(30, 10), 1);        // between the lines the sea stays
    EXPECT_EQ(surface.readPixel(-150, -89.5f), 7);  // the frame box row between grid rows
}

}  // namespace
}  // namespace skyhop
