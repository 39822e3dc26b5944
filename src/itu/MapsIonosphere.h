#pragma once
// The ionosphere of the numerical maps behind the engine's IonosphereSource: foF2 and
// M(3000)F2 from the month's coefficient maps at the modified dip, foE and the sun as P.1239
// gives them, the geomagnetic field model at 100 and 300 km, and the foF2 decile tables.
// One source per month and sunspot number; it keeps the maps' per-point series of the points
// it was asked about and the sun of the last hour, so it is meant for one thread at a time.

#include <vector>

#include "itu/Ionosphere.h"
#include "itu/maps/DecileFactorTables.h"
#include "itu/maps/F2Maps.h"
#include "itu/maps/SunAtPoint.h"

namespace skyhop::itu {

class MapsIonosphere final : public IonosphereSource {
public:
    // The maps and tables must outlive the source; month 1 … 12 is the maps'.
    MapsIonosphere(const F2Maps& maps, const DecileFactorTables& deciles, double r12);

    MagneticFigures magneticField(LatLon point) const override;
    F2Layer f2Layer(LatLon point, double utcHours) const override;
    double foEMhz(LatLon point, double utcHours) const override;
    FoF2Deciles foF2Deciles(double latRad, double localHours) const override;

private:
    const F2PointMaps& pointMaps(LatLon point) const;

    const F2Maps& maps_;
    const DecileFactorTables& deciles_;
    double r12_;
    mutable std::vector<std::pair<LatLon, F2PointMaps>> points_;
    mutable SolarCoordinates sun_;  // of the hour last asked about
    mutable bool sunKnown_ = false;
};

}  // namespace skyhop::itu
