#include "base/HomeClock.h"

#include <cmath>

#include "base/CivilDate.h"
#include "core/SummerHour.h"

namespace skyhop {

namespace {

constexpr long long kMinutesPerDay = 1440;

long long offsetMinutes(float homeLongitudeEast) {
    if (!std::isfinite(homeLongitudeEast)) return 0;
    // Four minutes of time per degree, on the meridian written within −180 … 180 so that the
    // date is the one a clock there shows.
    return std::lround(std::remainder(homeLongitudeEast, 360.0f) * 4.0f);
}

LocalTime atMinute(const LocalTime& from, long long minutes) {
    const long long days = minutes >= 0 ? minutes / kMinutesPerDay
                                        : -((-minutes + kMinutesPerDay - 1) / kMinutesPerDay);
    const long long minuteOfDay = minutes - days * kMinutesPerDay;
    const CivilDate date = civilFromDays(days);
    LocalTime t = from;
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    t.hour = static_cast<int>(minuteOfDay / 60);
    t.minute = static_cast<int>(minuteOfDay % 60);
    t.utc = false;
    return t;
}

}  // namespace

LocalTime homeClockFromUtc(const LocalTime& utc, float homeLongitudeEast) {
    const long long utcMinutes =
        daysFromCivil(utc.year, utc.month, utc.day) * kMinutesPerDay + utc.hour * 60LL + utc.minute;
    const long long standard = utcMinutes + offsetMinutes(homeLongitudeEast);
    const LocalTime summer = atMinute(utc, standard + 60);
    return summerHours(summer.month) > 0.0f ? summer : atMinute(utc, standard);
}

LocalTime utcFromHomeClock(const LocalTime& local, float homeLongitudeEast) {
    const long long localMinutes =
        daysFromCivil(local.year, local.month, local.day) * kMinutesPerDay + local.hour * 60LL +
        local.minute;
    const long long summer = summerHours(local.month) > 0.0f ? 60 : 0;
    LocalTime utc = atMinute(local, localMinutes - offsetMinutes(homeLongitudeEast) - summer);
    utc.utc = true;
    return utc;
}

LocalTime asHomeClock(const LocalTime& reading, float homeLongitudeEast) {
    return reading.utc ? homeClockFromUtc(reading, homeLongitudeEast) : reading;
}

}  // namespace skyhop
