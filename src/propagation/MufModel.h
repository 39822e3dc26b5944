#pragma once
// The F-layer MUF at a control point: the date's sun angles, the sunlit period at the point, the
// ionisation term and the MUF. Radians, hours GMT, MHz.

namespace skyhop {

struct SolarDate {
    float YR_ANGLE = 0;    // ((month − 1)·30.4 + 10 + day)·0.0172, radians
    float TILT_ANGLE = 0;  // 0.409·cos YR.ANGLE, radians (solar declination, sign reversed)
};
SolarDate solarDate(int month, float day);

// Mf = 1 + 2.5·s·√s with s = sin(min(2.5·D/hops, π/2)); the same at every control point.
float hopLengthFactor(float D, int hops);

// T.SUN = 12 − 7.639437·arctan(x/√|1 − x²|), hours; at x = ±1 the limit: 0 for +1, 24 for −1.
float sunlitHours(float x);

// Whether GMT lies inside the sunlit period T.RISE … T.SET (which contains 0 h GMT when
// T.SET < T.RISE); GMT = T.RISE is night in the first case, GMT = T.SET day in the second.
bool sunlitAt(float GMT, float T_RISE, float T_SET);

// The sun terms of one control point, shared with the E-layer and absorption steps.
struct SunTerms {
    float T_NOON = 0;             // hours GMT
    float T_SUN = 0;              // hours; 0 in polar night
    float T_RISE = 0, T_SET = 0;  // hours GMT, 0 … 24; 0 in polar night
    float COS_ZEN = 0;
    float T_RELAX = 0;        // hours
    float t = 0;              // GMT on the day of the last sunrise or sunset, hours
    float w = 0;              // day angle, radians; 0 at night
    float COSX = 0;           // ionisation term
    bool polarNight = false;  // also a sunlit period of no length (x ≥ 1 by rounding)
    bool day = false;
};
SunTerms sunAtControlPoint(const SolarDate& date, float GMT, float C_LAT, float C_LON);

struct MufTerms {
    float Fv = 0, Fv1 = 0, MUF = 0;  // MHz
};
// Fv = (1 + SSN/250)·√(6 + 58·√COSX), corrected for long sunlit periods, stations in different
// hemispheres and a poleward control point; MUF = Mf·Fv1.
MufTerms controlPointMuf(const SunTerms& sun, float SSN, float Mf, float phiT, float phiR,
                         float C_LAT);

}  // namespace skyhop
