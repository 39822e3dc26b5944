#include "surface/ClippedLine.h"

namespace skyhop {

void drawClippedLine(Screen& screen, const PixelRect& clip, int x0, int y0, int x1, int y1,
                     std::uint8_t colour) {
    forEachClippedLinePixel(clip, x0, y0, x1, y1,
                            [&](int x, int y) { screen.setPixel(x, y, colour); });
}

}  // namespace skyhop
