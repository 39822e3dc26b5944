#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PixelRows.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

using test::pixelRows;
using Rows = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

class Blocks : public ::testing::Test {
protected:
    Blocks() : surface(platform) { surface.setGraphicsMode(); }
    void setMapFrame() {
        surface.setViewport(200, 49, 600, 332, 7);
        surface.setWorldWindow(-180, -90, 180, 90);
    }
    // A pattern of every colour over the pixel rectangle.
    void paint(int left, int top, int right, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                surface.drawLine(x, y, x, y, (x * 7 + y * 3) % 16);
            }
        }
    }
    QueuePlatform platform;
    Surface surface;
};

TEST_F(Blocks, LayoutIsPlanarWithLittleEndianHeader) {
    // row 0: colours 1, 2, 4, 8 at x 0 … 3, colour 15 at x 9; row 1: colour 3 at x 8
    surface.drawLine(0, 0, 0, 0, 1);
    surface.drawLine(1, 0, 1, 0, 2);
    surface.drawLine(2, 0, 2, 0, 4);
    surface.drawLine(3, 0, 3, 0, 8);
    surface.drawLine(9, 0, 9, 0, 15);
    surface.drawLine(8, 1, 8, 1, 3);
    Bytes buffer(100, 0xee);
    EXPECT_EQ(surface.captureBlock(9, 1, 0, 0, buffer), 4u + 2 * 8);
    const Bytes expected = {10,   0,    2,    0,                             // 10 × 2
                            0x80, 0x40, 0x40, 0x40, 0x20, 0x40, 0x10, 0x40,  // row 0, planes 0 … 3
                            0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00};  // row 1
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 20), expected);
    EXPECT_EQ(buffer[20], 0xee);
}

TEST_F(Blocks, MapAreaCaptureHasTheStoredSizeAndBottomRowFirst) {
    setMapFrame();
    surface.drawLine(-180, -90, -180, -90, 1);  // pixel (200, 332): first stored row, first pixel
    surface.drawLine(179, 89, 179, 89, 8);      // pixel (599, 51): last stored row, last pixel
    Bytes image(65000);
    const std::size_t used = surface.captureBlock(-180, -90, 179, 89, image);
    EXPECT_EQ(used, 4u + 282 * 4 * 50);
    EXPECT_EQ(image[0] | image[1] << 8, 400);
    EXPECT_EQ(image[2] | image[3] << 8, 282);
    EXPECT_EQ(image[4], 0x80);                         // row 332, plane 0, pixel 200
    EXPECT_EQ(image[4 + 281 * 200 + 150 + 49], 0x01);  // row 51, plane 3, pixel 599
    // nothing of the frame's border (row 333, column 600) is inside
    surface.clearViewport();
    surface.restoreBlock(-180, -90, image);
    EXPECT_EQ(surface.screen().pixel(200, 332), 1);
    EXPECT_EQ(surface.screen().pixel(599, 51), 8);
}

TEST_F(Blocks, RestoreAtTheLowerLeftCornerGivesTheCapturedPixelsBack) {
    setMapFrame();
    paint(200, 49, 600, 332);
    Bytes image(65000);
    surface.captureBlock(-180, -90, 179, 89, image);
    const Rows before = pixelRows(surface.screen(), 200, 51, 599, 332);
    surface.clearViewport();
    surface.restoreBlock(-180, -90, image);
    EXPECT_EQ(pixelRows(surface.screen(), 200, 51, 599, 332), before);
    EXPECT_EQ(pixelRows(surface.screen(), 200, 49, 600, 50), Rows(2, std::string(401, '.')));
    EXPECT_EQ(pixelRows(surface.screen(), 600, 51, 600, 332), Rows(282, "."));
}

TEST_F(Blocks, RestoreOrsIntoTheScreenAndClipsToTheViewport) {
    surface.drawBox(0, 0, 3, 1, 2);
    Bytes block(64);
    surface.captureBlock(0, 0, 3, 1, block);
    surface.clearScreen();
    surface.drawLine(0, 11, 5, 11, 5);  // 5 | 2 = 7
    surface.setViewport(1, 10, 20, 20);
    surface.restoreBlock(0, 10, block);  // no window: upper-left corner, rows going down
    EXPECT_EQ(pixelRows(surface.screen(), 0, 10, 5, 11), (Rows{
                                                             ".222..",
                                                             "577755",
                                                         }));
}

TEST_F(Blocks, RestoringTheSameBufferAfterItsBytesChangedGivesTheNewPixels) {
    surface.drawLine(0, 0, 3, 0, 5);
    Bytes block(64);
    surface.captureBlock(0, 0, 3, 0, block);
    surface.clearScreen();
    surface.restoreBlock(0, 0, block);
    block[4] = 0x00;  // plane 0 of row 0 cleared: colour 5 becomes 4
    surface.restoreBlock(0, 2, block);
    EXPECT_EQ(pixelRows(surface.screen(), 0, 0, 3, 2), (Rows{"5555", "....", "4444"}));
}

TEST_F(Blocks, YUpWindowStoresAndRestoresBottomRowFirst) {
    surface.setViewport(0, 0, 9, 9);
    surface.setWorldWindow(0, 0, 9, 9);  // world y 0 is pixel row 9
    surface.drawLine(0, 9, 2, 9, 4);     // top row, pixels (0 … 2, 0)
    Bytes block(64);
    ASSERT_EQ(surface.captureBlock(0, 8, 2, 9, block), 4u + 2 * 4);
    EXPECT_EQ(block[4 + 2], 0x00);      // first stored row: the bottom one (pixel row 1), blank
    EXPECT_EQ(block[4 + 4 + 2], 0xe0);  // second: the top row, colour 4 in plane 2
    surface.restoreBlock(5, 0, block);  // lower-left corner at pixel (5, 9)
    EXPECT_EQ(pixelRows(surface.screen(), 4, 8, 9, 9), (Rows{
                                                           ".444..",
                                                           "......",
                                                       }));
}

TEST_F(Blocks, ShortBuffersAreNeverOverrun) {
    paint(0, 0, 15, 5);
    // room for the header and two rows of a 16-pixel block (8 bytes each)
    Bytes small(4 + 2 * 8 + 5, 0xee);
    EXPECT_EQ(surface.captureBlock(0, 0, 15, 5, std::span(small).first(4 + 2 * 8 + 3)), 20u);
    EXPECT_EQ(small[2], 2);  // the stored height says what was stored
    EXPECT_EQ(small[20], 0xee);
    EXPECT_EQ(surface.captureBlock(0, 0, 15, 5, std::span(small).first(3)), 0u);

    // a header that asks for 6 rows of a buffer holding 2 and a half restores 2
    Bytes full(4 + 6 * 8);
    surface.captureBlock(0, 0, 15, 5, full);
    const Rows before = pixelRows(surface.screen(), 0, 0, 15, 5);
    surface.clearScreen();
    surface.restoreBlock(0, 0, std::span(full).first(4 + 2 * 8 + 4));
    const Rows after = pixelRows(surface.screen(), 0, 0, 15, 5);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], std::string(16, '.'));
    surface.restoreBlock(0, 0, std::span(full).first(2));  // not even a header
}

TEST_F(Blocks, CaptureOfARectangleReachingOffTheScreenKeepsTheVisiblePart) {
    paint(630, 340, 639, 349);
    Bytes block(400);
    EXPECT_EQ(surface.captureBlock(630, 340, 1e6f, 1e6f, block), 4u + 10 * 8);
    EXPECT_EQ(block[0], 10);
    EXPECT_EQ(block[2], 10);
}

}  // namespace
}  // namespace skyhop
