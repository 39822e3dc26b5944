#pragma once
// The map frame: world window, viewport with border and ticks, and the polyline that outlines,
// paths and the terminator share.

#include <span>

namespace skyhop {

class Surface;

struct AxisExtent {
    float span = 0;  // max − min
    float min = 0;
    float max = 0;
};

struct MapFrame {
    AxisExtent x;  // after setUpMapFrame: {360, −180, 180}
    AxisExtent y;  // after setUpMapFrame: {180, −90, 90}
};

void setMapWindow(Surface& surface, float x1, float x2, float y1, float y2, AxisExtent& ax,
                  AxisExtent& ay);
// y1, y2 are counted upward from the bottom pixel row (pixel row = 349 − y).
void setMapViewport(Surface& surface, int colour, int x1, int x2, int y1, int y2,
                    const AxisExtent& ax, const AxisExtent& ay, float dx, float dy);
// Joins points 1 … n (xs[0] … xs[n−1]) in world coordinates, leaving out a segment whose ends
// differ by more than 0.3 of the span in x or in y.
void drawPolyline(Surface& surface, int colour, std::span<const float> xs,
                  std::span<const float> ys, int n, const AxisExtent& ax, const AxisExtent& ay);
void setUpMapFrame(Surface& surface, MapFrame& frame);

}  // namespace skyhop
