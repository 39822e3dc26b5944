// Fills one after another on a changing screen: each must cover exactly the region the screen
// holds at that moment, however the fills before it left things.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <random>
#include <utility>

#include "PixelRows.h"
#include "surface/FloodFill.h"

namespace skyhop {
namespace {

using test::pixelRows;
using Rows = std::vector<std::string>;

// Plain breadth-first 4-connected fill, the yardstick.
void referenceFill(Screen& screen, const PixelRect& clip, int x, int y, std::uint8_t fill,
                   std::uint8_t border) {
    const PixelRect area = clip.intersected({0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1});
    if (!area.contains(x, y) || screen.pixel(x, y) == border) return;
    std::vector<bool> seen(kScreenWidthPx * kScreenHeightPx);
    std::deque<std::pair<int, int>> queue{{x, y}};
    seen[y * kScreenWidthPx + x] = true;
    while (!queue.empty()) {
        const auto [px, py] = queue.front();
        queue.pop_front();
        screen.setPixel(px, py, fill);
        const std::pair<int, int> neighbours[] = {
            {px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : neighbours) {
            if (!area.contains(nx, ny) || seen[ny * kScreenWidthPx + nx]) continue;
            if (screen.pixel(nx, ny) == border) continue;
            seen[ny * kScreenWidthPx + nx] = true;
            queue.emplace_back(nx, ny);
        }
    }
}

TEST(FillSequence, AWallDrawnBetweenTwoFillsSplitsTheRegion) {
    Screen screen;
    const PixelRect clip{0, 0, 7, 3};
    floodFill(screen, clip, 1, 1, 1, 7);
    for (int y = 0; y <= 3; ++y) screen.setPixel(4, y, 7);
    floodFill(screen, clip, 6, 2, 4, 7);
    EXPECT_EQ(pixelRows(screen, 0, 0, 7, 3),
              (Rows{"11117444", "11117444", "11117444", "11117444"}));
}

TEST(FillSequence, RepeatedSeedsInOneRegionAfterAChangeOfColourInside) {
    Screen screen;
    const PixelRect clip{0, 0, 5, 1};
    floodFill(screen, clip, 0, 0, 1, 7);
    screen.setPixel(2, 1, 6);  // not the border: the region stays one
    floodFill(screen, clip, 5, 1, 2, 7);
    EXPECT_EQ(pixelRows(screen, 0, 0, 5, 1), (Rows{"222222", "222222"}));
}

TEST(FillSequence, FillingWithTheBorderColourMakesNewBorder) {
    Screen screen;
    const PixelRect clip{0, 0, 4, 2};
    for (int x = 0; x <= 4; ++x) screen.setPixel(x, 1, 7);
    floodFill(screen, clip, 0, 0, 7, 7);  // the top row becomes border
    screen.setPixel(2, 1, 0);             // a gap to the top row, now itself border
    floodFill(screen, clip, 3, 2, 5, 7);
    EXPECT_EQ(pixelRows(screen, 0, 0, 4, 2), (Rows{"77777", "77577", "55555"}));
}

TEST(FillSequence, FillsTakeTurnsOnTwoScreensAndAWallWrittenThroughThePixelData) {
    Screen walled, open;
    const PixelRect clip{0, 0, 5, 0};
    walled.setPixel(2, 0, 7);
    floodFill(walled, clip, 0, 0, 1, 7);
    floodFill(open, clip, 0, 0, 2, 7);  // same area, no wall: the whole row
    floodFill(walled, clip, 5, 0, 4, 7);
    open.pixelData()[3] = 7;
    floodFill(open, clip, 5, 0, 5, 7);
    EXPECT_EQ(pixelRows(walled, 0, 0, 5, 0), (Rows{"117444"}));
    EXPECT_EQ(pixelRows(open, 0, 0, 5, 0), (Rows{"222755"}));
}

// Random screens, clips, seeds and colours, with pixels changed between fills.
TEST(FillSequence, MatchesAPlainFillOverRandomSequences) {
    std::mt19937 random(20260621);
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int trial = 0; trial < 12; ++trial) {
        Screen actual, expected;
        const int borderPercent = uniform(0, 55);
        for (int y = 0; y < kScreenHeightPx; ++y) {
            for (int x = 0; x < kScreenWidthPx; ++x) {
                const auto colour =
                    static_cast<std::uint8_t>(uniform(0, 99) < borderPercent ? 7 : uniform(0, 3));
                actual.setPixel(x, y, colour);
                expected.setPixel(x, y, colour);
            }
        }
        for (int step = 0; step < 30; ++step) {
            const PixelRect clip = uniform(0, 2) == 0
                                       ? PixelRect{200, 49, 600, 332}
                                       : PixelRect::spanning(uniform(-20, 660), uniform(-20, 370),
                                                             uniform(-20, 660), uniform(-20, 370));
            const int x = uniform(-10, 650), y = uniform(-10, 360);
            const auto fill = static_cast<std::uint8_t>(uniform(0, 15));
            const auto border = static_cast<std::uint8_t>(uniform(0, 4) == 0 ? fill : 7);
            if (uniform(0, 3) == 0) {
                const int px = uniform(0, kScreenWidthPx - 1), py = uniform(0, kScreenHeightPx - 1);
                const auto colour = static_cast<std::uint8_t>(uniform(0, 7));
                actual.setPixel(px, py, colour);
                expected.setPixel(px, py, colour);
            }
            floodFill(actual, clip, x, y, fill, border);
            referenceFill(expected, clip, x, y, fill, border);
            ASSERT_EQ(std::memcmp(actual.pixelData(), expected.pixelData(),
                                  kScreenWidthPx * kScreenHeightPx),
                      0)
                << "trial " << trial << ", fill " << step;
        }
    }
}

}  // namespace
}  // namespace skyhop
