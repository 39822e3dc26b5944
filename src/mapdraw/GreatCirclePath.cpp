#include "mapdraw/GreatCirclePath.h"

#include "surface/ColourRoles.h"

namespace skyhop {

namespace {

void drawPath(Surface& surface, const MapFrame& frame, const PathPoints& points, int colour) {
    drawPolyline(surface, colour, points.x, points.y, PathPointCount, frame.x, frame.y);
}

}  // namespace

void drawGreatCirclePath(Surface& surface, const MapFrame& frame, GeoPoint dx, PathMode mode,
                         GeoPoint home, PathBuffers& buffers) {
    if (buffers.drawn) drawPath(surface, frame, buffers.points, colour::kPreviousPath);
    buffers.points = greatCirclePoints(dx, mode, home);
    buffers.drawn = true;
    drawPath(surface, frame, buffers.points, colour::kPath);
}

}  // namespace skyhop
