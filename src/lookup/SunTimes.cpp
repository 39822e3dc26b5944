#include "lookup/SunTimes.h"

#include <cmath>

#include "core/Constants.h"
#include "core/SummerHour.h"
#include "geo/SunPosition.h"

namespace skyhop {

namespace {

float wrapHours(float hours) {
    hours = std::fmod(hours, 24.0f);
    return hours < 0 ? hours + 24.0f : hours;
}

}  // namespace

SunTimes sunTimesUtc(GeoPoint where, int monthIndex, float day) {
    // With the home on the Greenwich meridian the local clock runs on UTC, plus the summer hour
    // that the model adds to the solar noon from April to October.
    const SunPosition sun = sunPosition(monthIndex, day, 12.0f, 0.0f);
    const float noonUtc = sun.noonHours - summerHours(monthIndex + 1) - where.lon / 15.0f;
    // cos H0 = −tan φ tan δ
    const float cosH0 = -std::tan(where.lat / DegreesPerRadian) * std::tan(sun.declination);
    SunTimes times;
    if (cosH0 <= -1.0f) {
        times.alwaysUp = true;
        return times;
    }
    if (cosH0 >= 1.0f) {
        times.alwaysDown = true;
        return times;
    }
    const float halfDayHours = std::acos(cosH0) * DegreesPerRadian / 15.0f;
    times.riseUtcHours = wrapHours(noonUtc - halfDayHours);
    times.setUtcHours = wrapHours(noonUtc + halfDayHours);
    return times;
}

}  // namespace skyhop
