#pragma once
// Hop geometry of the propagation model: Greenwich time, path angle, hop count, the shape of one
// hop, and the control and ground-reflection points along the path. Angles in radians, longitudes
// West positive, distances along the path measured from the DX station R.

#include <cstdint>

namespace skyhop {

// GMT = localTime − TLON/15 (hours, TLON degrees East), one hour less in months 4 … 10 (the
// summer hour that the sun's position takes too), brought once into 0 … 24: 24 subtracted when
// above 24, 24 added when below 0; a result still outside (a local time or longitude far beyond
// the day) by whole days.
float gmtFromLocalTime(float localTime, float TLON, int month);

// Path angle D between T and R (radians, 0 … π; long path 2π − that). Within about 9 km of each
// other (or of the antipode) the guarded arccos makes the short-path D exactly 0 (or π).
float pathAngle(float phiT, float lambdaT, float phiR, float lambdaR, bool longPath);

// Longest hop Dmax in km for a ray leaving at εmin degrees; 0 or negative for εmin ≥ 90°.
float longestHopKm(float minElevationDeg);

// hops = truncate(Re·D/Dmax) + 1 + extraHops, kept within 1 … 32767. D = 0 gives the computed
// part 0; Dmax ≤ 0 with D > 0 (no hop reaches anywhere at εmin) and an overflowing ratio give the
// cap.
std::int16_t hopCount(float D, float DmaxKm, int extraHops);

// The one hop shape that serves the whole path.
struct HopShape {
    float phi = 0;        // half-hop central angle, radians
    float R_SLANT = 0;    // ground to reflection point of a half hop, km
    float ELEV = 0;       // degrees; 90 when D = 0
    float PHID = 0;       // ray angle from the vertical at hD, degrees
    float PATH_LOSS = 0;  // 20·log10(4π·total slant length in metres), dB
};
HopShape hopShape(float D, int hops);

// A point of the path: latitude and West-positive longitude (0 ≤ lon < 2π), radians.
struct PathPoint {
    float lat = 0;
    float lon = 0;
};

// The great circle from R through T (short path) or away from T (long path), set up once per
// call. Degenerate directions: coincident or antipodal stations (D exactly 0, π or 2π after the
// guarded arccos) take R's meridian northwards (cos Az = 1); a DX station within about 9 km of a
// pole puts every point on T's meridian (long path: on the opposite meridian as far as the other
// pole, distance π). All cosines are clamped into −1 … 1, a 0/0 taken as 1. The long path's
// longitude change goes to the side away from T while d ≤ π and to T's side beyond.
class PathFrame {
public:
    PathFrame(float phiT, float lambdaT, float phiR, float lambdaR, float D, bool longPath);
    // The point at distance d (radians) from R along the path.
    PathPoint at(float d) const;
    float cosAz() const { return cosAz_; }

private:
    float sinPhiR_, cosPhiR_, lambdaR_, lambdaT_;
    float cosAz_ = 1;
    float side_ = 0;  // sign of the short path's longitude change
    bool longPath_, poleDx_;
};

}  // namespace skyhop
