#include "geo/GreatCircle.h"

#include <cmath>

#include "core/Constants.h"
#include "geo/Angles.h"

namespace skyhop {

ProjectedPoint projectAzimuthal(GeoPoint position, GeoPoint home) {
    const float homeLat = home.lat / DegreesPerRadian;
    const float lat = position.lat / DegreesPerRadian;
    const float dLon = relativeLon(position.lon, home.lon) / DegreesPerRadian;
    const float sinHome = std::sin(homeLat);
    const float cosHome = std::cos(homeLat);
    // A = cos φh sin φ − sin φh cos φ cos Δλ (northward)
    const float a = cosHome * std::sin(lat) - sinHome * std::cos(lat) * std::cos(dLon);
    // B = cos φ sin Δλ (eastward)
    const float b = std::cos(lat) * std::sin(dLon);
    // C = sin φh sin φ + cos φh cos φ cos Δλ = cos(angular distance)
    const float c = sinHome * std::sin(lat) + cosHome * std::cos(lat) * std::cos(dLon);
    const float distance = arcCos(c);  // radians, 0 … π
    const float bearing = arcTan2(b, a);
    const float k = distance / Pi;
    return {std::sin(bearing) * k, std::cos(bearing) * k};
}

PathSummary pathSummary(GeoPoint dx, PathMode mode, GeoPoint home) {
    ProjectedPoint p = projectAzimuthal(dx, home);
    PathSummary summary;
    // range = √(east² + north²) · π · R
    summary.rangeKm = std::sqrt(p.east * p.east + p.north * p.north) * Pi * EarthRadiusKm;
    if (mode == PathMode::Long) {
        summary.rangeKm = 2.0f * Pi * EarthRadiusKm - summary.rangeKm;
        p.east = -p.east;
        p.north = -p.north;
    }
    summary.azimuthDeg = arcTan2(p.east, p.north) * DegreesPerRadian;
    if (summary.azimuthDeg < 0.0f) summary.azimuthDeg += 360.0f;
    summary.rangeNm = summary.rangeKm / KmPerNauticalMile;
    return summary;
}

PathPoints greatCirclePoints(GeoPoint dx, PathMode mode, GeoPoint home) {
    const float dLon = relativeLon(dx.lon, home.lon) / DegreesPerRadian;
    const float dxLat = dx.lat / DegreesPerRadian;
    const float homeLat = home.lat / DegreesPerRadian;
    // Frame with its first axis in the home meridian at the equator.
    const float d[3] = {std::cos(dxLat) * std::cos(dLon), std::cos(dxLat) * std::sin(dLon),
                        std::sin(dxLat)};
    const float h[3] = {std::cos(homeLat), 0.0f, std::sin(homeLat)};
    // Step angle: 90° over the short path, −270° over the long one, in 100 steps.
    const float sweepDeg = mode == PathMode::Short ? 90.0f : -270.0f;
    const float step = sweepDeg / (static_cast<float>(PathPointCount - 1) * DegreesPerRadian);

    PathPoints points;
    for (int i = 0; i < PathPointCount; ++i) {
        const float t = static_cast<float>(i) * step;
        float q[3];
        for (int j = 0; j < 3; ++j) q[j] = d[j] * std::sin(t) + h[j] * std::cos(t);
        const float length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
        for (float& qj : q) qj /= length;
        const float latDeg =
            std::atan(q[2] / std::sqrt(q[0] * q[0] + q[1] * q[1])) * DegreesPerRadian;
        const float cosLat = std::cos(latDeg / DegreesPerRadian);
        q[0] /= cosLat;
        q[1] /= cosLat;
        float lonDeg = q[0] != 0.0f ? std::atan(q[1] / q[0]) * DegreesPerRadian : sgn(q[1]) * 90.0f;
        if (q[0] < 0.0f) lonDeg += lonDeg < 0.0f ? 180.0f : -180.0f;
        points.x[i] = lonDeg;
        points.y[i] = latDeg;
    }
    return points;
}

}  // namespace skyhop
