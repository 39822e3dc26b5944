#pragma once
// The great-circle path from home: azimuthal projection, range and azimuth, and the points of
// the path on the map (x = longitude relative to home, y = latitude, degrees).

#include <array>

#include "core/GeoPoint.h"

namespace skyhop {

inline constexpr int PathPointCount = 101;
inline constexpr float KmPerNauticalMile = 1.85f;

struct ProjectedPoint {
    float east = 0;   // normalised azimuthal-equidistant coordinates around home;
    float north = 0;  // distance 1 from the origin is home's antipode
};

struct PathSummary {
    float rangeKm = 0;
    float rangeNm = 0;
    float azimuthDeg = 0;  // 0 … 360, clockwise from North
};

struct PathPoints {
    std::array<float, PathPointCount> x{};  // relative longitude, degrees
    std::array<float, PathPointCount> y{};  // latitude, degrees
};

ProjectedPoint projectAzimuthal(GeoPoint position, GeoPoint home);
PathSummary pathSummary(GeoPoint dx, PathMode mode, GeoPoint home);
PathPoints greatCirclePoints(GeoPoint dx, PathMode mode, GeoPoint home);

}  // namespace skyhop
