#pragma once
// Filling a region of pixels bounded by a border colour.

#include <cstdint>

#include "surface/PixelRect.h"
#include "surface/Screen.h"

namespace skyhop {

// Gives fillColour to every pixel inside clip that is reachable from (x, y) through
// horizontally or vertically adjacent pixels not of borderColour. Nothing happens when the seed
// lies outside clip or on a pixel of borderColour. Visited pixels are tracked, so the fill ends
// whatever colours the region already holds (the fill colour included).
void floodFill(Screen& screen, const PixelRect& clip, int x, int y, std::uint8_t fillColour,
               std::uint8_t borderColour);

}  // namespace skyhop
