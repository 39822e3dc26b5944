#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "data/MapFrame.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

class MapFrameTest : public ::testing::Test {
protected:
    MapFrameTest() : surface(platform) { surface.setGraphicsMode(); }
    int px(int col, int row) const { return surface.screen().pixel(col, row); }
    // Columns of one pixel row that hold colour 7.
    std::vector<int> outlineColumns(int row) const {
        std::vector<int> cols;
        for (int col = 0; col < kScreenWidthPx; ++col) {
            if (px(col, row) == 7) cols.push_back(col);
        }
        return cols;
    }
    std::vector<int> outlineRows(int col) const {
        std::vector<int> rows;
        for (int row = 0; row < kScreenHeightPx; ++row) {
            if (px(col, row) == 7) rows.push_back(row);
        }
        return rows;
    }
    QueuePlatform platform;
    Surface surface{platform};
    MapFrame frame;
};

TEST_F(MapFrameTest, SetsTheWindowExtents) {
    setUpMapFrame(surface, frame);
    EXPECT_EQ(frame.x.span, 360);
    EXPECT_EQ(frame.x.min, -180);
    EXPECT_EQ(frame.x.max, 180);
    EXPECT_EQ(frame.y.span, 180);
    EXPECT_EQ(frame.y.min, -90);
    EXPECT_EQ(frame.y.max, 90);
    EXPECT_EQ(surface.toPixelX(-180), 200);
    EXPECT_EQ(surface.toPixelX(180), 600);
    EXPECT_EQ(surface.toPixelY(90), 49);
    EXPECT_EQ(surface.toPixelY(-90), 332);
    EXPECT_EQ(surface.foreground(), 2);
    EXPECT_EQ(surface.background(), 0);
}

TEST_F(MapFrameTest, BorderOutsideTheViewportAndBoxInside) {
    setUpMapFrame(surface, frame);
    // Border one pixel outside columns 200 … 600, rows 49 … 332.
    for (const int row : {48, 190, 333}) EXPECT_EQ(px(199, row), 7) << row;
    for (const int row : {48, 190, 333}) EXPECT_EQ(px(601, row), 7) << row;
    for (const int col : {199, 400, 601}) EXPECT_EQ(px(col, 48), 7) << col;
    for (const int col : {199, 400, 601}) EXPECT_EQ(px(col, 333), 7) << col;
    EXPECT_EQ(px(198, 190), 0);
    EXPECT_EQ(px(602, 190), 0);
    // The box from (−179.5, −89.5) to (179.5, 89.5): columns 201 and 599, rows 50 and 331.
    EXPECT_EQ(px(201, 190), 7);
    EXPECT_EQ(px(599, 190), 7);
    EXPECT_EQ(px(400, 50), 7);
    EXPECT_EQ(px(400, 331), 7);
    EXPECT_EQ(px(400, 190), 0);
    EXPECT_EQ(px(300, 100), 0);
}

TEST_F(MapFrameTest, TicksAlongTheEdges) {
    setUpMapFrame(surface, frame);
    // Top and bottom: 13 ticks every 30° (1.8° long: rows 49 … 52 and 329 … 332).
    std::vector<int> tickCols;
    for (int i = 0; i <= 12; ++i) tickCols.push_back(surface.toPixelX(-180.0f + 30.0f * i));
    std::vector<int> expected = tickCols;  // with the box sides and the border
    expected.insert(expected.begin() + 1, 201);
    expected.insert(expected.end() - 1, 599);
    expected.insert(expected.begin(), 199);
    expected.push_back(601);
    EXPECT_EQ(outlineColumns(52), expected);
    EXPECT_EQ(outlineColumns(329), expected);
    EXPECT_EQ(outlineColumns(53), (std::vector<int>{199, 201, 599, 601}));
    EXPECT_EQ(tickCols[1], 233);
    // Left and right: 13 ticks every 15° (3.6° long: columns 200 … 204 and 596 … 600).
    std::vector<int> tickRows;
    for (int i = 0; i <= 12; ++i) tickRows.push_back(surface.toPixelY(-90.0f + 15.0f * i));
    std::vector<int> rows = tickRows;
    std::sort(rows.begin(), rows.end());
    rows.insert(rows.begin() + 1, 50);
    rows.insert(rows.end() - 1, 331);
    rows.insert(rows.begin(), 48);
    rows.push_back(333);
    EXPECT_EQ(outlineRows(204), rows);
    EXPECT_EQ(outlineRows(596), rows);
    EXPECT_EQ(outlineRows(205), (std::vector<int>{48, 50, 331, 333}));
}

