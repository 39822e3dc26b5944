#include "geo/SunPosition.h"

#include <cmath>

#include "core/Constants.h"
#include "core/SummerHour.h"

namespace skyhop {

SunPosition sunPosition(int monthIndex, float day, float hours, float homeLonDeg) {
    SunPosition sun;
    // Y = (m·30.4 + 10 + d)·0.0172, radians
    const float yearAngle = (static_cast<float>(monthIndex) * 30.4f + 10.0f + day) * 0.0172f;
    // δ = cos Y · (−0.409)
    sun.declination = std::cos(yearAngle) * -0.409f;
    // Tn = (sin Y · 0.13 + 12) + sin 2Y · 0.156
    sun.noonHours = (std::sin(yearAngle) * 0.13f + 12.0f) + std::sin(2.0f * yearAngle) * 0.156f;
    sun.noonHours += summerHours(monthIndex + 1);  // summer time, April … October
    // λs = −2π(T − Tn)/24 + home longitude
    sun.subsolarLon =
        (-2.0f * Pi * (hours - sun.noonHours)) / 24.0f + homeLonDeg / DegreesPerRadian;
    return sun;
}

}  // namespace skyhop
