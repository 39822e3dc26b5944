#include "geo/Angles.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace skyhop {

namespace {
float halfPi() {
    return 2.0f * std::atan(1.0f);  // π/2 = 2·arctan 1
}
}  // namespace

float sgn(float x) {
    return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
}

float arcSin(float x) {
    if (std::fabs(x) >= 0.999999f) return sgn(x) * halfPi();
    return std::atan(x / std::sqrt(1.0f - x * x));  // arcsin x = arctan(x/√(1−x²))
}

float arcCos(float x) {
    return halfPi() - arcSin(x);  // arccos x = π/2 − arcsin x
}

float arcTan2(float y, float x) {
    const float h = halfPi();
    if (std::fabs(x) < 0.00001f) return sgn(y) * h;
    if (std::fabs(y) < 0.00001f) return h * (1.0f - sgn(x));
    if (y >= 0.0f && x > 0.0f) return std::atan(y / x);
    if (y >= 0.0f) return h - std::atan(x / y);
    if (x > 0.0f) return std::atan(y / x);
    return -2.0f * std::atan(1.0f) - std::atan(x / y);
}

float subtractIfAbove(float a, float b) {
    return a > b ? a - b : a;
}

float relativeLon(float lonDeg, float homeLonDeg) {
    float d = lonDeg - homeLonDeg;
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

float wrappedLongitude(float lonDeg) {
    if (std::fabs(lonDeg) <= 180.0f) return lonDeg;
    float d = std::fmod(lonDeg, 360.0f);  // exact, with the sign of lonDeg
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

std::string twoDigitText(float x) {
    // rint rounds halves to even in the default rounding mode.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::fabs(std::rint(x))));
    std::string s = text;
    if (s.size() == 1) s.insert(s.begin(), '0');
    return s;
}

float toDecibels(float x) {
    // Below the smallest normal float (0, negatives, subnormals) the ratio is taken as FLT_MIN.
    if (x < FLT_MIN) x = FLT_MIN;
    return 10.0f * std::log(x) / std::log(10.0f);  // 10·ln x / ln 10
}

float fromDecibels(float x) {
    return std::pow(10.0f, 0.1f * x);  // 10^(x/10)
}

float sunspotFromEntry(float v) {
    if (v >= 0.0f) return v;
    const float F = std::fabs(v);
    // R = 1.797429·F − 0.003384356·F² − 103.7767 + 4.525515e-06·F³
    const float F2 = F * F;
    const float F3 = F2 * F;
    const float R = 1.797429f * F - 0.003384356f * F2 + -103.7767f + 4.525515e-06f * F3;
    return std::floor(100.0f * R + 0.5f) / 100.0f;
}

}  // namespace skyhop
