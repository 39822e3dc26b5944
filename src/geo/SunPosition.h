#pragma once
// Low-precision sun position from the date and the home station's local clock time.

namespace skyhop {

struct SunPosition {
    float declination = 0;  // radians
    float noonHours = 0;    // solar noon, hours (summer hour included April … October)
    float subsolarLon = 0;  // radians, positive East, not wrapped
};

// monthIndex 0 = January; day of the month; hours = local clock time in decimal hours;
// homeLonDeg positive East.
SunPosition sunPosition(int monthIndex, float day, float hours, float homeLonDeg);

}  // namespace skyhop
