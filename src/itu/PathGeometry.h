#pragma once
// The great-circle path between two stations, short or long way round, and the points along it
// where the ionosphere is sampled. Angles in radians, distances in km on a sphere of radius R0.

namespace skyhop::itu {

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double EarthRadiusKm = 6371.0;  // R0
inline constexpr double DegreesPerRadian = 180.0 / Pi;

struct LatLon {
    double latRad = 0;  // -pi/2 … pi/2, north positive
    double lonRad = 0;  // -pi … pi, east positive
};

LatLon latLonDegrees(double latDeg, double lonDeg);

struct PathGeometry {
    LatLon tx;
    LatLon rx;
    bool longPath = false;
    double distanceKm = 0;     // ground distance along the path taken, 0 … 2 pi R0
    double txBearingRad = 0;   // direction of departure at tx, 0 … 2 pi clockwise from north
    double rxBearingRad = 0;   // direction from rx back along the path towards tx
    double midBearingRad = 0;  // direction of travel at the midpoint
    // sines and cosines of tx's latitude and of txBearingRad, for the many points along it
    double sinTxLat = 0;
    double cosTxLat = 1;
    double sinTxBearing = 0;
    double cosTxBearing = 1;
};

double greatCircleDistanceKm(LatLon a, LatLon b);
// Initial bearing of the short great circle from `from` to `to`, 0 … 2 pi.
double initialBearingRad(LatLon from, LatLon to);
// The point reached from `start` after `distanceKm` on the bearing `bearingRad`.
LatLon destination(LatLon start, double bearingRad, double distanceKm);

// A long path runs the other way round: its length is 2 pi R0 less the short one and it leaves
// each end on the opposite bearing. Coincident or antipodal ends give no unique great circle:
// the path then leaves due north.
PathGeometry makePath(LatLon tx, LatLon rx, bool longPath);
LatLon pointAlongPath(const PathGeometry& path, double distanceFromTxKm);

}  // namespace skyhop::itu
