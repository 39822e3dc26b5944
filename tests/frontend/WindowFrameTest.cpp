#include <gtest/gtest.h>

#include <vector>

#include "frontend/WindowFrame.h"

namespace skyhop {
namespace {

constexpr std::uint32_t argbOf(int colour) {
    return 0xFF000000u | kEgaPalette[colour];
}

struct Frame {
    std::vector<std::uint32_t> argb = std::vector<std::uint32_t>(kScreenWidthPx * kScreenHeightPx);
    std::uint32_t at(int x, int y) const { return argb[y * kScreenWidthPx + x]; }
};

Frame compose(const Screen& screen, bool blinkOn) {
    Frame frame;
    composeFrame(screen, blinkOn, frame.argb);
    return frame;
}

TEST(WindowFrame, BlinkingCellShowsItsBackgroundInTheOffPhase) {
    Screen screen;
    // Row 2, column 3 covers pixels x 16 … 23, y 14 … 27.
    screen.cell(2, 3) = TextCell{'A', 14, 1, true};
    screen.setPixel(18, 20, 14);  // a glyph pixel
    screen.setPixel(30, 20, 14);  // the cell beside it does not blink
    Frame on = compose(screen, true);
    EXPECT_EQ(on.at(18, 20), argbOf(14));
    EXPECT_EQ(on.at(16, 14), argbOf(0));

    Frame off = compose(screen, false);
    for (int y = 14; y < 28; ++y)
        for (int x = 16; x < 24; ++x) ASSERT_EQ(off.at(x, y), argbOf(1)) << x << "," << y;
    EXPECT_EQ(off.at(15, 20), argbOf(0));
    EXPECT_EQ(off.at(24, 20), argbOf(0));
    EXPECT_EQ(off.at(30, 20), argbOf(14));
}

TEST(WindowFrame, CursorIsAnUnderlineInTheForegroundDuringTheOnPhase) {
    Screen screen;
    screen.cell(23, 2) = TextCell{'?', 2, 0, false};
    screen.cursorShown = true;
    screen.cursorRow = 23;
    screen.cursorColumn = 3;  // not yet written: takes the colour of the cell before it
    // Row 23, column 3: x 16 … 23, y 308 … 321; the underline is y 320 and 321.
    Frame on = compose(screen, true);
    EXPECT_EQ(on.at(16, 320), argbOf(2));
    EXPECT_EQ(on.at(23, 321), argbOf(2));
    EXPECT_EQ(on.at(16, 319), argbOf(0));
    EXPECT_EQ(on.at(24, 321), argbOf(0));
    EXPECT_EQ(compose(screen, false).at(16, 320), argbOf(0));

    screen.cell(23, 3) = TextCell{'x', 14, 0, false};
    EXPECT_EQ(compose(screen, true).at(16, 320), argbOf(14));
    screen.cursorShown = false;
    EXPECT_EQ(compose(screen, true).at(16, 320), argbOf(0));
}

}  // namespace
}  // namespace skyhop
