#include "itu/MapsIonosphere.h"

#include "itu/maps/FoE.h"
#include "itu/maps/GeomagneticField.h"
#include "itu/maps/SunAtPoint.h"

namespace skyhop::itu {

MapsIonosphere::MapsIonosphere(const F2Maps& maps, const DecileFactorTables& deciles, double r12)
    : maps_(maps), deciles_(deciles), r12_(r12) {}

MagneticFigures MapsIonosphere::magneticField(LatLon point) const {
    double lat = point.latRad * DegreesPerRadian;
    double lon = point.lonRad * DegreesPerRadian;
    DipAndGyrofrequency at100 = geomagneticField(lat, lon, 100);
    DipAndGyrofrequency at300 = geomagneticField(lat, lon, 300);
    return {at100.dipDeg / DegreesPerRadian, at100.gyrofrequencyMhz,
            at300.dipDeg / DegreesPerRadian, at300.gyrofrequencyMhz};
}

const F2PointMaps& MapsIonosphere::pointMaps(LatLon point) const {
    for (const auto& [at, series] : points_)
        if (at.latRad == point.latRad && at.lonRad == point.lonRad) return series;
    double lat = point.latRad * DegreesPerRadian;
    double lon = point.lonRad * DegreesPerRadian;
    double dip = geomagneticField(lat, lon, kModifiedDipHeightKm).dipDeg;
    points_.emplace_back(point, maps_.atPoint(lat, lon, modifiedDipDeg(dip, lat)));
    return points_.back().second;
}

F2Layer MapsIonosphere::f2Layer(LatLon point, double utcHours) const {
    F2Values v = pointMaps(point).at(utcHours, r12_);
    return {v.foF2Mhz, v.M3000F2};
}

double MapsIonosphere::foEMhz(LatLon point, double utcHours) const {
    double lat = point.latRad * DegreesPerRadian;
    // the points of an hour come together: the sun's coordinates are worked out once for them
    if (!sunKnown_ || sun_.utcHours != utcHours) {
        sun_ = solarCoordinates(maps_.month(), utcHours);
        sunKnown_ = true;
    }
    SunAtPoint sun = sunAtPoint(sun_, lat, point.lonRad * DegreesPerRadian);
    return foEMhzAt(lat, r12_, sun);
}

FoF2Deciles MapsIonosphere::foF2Deciles(double latRad, double localHours) const {
    double lat = latRad * DegreesPerRadian;
    return {deciles_.lower(maps_.month(), r12_, lat, localHours),
            deciles_.upper(maps_.month(), r12_, lat, localHours)};
}

}  // namespace skyhop::itu
