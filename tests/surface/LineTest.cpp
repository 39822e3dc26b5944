#include <gtest/gtest.h>

#include "PixelRows.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

using test::countPixels;
using test::pixelRows;
using Rows = std::vector<std::string>;

class Lines : public ::testing::Test {
protected:
    Lines() : surface(platform) { surface.setGraphicsMode(); }
    QueuePlatform platform;
    Surface surface;
};

TEST_F(Lines, ShallowSteepAndBackwardLinesIncludeBothEnds) {
    surface.drawLine(0, 0, 5, 2, 7);
    surface.drawLine(9, 5, 7, 0, 4);  // steep, drawn backwards
    EXPECT_EQ(pixelRows(surface.screen(), 0, 0, 9, 5), (Rows{
                                                           "77.....4..",
                                                           "..77...4..",
                                                           "....77..4.",
                                                           "........4.",
                                                           ".........4",
                                                           ".........4",
                                                       }));
}

TEST_F(Lines, SinglePointAndExactDiagonal) {
    surface.drawLine(3, 3, 3, 3, 2);
    surface.drawLine(5, 0, 8, 3, 1);
    EXPECT_EQ(pixelRows(surface.screen(), 3, 0, 8, 3), (Rows{
                                                           "..1...",
                                                           "...1..",
                                                           "....1.",
                                                           "2....1",
                                                       }));
}

TEST_F(Lines, HugeLineIsClippedToTheViewport) {
    surface.setViewport(10, 10, 20, 20);
    surface.drawLine(-1e6f, 15, 1e6f, 15, 7);
    surface.drawLine(-1e6f, -1e6f, 1e6f, 1e6f, 4);
    EXPECT_EQ(countPixels(surface.screen(), 7), 10);  // row 15, columns 10 … 20 minus (15, 15)
    EXPECT_EQ(countPixels(surface.screen(), 4), 11);  // (10, 10) … (20, 20)
    EXPECT_EQ(surface.screen().pixel(9, 15), 0);
    EXPECT_EQ(surface.screen().pixel(21, 15), 0);
    EXPECT_EQ(surface.screen().pixel(15, 15), 4);
}

// A clipped line has exactly the pixels of the whole line that lie inside the viewport.
TEST_F(Lines, ClippingKeepsThePixelsOfTheWholeLine) {
    const float lines[][4] = {{-37, 3, 61, 29}, {50, -20, 3, 44}, {-5, 40, 70, -9}, {2, 2, 2, 60}};
    QueuePlatform otherPlatform;
    Surface whole(otherPlatform);
    whole.setGraphicsMode();
    surface.setViewport(5, 6, 40, 30);
    for (const auto& l : lines) {
        surface.drawLine(l[0], l[1], l[2], l[3], 7);
        whole.drawLine(l[0], l[1], l[2], l[3], 7);
    }
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            const bool inside = x >= 5 && x <= 40 && y >= 6 && y <= 30;
            EXPECT_EQ(surface.screen().pixel(x, y), inside ? whole.screen().pixel(x, y) : 0)
                << x << "," << y;
        }
    }
}

TEST_F(Lines, RelativeLineStartsAtTheLastPoint) {
    surface.drawLine(1, 1, 3, 1, 7);
    surface.drawLineRelative(0, 2, 4);
    surface.drawLineRelative(-2, 0, 2);
    EXPECT_EQ(pixelRows(surface.screen(), 0, 0, 4, 4), (Rows{
                                                           ".....",
                                                           ".774.",
                                                           "...4.",
                                                           ".222.",
                                                           ".....",
                                                       }));
}

TEST_F(Lines, RelativeStepsAreWorldUnits) {
    surface.setViewport(0, 0, 10, 10);
    surface.setWorldWindow(0, 0, 100, 100);  // 10 units a pixel, y up
    surface.drawLine(0, 0, 0, 0, 7);         // pixel (0, 10)
    surface.drawLineRelative(30, 20, 7);     // to pixel (3, 8)
    EXPECT_EQ(pixelRows(surface.screen(), 0, 8, 3, 10), (Rows{
                                                            "...7",
                                                            ".77.",
                                                            "7...",
                                                        }));
}

TEST_F(Lines, BoxIsAnOutlineClippedToTheViewport) {
    surface.drawBox(6, 4, 1, 1, 6);  // corners in either order
    surface.setViewport(0, 6, 9, 9);
    surface.drawBox(2, 7, 20, 8, 2);
    EXPECT_EQ(pixelRows(surface.screen(), 0, 0, 10, 9), (Rows{
                                                            "...........",
                                                            ".666666....",
                                                            ".6....6....",
                                                            ".6....6....",
                                                            ".666666....",
                                                            "...........",
                                                            "...........",
                                                            "..22222222.",
                                                            "..22222222.",
                                                            "...........",
                                                        }));
}

TEST_F(Lines, ViewportBorderIsOnePixelOutsideAndClippedToTheScreen) {
    surface.setViewport(2, 1, 4, 2, 7);
    EXPECT_EQ(pixelRows(surface.screen(), 0, 0, 6, 4), (Rows{
                                                           ".77777.",
                                                           ".7...7.",
                                                           ".7...7.",
                                                           ".77777.",
                                                           ".......",
                                                       }));
    surface.setViewport(0, 0, 639, 349, 4);  // border wholly off screen
    EXPECT_EQ(countPixels(surface.screen(), 4), 0);
    surface.drawLine(-1, 5, 3, 5, 4);  // drawing still clipped to the viewport = the screen
    EXPECT_EQ(countPixels(surface.screen(), 4), 4);
}

}  // namespace
}  // namespace skyhop
