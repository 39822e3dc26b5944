#pragma once
// The ranges of the station settings that a real station can have and within which every figure
// of a prediction fits its field on the screen. The defaults screen asks again for a value
// outside them; a value that SKYHOP.DEF already holds is kept as it stands in the record and the
// file, and the prediction takes it clamped into its range.

#include "core/StationDefaults.h"

namespace skyhop {

struct Limit {
    float min;
    float max;
    constexpr bool contains(float v) const { return v >= min && v <= max; }  // NaN is not
    constexpr float clamp(float v) const { return !(v >= min) ? min : v > max ? max : v; }
};

inline constexpr Limit kSunspotEntryLimit{0.0f, 300.0f};  // a sunspot number typed as such
inline constexpr Limit kSolarFluxLimit{60.0f, 300.0f};    // a solar flux, typed negative
// The stored sunspot number: the entries above give −7.14 (flux 60) to 300.
inline constexpr Limit kSunspotLimit{-10.0f, 300.0f};
inline constexpr Limit kLatitudeLimit{-90.0f, 90.0f};
inline constexpr Limit kRedrawMinutesLimit{1.0f, 999.0f};
inline constexpr Limit kTxPowerWattsLimit{0.1f, 5000.0f};
// Above about 10° the many short hops of a long path absorb more than the report can show.
inline constexpr Limit kMinElevationDegLimit{0.0f, 10.0f};
inline constexpr Limit kAntennaHeightFeetLimit{0.0f, 500.0f};
inline constexpr Limit kAntennaGainDbiLimit{-20.0f, 30.0f};

// Whether a sunspot entry of the defaults screen (negative: a solar flux) is in range.
constexpr bool sunspotEntryInRange(float v) {
    return v >= 0.0f ? kSunspotEntryLimit.contains(v) : kSolarFluxLimit.contains(-v);
}

// The record as the prediction takes it: every setting clamped into its range (heights by their
// value in feet), the longitude and the texts as they are.
inline StationDefaults withinLimits(StationDefaults d) {
    d.sunspotNumber = kSunspotLimit.clamp(d.sunspotNumber);
    d.homeLatitude = kLatitudeLimit.clamp(d.homeLatitude);
    d.redrawMinutes = kRedrawMinutesLimit.clamp(d.redrawMinutes);
    d.txPowerWatts = kTxPowerWattsLimit.clamp(d.txPowerWatts);
    d.minElevationDeg = kMinElevationDegLimit.clamp(d.minElevationDeg);
    constexpr Limit heightMetres{kAntennaHeightFeetLimit.min / FeetPerMetre,
                                 kAntennaHeightFeetLimit.max / FeetPerMetre};
    for (auto* antennas : {&d.homeAntenna, &d.dxAntenna}) {
        for (AntennaSpec& a : *antennas) {
            a.heightMetres = heightMetres.clamp(a.heightMetres);
            a.gainDbi = kAntennaGainDbiLimit.clamp(a.gainDbi);
        }
    }
    return d;
}

}  // namespace skyhop
