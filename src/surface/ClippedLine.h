#pragma once
// Straight lines of pixels, clipped to a rectangle.

#include <cstdint>

#include "surface/PixelRect.h"
#include "surface/Screen.h"

namespace skyhop {

// Sets the pixels of the 8-connected line from (x0, y0) to (x1, y1), both end points included,
// that fall inside clip. Step i along the major axis (0 … n, n = max(|dx|, |dy|)) moves the
// minor axis by floor((2·i·|minor| + n) / (2·n)), i.e. i·|minor|/n rounded with halves away
// from the start. Only the steps whose major coordinate lies inside clip are visited, so the
// cost is bounded by the clip size whatever the end points (|coordinates| up to 10^6 and more).
void drawClippedLine(Screen& screen, const PixelRect& clip, int x0, int y0, int x1, int y1,
                     std::uint8_t colour);

}  // namespace skyhop
