#pragma once

// The sun as the ionospheric characteristics need it: declination, equation of time, and at
// a point the hour angle, zenith angle, sunrise and sunset. The month's median day (the 15th)
// stands for the month, as the monthly-median maps do.

namespace skyhop::itu {

struct SunAtPoint {
    double declinationDeg = 0;         // δ, −23.5 … 23.5
    double equationOfTimeMinutes = 0;  // apparent minus mean solar time, about −16 … 17
    double hourAngleDeg = 0;           // local apparent hour angle, −180 … 180, 0 at noon
    double zenithAngleDeg = 0;         // χ, 0 … 180
    // Sunrise and sunset, when the sun's centre crosses the horizon (χ = 90°, the boundary of
    // the ionosphere's day and night formulas), in UTC hours 0 … 24; both NaN when the sun
    // stays up (polarDay) or down (polarNight) all day.
    double sunriseUtcHours = 0;
    double sunsetUtcHours = 0;
    bool polarDay = false;
    bool polarNight = false;
    // Hours since the last sunset, 0 … 24, at night (zenith angle ≥ 90°); 0 by day and in a
    // polar night.
    double hoursAfterSunset = 0;
};

// The sun at an hour, before any point is looked at: what every point of the hour shares.
struct SolarCoordinates {
    double utcHours = 0;
    double declinationRad = 0;         // δ
    double equationOfTimeMinutes = 0;  // as SunAtPoint's
    double sinDeclination = 0;
    double cosDeclination = 0;
    double tanDeclination = 0;
};

// month 1 … 12 (day 15 of it), utcHours 0 … 24. Low-precision solar coordinates (about 0.01° in
// declination, a few seconds in the equation of time), far within what a monthly median needs.
SolarCoordinates solarCoordinates(int month, double utcHours);

// The sun at a point: latitudeDeg −90 … 90, longitudeDeg any (east positive).
SunAtPoint sunAtPoint(const SolarCoordinates& sun, double latitudeDeg, double longitudeDeg);

// Both steps at once: month 1 … 12, utcHours 0 … 24.
SunAtPoint sunAtPoint(double latitudeDeg, double longitudeDeg, int month, double utcHours);

}  // namespace skyhop::itu
