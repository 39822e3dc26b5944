#include "itu/PathGeometry.h"

#include <algorithm>
#include <cmath>

namespace skyhop::itu {

LatLon latLonDegrees(double latDeg, double lonDeg) {
    return {latDeg / DegreesPerRadian, lonDeg / DegreesPerRadian};
}

double greatCircleDistanceKm(LatLon a, LatLon b) {
    // haversine: hav(c) = hav(dlat) + cos(lat1) cos(lat2) hav(dlon)
    double sLat = std::sin((b.latRad - a.latRad) / 2);
    double sLon = std::sin((b.lonRad - a.lonRad) / 2);
    double h = sLat * sLat + std::cos(a.latRad) * std::cos(b.latRad) * sLon * sLon;
    return 2 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

double initialBearingRad(LatLon from, LatLon to) {
    double dLon = to.lonRad - from.lonRad;
    double y = std::sin(dLon) * std::cos(to.latRad);
    double x = std::cos(from.latRad) * std::sin(to.latRad) -
               std::sin(from.latRad) * std::cos(to.latRad) * std::cos(dLon);
    if (std::abs(x) < 1e-15 && std::abs(y) < 1e-15) return 0;
    double bearing = std::atan2(y, x);
    return bearing < 0 ? bearing + 2 * Pi : bearing;
}

namespace {

// destination() with the sines and cosines of the start's latitude and the bearing given.
LatLon destinationFrom(double sinLat0, double cosLat0, double lon0, double sinBearing,
                       double cosBearing, double distanceKm) {
    double delta = distanceKm / EarthRadiusKm;
    double sinLat = sinLat0 * std::cos(delta) + cosLat0 * std::sin(delta) * cosBearing;
    double lat = std::asin(std::clamp(sinLat, -1.0, 1.0));
    double lon = lon0 + std::atan2(sinBearing * std::sin(delta) * cosLat0,
                                   std::cos(delta) - sinLat0 * sinLat);
    lon = std::remainder(lon, 2 * Pi);
    return {lat, lon};
}

}  // namespace

LatLon destination(LatLon start, double bearingRad, double distanceKm) {
    return destinationFrom(std::sin(start.latRad), std::cos(start.latRad), start.lonRad,
                           std::sin(bearingRad), std::cos(bearingRad), distanceKm);
}

static double opposite(double bearingRad) {
    return std::fmod(bearingRad + Pi, 2 * Pi);
}

PathGeometry makePath(LatLon tx, LatLon rx, bool longPath) {
    PathGeometry path;
    path.tx = tx;
    path.rx = rx;
    path.longPath = longPath;
    double shortKm = greatCircleDistanceKm(tx, rx);
    double txBearing = initialBearingRad(tx, rx);
    double rxBearing = initialBearingRad(rx, tx);
    path.distanceKm = longPath ? 2 * Pi * EarthRadiusKm - shortKm : shortKm;
    path.txBearingRad = longPath ? opposite(txBearing) : txBearing;
    path.rxBearingRad = longPath ? opposite(rxBearing) : rxBearing;
    path.sinTxLat = std::sin(tx.latRad);
    path.cosTxLat = std::cos(tx.latRad);
    path.sinTxBearing = std::sin(path.txBearingRad);
    path.cosTxBearing = std::cos(path.txBearingRad);
    LatLon mid = pointAlongPath(path, path.distanceKm / 2);
    LatLon ahead = pointAlongPath(path, path.distanceKm / 2 + 1.0);
    path.midBearingRad = initialBearingRad(mid, ahead);
    return path;
}

LatLon pointAlongPath(const PathGeometry& path, double distanceFromTxKm) {
    return destinationFrom(path.sinTxLat, path.cosTxLat, path.tx.lonRad, path.sinTxBearing,
                           path.cosTxBearing, distanceFromTxKm);
}

}  // namespace skyhop::itu
