#include "itu/Sun.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skyhop::itu {

static double fractionalYearRad(int month, double utcHours) {
    static constexpr std::array<int, 12> firstDay{0,   31,  59,  90,  120, 151,
                                                  181, 212, 243, 273, 304, 334};
    double dayOfYear = firstDay[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)] + 15;
    return 2 * Pi / 365.0 * (dayOfYear - 1 + (utcHours - 12) / 24);
}

SolarDay solarDay(int month, double utcHours) {
    double g = fractionalYearRad(month, utcHours);
    SolarDay day;
    // Spencer's Fourier series for the declination and the equation of time (minutes)
    day.declinationRad = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                         0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                         0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    double eotMinutes = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                  0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    day.equationOfTimeHours = eotMinutes / 60;
    day.sinDeclination = std::sin(day.declinationRad);
    day.cosDeclination = std::cos(day.declinationRad);
    return day;
}

double solarZenithRad(LatLon point, int month, double utcHours) {
    return solarZenithRad(point, solarDay(month, utcHours), utcHours);
}

double solarZenithRad(LatLon point, const SolarDay& day, double utcHours) {
    // hour angle from apparent solar time: 15° per hour from local noon
    double solarHours = utcHours + point.lonRad * DegreesPerRadian / 15 + day.equationOfTimeHours;
    double hourAngle = (solarHours - 12) * Pi / 12;
    double cosZenith = std::sin(point.latRad) * day.sinDeclination +
                       std::cos(point.latRad) * day.cosDeclination * std::cos(hourAngle);
    return std::acos(std::clamp(cosZenith, -1.0, 1.0));
}

double noonZenithRad(LatLon point, int month) {
    return std::abs(point.latRad - solarDay(month, 12).declinationRad);
}

double localMeanHours(double lonRad, double utcHours) {
    double hours = std::fmod(utcHours + lonRad * DegreesPerRadian / 15, 24.0);
    return hours < 0 ? hours + 24 : hours;
}

}  // namespace skyhop::itu
