#pragma once
// The day/night terminator as map polylines (x = longitude relative to home, y = latitude,
// degrees) and the seed point of the daylit area. Pure; drawn by drawTerminator.

#include <vector>

#include "geo/SunPosition.h"

namespace skyhop {

inline constexpr int TerminatorPointCount = 363;   // 1° steps, closing with 3° of overlap
inline constexpr float TerminatorJumpDeg = 60.0f;  // neighbour jump that marks an edge crossing
inline constexpr float TerminatorEdgeX = 185.0f;   // split pieces are extended to ±185
inline constexpr float TerminatorSeedLimitX = 178.0f;

struct TerminatorPiece {
    std::vector<float> x;  // relative longitude, degrees
    std::vector<float> y;  // latitude, degrees
};

struct TerminatorCurve {
    // The polylines in drawing order; one more than the number of edge crossings (splits).
    std::vector<TerminatorPiece> pieces;
    float seedX = 0;    // |seedX| ≤ 178
    float seedLat = 0;  // −declination, degrees
};

// homeLonDeg positive East, degrees.
TerminatorCurve terminatorCurve(const SunPosition& sun, float homeLonDeg);

}  // namespace skyhop
