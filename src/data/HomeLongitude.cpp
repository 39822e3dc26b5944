#include "data/HomeLongitude.h"

#include <cmath>

namespace skyhop {

float homeLongitudeFromEntry(float westDeg) {
    float x = std::nearbyint(-westDeg);  // default rounding: nearest, halves to even
    x = std::fmod(x, 360.0f);
    if (x > 180.0f) x -= 360.0f;
    if (x < -180.0f) x += 360.0f;
    return x;
}

}  // namespace skyhop
