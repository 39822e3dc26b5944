#pragma once
// The propagation model: from the two stations, the path mode, the date, the home station's local
// time and the sunspot number, the hops, elevation, MUF, LUF, F-to-E cutoff and one signal row per
// band. Pure single precision; the land/sea test at ground reflection points is asked of SeaTest.

#include <array>
#include <cstdint>
#include <vector>

#include "core/StationDefaults.h"
#include "propagation/HopGeometry.h"
#include "propagation/SignalStrength.h"

namespace skyhop {

// Answers whether the map shows sea (colour 1) at a map position (x = longitude relative to
// home, y = latitude, degrees).
class SeaTest {
public:
    virtual ~SeaTest() = default;
    virtual bool isSea(float x, float y) const = 0;
};

struct BandPrediction {
    float TX_LOSS = 0;   // home antenna height gain, dB (positive = gain)
    float RX_LOSS = 0;   // DX antenna height gain, dB
    float REF_LOSS = 0;  // sum of ground-reflection terms, dB (0 or negative)
    float ABSORB = 0;    // sum of absorption, dB (positive = loss)
    float PR = 0;        // received signal, dB over 0.5 µV across 50 Ω
};

struct ControlPointTrace {
    float C_LAT = 0;                         // radians
    float C_LON = 0;                         // radians, West positive, 0 … 2π
    float T_SUN = 0, T_RISE = 0, T_SET = 0;  // hours (rise/set unset in polar night: 0)
    float MUF = 0, E_SCREEN = 0, E_LUF = 0;  // MHz
    float absorptionIndexA = 0;              // A of the absorption step, before the band divisor
    float fH = 0;                            // gyrofrequency of the absorption step, MHz
    bool polarNight = false;
};

struct ReflectionPointTrace {
    float R_LAT = 0;     // degrees
    float R_LON = 0;     // degrees West, 0 … 360
    float x = 0, y = 0;  // map position
    bool sea = false;
};

// Everything one call leaves behind besides its output parameters.
struct PropagationResults {
    float ELEV = 0;  // degrees
    std::array<BandPrediction, kBandCount> bands{};
    float D = 0;                                   // path angle, radians (long path: 2π − short)
    float GMT = 0;                                 // hours
    float R_SLANT = 0;                             // km
    float PHID = 0;                                // degrees
    float PATH_LOSS = 0;                           // dB
    std::vector<ControlPointTrace> controlPoints;  // hop k at index k − 1
    std::vector<ReflectionPointTrace> reflectionPoints;  // start of hops 2 … hops
};

// What a prediction works out before the sun comes in: the path, its hops, its reflection points
// with their land and sea, and the antenna, reflection and fixed signal terms. The same for every
// date, time and sunspot number, so a sweep over hours can work it out once per path.
struct PathTerms {
    // The stations (degrees, longitude positive East), the path mode (0 short, else long) and
    // the extra hops as predictPropagation takes them; the reflection points are appended to
    // reflectionPoints when it is given.
    PathTerms(float TLAT, float TLON, float RLAT, float RLON, std::int16_t pathMode,
              std::int16_t extraHops, const StationDefaults& defaults, const SeaTest& seaTest,
              std::vector<ReflectionPointTrace>* reflectionPoints);

    float TLON;                          // degrees, for GMT
    float phiT, lambdaT, phiR, lambdaR;  // radians, longitudes West positive
    bool longPath;
    float D;  // path angle, radians
    std::int16_t hops;
    HopShape shape;
    float secE;  // secant of the E-layer ray
    float Mf;    // hop length factor of the MUF
    PathFrame frame;
    std::array<float, kBandCount> TX_LOSS{}, RX_LOSS{}, REF_LOSS{};  // dB
    std::array<SignalBudget, kBandCount> budget{};
};

// The rest of predictPropagation for a path: GMT, the control points with MUF, E layer and
// absorption, and the signal; fills every field of results but reflectionPoints.
void predictOnPath(const PathTerms& path, std::int16_t month, float day, float localTime, float SSN,
                   float& Fmuf, float& F_LUF, float& E_CUTOFF, PropagationResults& results);

// The fourteen parameters in their fixed order, all by reference (outputs: hops, Fmuf, F_LUF,
// E_CUTOFF), then the shared settings the model reads and the record it writes.
//
// Every input gives finite results:
// - GMT is the local time less TLON/15 and, in months 4 … 10, the summer hour; it is brought into
//   0 … 24 both ways (24 added below 0, subtracted above 24).
// - Stations within about 9 km of each other have D = 0: one hop (plus extraHops), ELEV = 90°,
//   R.SLANT = 300 km, every point at the DX station; the E-layer ray is then vertical.
// - Coincident or antipodal stations (sin D = 0) take the great circle along the DX station's
//   meridian northwards; a DX station within about 9 km of a pole puts the path on the home
//   station's meridian (long path: on the opposite one as far as the other pole).
// - hops stays within 1 … 32767 (εmin at or near 90°, negative extraHops).
// - A control point whose sunlit period has no length counts as polar night; its absorption takes
//   the floor index 0.1, as a zenith angle of 102° or more does.
// - Power ratios below the smallest normal float, a transmitter power of 0 W or less among them,
//   count as that float in decibels (about −379.3 dB).
void predictPropagation(float& TLAT, float& TLON, float& RLAT, float& RLON, std::int16_t& pathMode,
                        std::int16_t& month, float& day, float& localTime, float& SSN,
                        std::int16_t& hops, std::int16_t& extraHops, float& Fmuf, float& F_LUF,
                        float& E_CUTOFF, const StationDefaults& defaults, const SeaTest& seaTest,
                        PropagationResults& results);

}  // namespace skyhop
