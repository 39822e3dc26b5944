#include "itu/maps/SunAtPoint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace skyhop::itu {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double wrap(double value, double period) {
    const double wrapped = std::fmod(value, period);
    return wrapped < 0 ? wrapped + period : wrapped;
}

// Degrees into −180 … 180.
double wrapSigned(double deg) {
    return wrap(deg + 180.0, 360.0) - 180.0;
}

}  // namespace

SolarCoordinates solarCoordinates(int month, double utcHours) {
    // Day of the year of the month's 15th (a common year; the year moves these figures by far
    // less than the month's spread).
    constexpr std::array<int, 12> kDaysBefore = {0,   31,  59,  90,  120, 151,
                                                 181, 212, 243, 273, 304, 334};
    const int monthIndex = std::clamp(month, 1, 12) - 1;
    const double dayOfYear = kDaysBefore[static_cast<std::size_t>(monthIndex)] + 15.0;
    // Days from the epoch of the mean elements (1 January, 12 UTC).
    const double n = dayOfYear - 1.5 + utcHours / 24.0;
    // Low-precision solar coordinates (the Astronomical Almanac's): mean longitude L, mean
    // anomaly g, ecliptic longitude λ = L + 1.915° sin g + 0.020° sin 2g, obliquity ε.
    const double L = 280.460 + 0.9856474 * n;
    const double g = (357.528 + 0.9856003 * n) * kRadiansPerDegree;
    const double lambda = (L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kRadiansPerDegree;
    const double epsilon = 23.439 * kRadiansPerDegree;
    // Right ascension α and declination δ = asin(sin ε sin λ).
    const double alphaDeg =
        std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda)) / kRadiansPerDegree;
    SolarCoordinates sun;
    sun.utcHours = utcHours;
    sun.declinationRad = std::asin(std::sin(epsilon) * std::sin(lambda));
    // Equation of time: 4 minutes per degree of L − α.
    sun.equationOfTimeMinutes = 4.0 * wrapSigned(L - alphaDeg);
    sun.sinDeclination = std::sin(sun.declinationRad);
    sun.cosDeclination = std::cos(sun.declinationRad);
    sun.tanDeclination = std::tan(sun.declinationRad);
    return sun;
}

SunAtPoint sunAtPoint(const SolarCoordinates& coordinates, double latitudeDeg,
                      double longitudeDeg) {
    const double utcHours = coordinates.utcHours;
    SunAtPoint sun;
    sun.declinationDeg = coordinates.declinationRad / kRadiansPerDegree;
    sun.equationOfTimeMinutes = coordinates.equationOfTimeMinutes;
    // Local apparent solar time and hour angle H = 15°·(t − 12).
    const double solarHours = utcHours + longitudeDeg / 15.0 + sun.equationOfTimeMinutes / 60.0;
    sun.hourAngleDeg = wrapSigned(15.0 * (solarHours - 12.0));
    // cos χ = sin φ sin δ + cos φ cos δ cos H
    const double phi = latitudeDeg * kRadiansPerDegree;
    const double cosZenith =
        std::sin(phi) * coordinates.sinDeclination +
        std::cos(phi) * coordinates.cosDeclination * std::cos(sun.hourAngleDeg * kRadiansPerDegree);
    sun.zenithAngleDeg = std::acos(std::clamp(cosZenith, -1.0, 1.0)) / kRadiansPerDegree;
    // Half-day arc H₀ of χ = 90°: cos H₀ = −tan φ tan δ.
    const double cosHalfDay = -std::tan(phi) * coordinates.tanDeclination;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    if (cosHalfDay >= 1.0 || cosHalfDay <= -1.0) {
        sun.polarNight = cosHalfDay >= 1.0;
        sun.polarDay = !sun.polarNight;
        sun.sunriseUtcHours = kNaN;
        sun.sunsetUtcHours = kNaN;
        return sun;
    }
    const double halfDayHours = std::acos(cosHalfDay) / kRadiansPerDegree / 15.0;
    // Local apparent noon in UTC: 12 h − λ/15° − equation of time.
    const double noonUtc = 12.0 - longitudeDeg / 15.0 - sun.equationOfTimeMinutes / 60.0;
    sun.sunriseUtcHours = wrap(noonUtc - halfDayHours, 24.0);
    sun.sunsetUtcHours = wrap(noonUtc + halfDayHours, 24.0);
    if (sun.zenithAngleDeg >= 90.0) {
        sun.hoursAfterSunset = wrap(utcHours - sun.sunsetUtcHours, 24.0);
        // Just before sunset by the day's arc while the sun is already at the horizon.
        if (sun.hoursAfterSunset > 24.0 - 2.0 * halfDayHours) sun.hoursAfterSunset = 0.0;
    }
    return sun;
}

SunAtPoint sunAtPoint(double latitudeDeg, double longitudeDeg, int month, double utcHours) {
    return sunAtPoint(solarCoordinates(month, utcHours), latitudeDeg, longitudeDeg);
}

}  // namespace skyhop::itu