TEST_F(MapFrameTest, ViewportClipsLaterDrawing) {
    setUpMapFrame(surface, frame);
    surface.drawLine(-200, 0, 200, 0, 14);
    EXPECT_EQ(px(200, surface.toPixelY(0)), 14);
    EXPECT_EQ(px(600, surface.toPixelY(0)), 14);
    EXPECT_EQ(px(601, surface.toPixelY(0)), 7);
    EXPECT_EQ(px(610, surface.toPixelY(0)), 0);
}

TEST_F(MapFrameTest, ViewportCornersAreClampedToTheScreen) {
    AxisExtent ax, ay;
    setMapWindow(surface, 0, 10, 0, 10, ax, ay);
    setMapViewport(surface, 7, -50, 700, -5, 400, ax, ay, 100, 100);
    // The whole screen: the border falls outside it, the ticks at the corners remain.
    EXPECT_EQ(surface.toPixelX(0), 0);
    EXPECT_EQ(surface.toPixelX(10), 639);
    EXPECT_EQ(surface.toPixelY(0), 349);
    EXPECT_EQ(surface.toPixelY(10), 0);
    EXPECT_EQ(px(0, 349), 7);
    EXPECT_EQ(px(0, 0), 7);
    EXPECT_EQ(px(320, 175), 0);
}

struct PolylineCase {
    const char* name;
    std::vector<float> xs, ys;
    int n;
    std::array<float, 2> probe;  // world point between the first two points
    bool drawn;
};

class DrawPolylineTest : public MapFrameTest, public ::testing::WithParamInterface<PolylineCase> {};

TEST_P(DrawPolylineTest, LeavesOutLongJumps) {
    setUpMapFrame(surface, frame);
    surface.clearViewport();
    const PolylineCase& c = GetParam();
    drawPolyline(surface, 14, c.xs, c.ys, c.n, frame.x, frame.y);
    EXPECT_EQ(surface.readPixel(c.probe[0], c.probe[1]), c.drawn ? 14 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, DrawPolylineTest,
    ::testing::Values(PolylineCase{"XJumpAtLimit", {-54, 54}, {0, 0}, 2, {0, 0}, true},
                      PolylineCase{"XJumpBeyond", {-54, 54.5f}, {0, 0}, 2, {0, 0}, false},
                      PolylineCase{"YJumpAtLimit", {0, 0}, {-27, 27}, 2, {0, 0}, true},
                      PolylineCase{"YJumpBeyond", {0, 0}, {-27, 27.5f}, 2, {0, 0}, false},
                      PolylineCase{"OnePoint", {0, 10}, {0, 0}, 1, {5, 0}, false},
                      PolylineCase{"NoPoints", {0, 10}, {0, 0}, 0, {5, 0}, false},
                      // Only the first n points are joined.
                      PolylineCase{"CountLimits", {0, 10, 10}, {0, 0, 20}, 2, {10, 10}, false},
                      PolylineCase{"LaterSegment", {0, 150, 160}, {0, 0, 0}, 3, {155, 0}, true},
                      PolylineCase{
                          "SkippedBeforeLater", {0, 150, 160}, {0, 0, 0}, 3, {75, 0}, false}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace skyhop
