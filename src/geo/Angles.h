#pragma once
// Guarded inverse trigonometric functions, the relative longitude, decibels, two-digit texts and
// the sunspot-entry conversion. Pure single-precision functions; angles in radians unless named.

#include <string>

namespace skyhop {

// ±π/2 with the sign of x when |x| ≥ 0.999999, else arctan(x/√(1−x²)). Radians, −π/2 … π/2.
float arcSin(float x);
// 2·arctan(1) − arcSin(x). Radians, 0 … π.
float arcCos(float x);
// Angle of the vector (x, y) from the +x axis towards +y, radians −π … π, with the guards
// |x| < 0.00001 → sgn(y)·π/2 and then |y| < 0.00001 → (π/2)(1 − sgn x).
float arcTan2(float y, float x);
// a − b when a > b, otherwise a.
float subtractIfAbove(float a, float b);
// lon − homeLon brought once into −180 … 180 (d > 180: −360; then d < −180: +360). Degrees,
// both positive East.
float relativeLon(float lonDeg, float homeLonDeg);
// lonDeg brought into −180 … 180 by whole turns, however many; within it (±180 included) it
// stays as it is. Degrees.
float wrappedLongitude(float lonDeg);
// x rounded to the nearest integer (halves to even), without sign, at least two digits.
std::string twoDigitText(float x);
// 10·ln(x)/ln(10), x > 0. A ratio below the smallest normal float (0 and negatives included)
// counts as that float: about −379.3 dB.
float toDecibels(float x);
// 10^(0.1·x).
float fromDecibels(float x);
// v ≥ 0: v itself; v < 0: the sunspot number of the solar flux |v|, rounded to two decimals.
float sunspotFromEntry(float v);
// −1, 0 or +1.
float sgn(float x);

}  // namespace skyhop
