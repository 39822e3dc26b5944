#pragma once
// Sunrise and sunset in UTC at a place, from the program's own sun model: the declination and the
// solar noon of sunPosition, with the sun's centre on the geometric horizon as the terminator
// drawing has it.

#include "core/GeoPoint.h"

namespace skyhop {

struct SunTimes {
    bool alwaysUp = false;    // polar day: no sunrise or sunset
    bool alwaysDown = false;  // polar night
    float riseUtcHours = 0;   // 0 … 24
    float setUtcHours = 0;
};

// monthIndex 0 = January, day of the month.
SunTimes sunTimesUtc(GeoPoint where, int monthIndex, float day);

}  // namespace skyhop
