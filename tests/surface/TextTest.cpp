#include <gtest/gtest.h>

#include "PixelRows.h"
#include "surface/Font8x14.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

using test::countPixels;
using test::pixelRows;

class Text : public ::testing::TestWithParam<bool> {  // parameter: graphics mode
protected:
    Text() : surface(platform) {
        if (GetParam())
            surface.setGraphicsMode();
        else
            surface.setTextMode();
    }
    QueuePlatform platform;
    Surface surface;
};

TEST_P(Text, ACharacterSetsEveryPixelOfItsCell) {
    surface.setColour(14, 1);
    surface.moveCursor(2, 3);
    surface.print("A");
    const TextCell& cell = surface.screen().cell(2, 3);
    EXPECT_EQ(cell, (TextCell{'A', 14, 1, false}));
    const std::uint8_t* glyph = glyph8x14('A');
    int lit = 0;
    for (int r = 0; r < 14; ++r) {
        for (int i = 0; i < 8; ++i) {
            const bool on = glyph[r] & (0x80 >> i);
            lit += on;
            EXPECT_EQ(surface.screen().pixel(16 + i, 14 + r), on ? 14 : 1) << r << "," << i;
        }
    }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(countPixels(surface.screen(), 14) + countPixels(surface.screen(), 1), 8 * 14);
    EXPECT_EQ(surface.cursorRow(), 2);
    EXPECT_EQ(surface.cursorColumn(), 4);
}

TEST_P(Text, WithCellsOnlyTextSetsTheCellsAndLeavesThePixels) {
    surface.setTextCellsOnly(true);
    surface.setColour(14, 1);
    surface.moveCursor(1, 80);
    surface.print("AB");
    EXPECT_EQ(surface.screen().cell(1, 80), (TextCell{'A', 14, 1, false}));
    EXPECT_EQ(surface.screen().cell(2, 1), (TextCell{'B', 14, 1, false}));
    EXPECT_EQ(surface.cursorColumn(), 2);
    EXPECT_EQ(countPixels(surface.screen(), 0), 640 * 350);
    surface.setTextCellsOnly(false);
    surface.print("C");
    EXPECT_EQ(countPixels(surface.screen(), 0), 640 * 350 - 8 * 14);
}

TEST_P(Text, PrintingWrapsAfterColumnEighty) {
    surface.moveCursor(3, 79);
    surface.print("XYZ");
    EXPECT_EQ(surface.screen().cell(3, 79).ch, 'X');
    EXPECT_EQ(surface.screen().cell(3, 80).ch, 'Y');
    EXPECT_EQ(surface.screen().cell(4, 1).ch, 'Z');
    EXPECT_EQ(surface.cursorRow(), 4);
    EXPECT_EQ(surface.cursorColumn(), 2);
    surface.printLine(" end");
    EXPECT_EQ(surface.screen().rowText(4).substr(0, 6), "Z end ");
    EXPECT_EQ(surface.cursorRow(), 5);
    EXPECT_EQ(surface.cursorColumn(), 1);
}

TEST_P(Text, TheLastRowDoesNotScroll) {
    surface.moveCursor(24, 1);
    surface.print("above");
    surface.moveCursor(25, 1);
    surface.printLine("bottom");
    EXPECT_EQ(surface.cursorRow(), 25);
    EXPECT_EQ(surface.cursorColumn(), 1);
    surface.print(std::string(80, 'x') + "yz");  // wraps onto row 25 itself
    EXPECT_EQ(surface.screen().rowText(25), "yz" + std::string(78, 'x'));
    EXPECT_EQ(surface.screen().rowText(24).substr(0, 5), "above");
    EXPECT_EQ(surface.cursorRow(), 25);
    EXPECT_EQ(surface.cursorColumn(), 3);
}

TEST_P(Text, OneArgumentColourKeepsTheBackground) {
    surface.setColour(7, 4);
    surface.setColour(2);
    surface.print("a");
    EXPECT_EQ(surface.screen().cell(1, 1).fg, 2);
    EXPECT_EQ(surface.screen().cell(1, 1).bg, 4);
    EXPECT_EQ(surface.background(), 4);
}

TEST_P(Text, ClearScreenBlanksCellsAndHomesTheCursor) {
    surface.moveCursor(10, 10);
    surface.print("text");
    surface.clearScreen();
    EXPECT_EQ(surface.screen().cell(10, 10), TextCell{});
    EXPECT_EQ(countPixels(surface.screen(), 0), 640 * 350);
    EXPECT_EQ(surface.cursorRow(), 1);
    EXPECT_EQ(surface.cursorColumn(), 1);
    EXPECT_EQ(surface.screen().cursorRow, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, Text, ::testing::Values(false, true), [](const auto& testCase) {
    return testCase.param ? "Graphics" : "TextScreen";
});

TEST(TextColours, SixteenToThirtyOneBlinkOnTheTextScreenOnly) {
    QueuePlatform platform;
    Surface surface(platform);
    surface.setTextMode();
    surface.setColour(20);
    surface.print("b");
    EXPECT_EQ(surface.screen().cell(1, 1), (TextCell{'b', 4, 0, true}));
    surface.setColour(2);
    surface.print("c");
    EXPECT_FALSE(surface.screen().cell(1, 2).blink);

    surface.setGraphicsMode();
    surface.setColour(20);
    surface.print("d");
    EXPECT_EQ(surface.screen().cell(1, 1), (TextCell{'d', 4, 0, false}));
}

TEST(TextAndGraphics, TextIgnoresTheViewportAndClearViewportKeepsWhatIsOutside) {
    QueuePlatform platform;
    Surface surface(platform);
    surface.setGraphicsMode();
    surface.setViewport(16, 14, 39, 41, 7);  // text cells rows 2 … 3, columns 3 … 5
    surface.moveCursor(2, 1);
    surface.print("abcdefg");  // over the viewport and its border
    EXPECT_EQ(surface.screen().rowText(2).substr(0, 7), "abcdefg");
    surface.drawLine(-100, 40, 1000, 40, 6);
    surface.clearViewport();
    EXPECT_EQ(pixelRows(surface.screen(), 16, 14, 39, 41),
              std::vector<std::string>(28, std::string(24, '.')));
    EXPECT_EQ(surface.screen().rowText(2).substr(0, 7), "ab   fg");  // cells wholly inside blank
    EXPECT_EQ(surface.screen().pixel(20, 42), 7);                    // the border is outside
    EXPECT_NE(surface.screen().cell(2, 6).ch, ' ');
    surface.clearViewportSetting();
    surface.clearViewport();  // without a viewport: the whole screen
    EXPECT_EQ(countPixels(surface.screen(), 0), 640 * 350);
    EXPECT_EQ(surface.screen().rowText(2), std::string(80, ' '));
}

TEST(Font, BlankWhereNothingIsDrawnAndDistinctLetters) {
    const std::uint8_t* space = glyph8x14(' ');
    const std::uint8_t* nul = glyph8x14(0);
    for (int r = 0; r < 14; ++r) {
        EXPECT_EQ(space[r], 0);
        EXPECT_EQ(nul[r], 0);
    }
    EXPECT_NE(std::vector<std::uint8_t>(glyph8x14('O'), glyph8x14('O') + 14),
              std::vector<std::uint8_t>(glyph8x14('0'), glyph8x14('0') + 14));
    int lit = 0;
    for (int r = 0; r < 14; ++r) lit += glyph8x14(0xdb)[r] == 0xff;  // the full block
    EXPECT_EQ(lit, 14);
}

}  // namespace
}  // namespace skyhop
