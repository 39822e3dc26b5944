#include "geo/TerminatorCurve.h"

#include <cmath>

#include "core/Constants.h"
#include "geo/Angles.h"

namespace skyhop {

namespace {

// Brings a relative longitude once into −180 … 180.
float wrapOnce(float x) {
    return std::fabs(x) > 180.0f ? x - sgn(x) * 360.0f : x;
}

}  // namespace

TerminatorCurve terminatorCurve(const SunPosition& sun, float homeLonDeg) {
    const float cd = std::cos(sun.declination);
    const float sd = std::sin(sun.declination);
    const float cl = std::cos(sun.subsolarLon);
    const float sl = std::sin(sun.subsolarLon);

    TerminatorCurve curve;
    TerminatorPiece piece;
    for (int i = 1; i <= TerminatorPointCount; ++i) {
        const float angle = static_cast<float>(i) / DegreesPerRadian;
        const float ci = std::cos(angle);
        const float si = std::sin(angle);
        // The point at angle i along the terminator circle, from its northernmost point.
        const float px = -(sd * cl * ci + sl * si);
        const float py = -(sd * sl * ci - cl * si);
        const float pz = cd * ci;
        const float lat = arcSin(pz) * DegreesPerRadian;
        const float x = wrapOnce(arcTan2(py, px) * DegreesPerRadian - homeLonDeg);
        if (!piece.x.empty() && std::fabs(x - piece.x.back()) > TerminatorJumpDeg) {
            // The curve crossed the left or right edge: end this piece beyond the edge on the
            // previous point's side and start the next beyond the opposite edge, both at the
            // new point's latitude.
            piece.x.push_back(sgn(piece.x.back()) * TerminatorEdgeX);
            piece.y.push_back(lat);
            curve.pieces.push_back(std::move(piece));
            piece = TerminatorPiece{{sgn(x) * TerminatorEdgeX, x}, {lat, lat}};
            continue;
        }
        piece.x.push_back(x);
        piece.y.push_back(lat);
    }
    curve.pieces.push_back(std::move(piece));

    // Seed: the subsolar point mirrored in the equator.
    const float qx = cd * cl;
    const float qy = cd * sl;
    const float qz = -sd;
    curve.seedLat = arcSin(qz) * DegreesPerRadian;
    curve.seedX = wrapOnce(arcTan2(qy, qx) * DegreesPerRadian - homeLonDeg);
    if (std::fabs(curve.seedX) > TerminatorSeedLimitX) {
        curve.seedX = sgn(curve.seedX) * TerminatorSeedLimitX;
    }
    return curve;
}

}  // namespace skyhop
