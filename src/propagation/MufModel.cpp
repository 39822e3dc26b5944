#include "propagation/MufModel.h"

#include <cmath>

#include "geo/Angles.h"
#include "propagation/ModelConstants.h"

namespace skyhop {

using namespace model;

SolarDate solarDate(int month, float day) {
    SolarDate s;
    s.YR_ANGLE = (static_cast<float>(month - 1) * 30.4f + 10.0f + day) * 0.0172f;
    s.TILT_ANGLE = 0.409f * std::cos(s.YR_ANGLE);
    return s;
}

float hopLengthFactor(float D, int hops) {
    float s = 2.5f * D * (1.0f / static_cast<float>(hops));
    if (s > PI / 2.0f) s = PI / 2.0f;
    s = std::sin(s);
    return 1.0f + 2.5f * s * std::sqrt(s);
}

float sunlitHours(float x) {
    const float root = std::sqrt(std::fabs(1.0f - x * x));
    if (root == 0.0f) return x > 0.0f ? 0.0f : 24.0f;
    return 12.0f - 7.639437f * std::atan(x / root);
}

bool sunlitAt(float GMT, float T_RISE, float T_SET) {
    if (T_SET >= T_RISE) return (GMT - T_RISE) * (T_SET - GMT) > 0.0f;
    return !((GMT - T_SET) * (T_RISE - GMT) > 0.0f);
}

SunTerms sunAtControlPoint(const SolarDate& date, float GMT, float C_LAT, float C_LON) {
    SunTerms s;
    const float YR = date.YR_ANGLE;
    const float TILT = date.TILT_ANGLE;
    // T.NOON = 3.82·C.LON + 12 + 0.13·(sin YR.ANGLE + 1.2·sin 2·YR.ANGLE)
    s.T_NOON = subtractIfAbove(
        3.82f * C_LON + 12.0f + 0.13f * (std::sin(YR) + 1.2f * std::sin(2.0f * YR)), 24.0f);

    const float cosNoon = std::cos(C_LAT + TILT);
    if (cosNoon > -0.26f) {
        const float x = (std::sin(TILT) * std::sin(C_LAT) - 0.26f) /
                        (std::cos(TILT) * std::cos(C_LAT) + 0.0009999999f);
        s.T_SUN = sunlitHours(x);
    }
    if (!(s.T_SUN > 0.0f)) {  // polar night, or a sunlit period rounded to no length
        s.T_SUN = 0.0f;
        s.COSX = 0.0f;
        s.polarNight = true;
        return s;
    }

    const float a = s.T_NOON - s.T_SUN / 2.0f;
    s.T_RISE = a < 0.0f ? a + 24.0f : a;
    const float b = s.T_NOON + s.T_SUN / 2.0f;
    s.T_SET = b > 24.0f ? b - 24.0f : b;
    s.COS_ZEN = std::fabs(cosNoon);
    s.T_RELAX = 9.7f * std::pow(s.COS_ZEN, 9.600001f);
    if (s.T_RELAX < 0.1f) s.T_RELAX = 0.1f;

    const float A = PI * s.T_RELAX / s.T_SUN;
    const float A2 = A * A + 1.0f;
    s.day = sunlitAt(GMT, s.T_RISE, s.T_SET);
    if (!s.day) {
        s.t = s.T_SET > GMT ? GMT + 24.0f : GMT;
        // COSX1 = (1 + e^(−T.SUN/T.RELAX))·A·COS.ZEN·e^((T.SET − t)/2)/(A² + 1)
        s.COSX = (1.0f + std::exp(-s.T_SUN / s.T_RELAX)) * A * s.COS_ZEN *
                 std::exp((s.T_SET - s.t) / 2.0f) / A2;
        s.w = 0.0f;
    } else {
        s.t = s.T_RISE > GMT ? GMT + 24.0f : GMT;
        s.w = (s.t - s.T_RISE) * PI / s.T_SUN;
        const float e = (s.T_RISE - s.t) / s.T_RELAX;
        // COSX2 = (A·(e^e − cos w) + sin w)·COS.ZEN/(A² + 1)
        const float COSX2 = (A * (std::exp(e) - std::cos(s.w)) + std::sin(s.w)) * s.COS_ZEN / A2;
        // COSX3 = (e^(−T.SUN/T.RELAX) + 1)·A·COS.ZEN·e^((T.SUN − 24)/2)/(A² + 1)
        const float COSX3 = (std::exp(-s.T_SUN / s.T_RELAX) + 1.0f) * A * s.COS_ZEN *
                            std::exp((s.T_SUN - 24.0f) / 2.0f) / A2;
        s.COSX = COSX2 < COSX3 ? COSX3 : COSX2;
    }
    return s;
}

MufTerms controlPointMuf(const SunTerms& sun, float SSN, float Mf, float phiT, float phiR,
                         float C_LAT) {
    MufTerms m;
    m.Fv = (1.0f + SSN / 250.0f) * std::sqrt(6.0f + 58.0f * std::sqrt(sun.COSX));
    m.Fv1 = m.Fv;
    m.Fv1 *= 1.0f - 0.1f * std::exp((sun.T_SUN - 24.0f) / 3.0f);
    m.Fv1 *= 1.0f + 0.1f * (1.0f - sgn(phiT) * sgn(phiR));
    m.Fv1 *= 1.0f - 0.1f * (1.0f + sgn(std::fabs(std::sin(C_LAT)) - std::cos(C_LAT)));
    m.MUF = Mf * m.Fv1;
    return m;
}

}  // namespace skyhop
