#pragma once
// Program-wide constants, single precision, computed once at start.

#include <cmath>

namespace skyhop {

inline const float Pi = 4.0f * std::atan(1.0f);     // π = 4·arctan 1
inline const float DegreesPerRadian = 180.0f / Pi;  // degrees = radians × DegreesPerRadian
inline constexpr float EarthRadiusKm = 6364.0f;

}  // namespace skyhop
