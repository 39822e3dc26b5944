#pragma once
// The sun as the method needs it on the 15th of the month: declination, equation of time, the
// zenith angle at a point and hour, local mean time. Low-precision series (about 0.1°), enough
// for monthly medians.

#include "itu/PathGeometry.h"

namespace skyhop::itu {

struct SolarDay {
    double declinationRad = 0;
    double equationOfTimeHours = 0;  // apparent minus mean solar time
    double sinDeclination = 0;       // of declinationRad, for the zenith angle at many points
    double cosDeclination = 0;
};

// month 1 … 12, utcHours 0 … 24: the sun on the 15th of the month at that hour.
SolarDay solarDay(int month, double utcHours);
// Solar zenith angle 0 … pi at `point` and `utcHours`.
double solarZenithRad(LatLon point, int month, double utcHours);
// The same with the day's figures worked out once for the hour (solarDay(month, utcHours)).
double solarZenithRad(LatLon point, const SolarDay& day, double utcHours);
// Solar zenith angle at the point's local noon: |lat − declination|.
double noonZenithRad(LatLon point, int month);
// Local mean time 0 … 24 h at a longitude.
double localMeanHours(double lonRad, double utcHours);

}  // namespace skyhop::itu
