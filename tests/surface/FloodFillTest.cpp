#include <gtest/gtest.h>

#include "PixelRows.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

using test::countPixels;
using test::pixelRows;
using Rows = std::vector<std::string>;

class Fill : public ::testing::Test {
protected:
    Fill() : surface(platform) { surface.setGraphicsMode(); }
    QueuePlatform platform;
    Surface surface;
};

TEST_F(Fill, FillsTheInsideOfAClosedShapeOnly) {
    surface.drawBox(1, 1, 6, 4, 7);
    surface.drawLine(3, 1, 3, 4, 7);  // splits the inside into two rooms
    surface.floodFill(5, 2, 4, 7);
    EXPECT_EQ(pixelRows(surface.screen(), 0, 0, 7, 5), (Rows{
                                                           "........",
                                                           ".777777.",
                                                           ".7.7447.",
                                                           ".7.7447.",
                                                           ".777777.",
                                                           "........",
                                                       }));
}

TEST_F(Fill, DoesNotLeakThroughADiagonalBorder) {
    surface.setViewport(0, 0, 9, 9);
    surface.drawLine(0, 0, 9, 9, 7);
    surface.floodFill(7, 2, 1, 7);
    for (int y = 0; y <= 9; ++y) {
        for (int x = 0; x <= 9; ++x) {
            const int expected = x > y ? 1 : x == y ? 7 : 0;
            EXPECT_EQ(surface.screen().pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(Fill, IsClippedToTheViewport) {
    surface.setViewport(10, 20, 19, 24);
    surface.floodFill(12, 22, 2, 7);
    EXPECT_EQ(countPixels(surface.screen(), 2), 50);
    EXPECT_EQ(surface.screen().pixel(10, 20), 2);
    EXPECT_EQ(surface.screen().pixel(19, 24), 2);
}

TEST_F(Fill, SeedOnTheBorderColourOrOutsideTheViewportFillsNothing) {
    surface.setViewport(10, 10, 20, 20, 7);  // the border itself lies outside the viewport
    surface.drawLine(15, 10, 15, 20, 7);
    surface.floodFill(15, 12, 4, 7);  // on a border-colour pixel
    surface.floodFill(9, 12, 4, 7);   // outside the viewport
    surface.floodFill(30, 30, 4, 7);
    EXPECT_EQ(countPixels(surface.screen(), 4), 0);
}

// The fill stops only at the border colour: pixels of other colours, of the fill colour
// included, are filled over, and the fill ends even when it cannot tell filled pixels by colour.
struct ColourCase {
    const char* name;
    int fillColour, borderColour;
};

class FillColours : public Fill, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(FillColours, SpreadsOverEveryColourButTheBorder) {
    const auto [name, fillColour, borderColour] = GetParam();
    surface.setViewport(0, 0, 7, 3);
    // stripes of the fill colour and other colours; the seed sits on a fill-colour pixel
    for (int x = 0; x <= 7; ++x) surface.drawLine(x, 0, x, 3, x % 3 == 0 ? fillColour : x + 8);
    surface.drawLine(6, 0, 6, 3, borderColour);
    surface.floodFill(3, 1, fillColour, borderColour);
    for (int y = 0; y <= 3; ++y) {
        for (int x = 0; x <= 7; ++x) {
            const int expected = x < 6 ? fillColour : x == 6 ? borderColour : 15;
            EXPECT_EQ(surface.screen().pixel(x, y), expected) << name << " " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, FillColours,
                         ::testing::Values(ColourCase{"fill 2 over itself", 2, 7},
                                           ColourCase{"fill 0 over a blank screen", 0, 7},
                                           ColourCase{"fill equal to another colour", 9, 7}),
                         [](const auto& testCase) { return std::to_string(testCase.index); });

TEST_F(Fill, FillInTheBorderColourEnds) {
    surface.drawBox(0, 0, 4, 3, 7);
    surface.floodFill(2, 1, 7, 7);
    EXPECT_EQ(countPixels(surface.screen(), 7), 20);
}

TEST_F(Fill, CoversAConcaveRegionThroughNarrowGaps) {
    // a comb: the region is reached only by going down, around and up again
    surface.setViewport(0, 0, 8, 4);
    for (int x = 1; x <= 7; x += 2) surface.drawLine(x, 0, x, 3, 7);
    surface.floodFill(0, 0, 4, 7);
    EXPECT_EQ(pixelRows(surface.screen(), 0, 0, 8, 4), (Rows{
                                                           "474747474",
                                                           "474747474",
                                                           "474747474",
                                                           "474747474",
                                                           "444444444",
                                                       }));
}

TEST_F(Fill, FillsInWorldCoordinates) {
    surface.setViewport(200, 49, 600, 332, 7);
    surface.setWorldWindow(-180, -90, 180, 90);
    surface.drawLine(0, -90, 0, 90, 7);
    surface.floodFill(90, 0, 1, 7);
    EXPECT_EQ(surface.readPixel(179, 89), 1);
    EXPECT_EQ(surface.readPixel(-1, 0), 0);
    EXPECT_EQ(countPixels(surface.screen(), 1), 200 * 284);
}

}  // namespace
}  // namespace skyhop
