#pragma once
// Constants of the propagation model. The model carries its own π; an angle in degrees divided by
// DEG is the angle in radians.

#include "core/Constants.h"

namespace skyhop::model {

inline constexpr float PI = 3.141593f;
inline constexpr float DEG = 180.0f / PI;     // degrees per radian with the model's π
inline constexpr float Re = EarthRadiusKm;    // Earth radius, km: the program's one value
inline constexpr float hF = 300.0f;           // F-layer reflection height, km
inline constexpr float hE = 110.0f;           // E-layer height, km
inline constexpr float hD = 90.0f;            // absorption height, km
inline constexpr float POLE_LAT_DEG = 78.3f;  // geomagnetic north pole, degrees North
inline constexpr float POLE_LON_DEG = 69.0f;  // geomagnetic north pole, degrees West

// The largest antenna height (metres) and gain (dBi) the model takes; figures beyond, which only a
// damaged SKYHOP.DEF holds, count as these, so that the antenna phase and the sum of the gains
// stay finite in single precision. Far beyond anything physical, so no real figure changes.
inline constexpr float kMaxAntennaFigure = 1e30f;

// The largest sunspot number the model takes (either sign); a damaged SKYHOP.DEF's beyond counts
// as this, so that the E-layer terms stay finite. Far beyond any solar cycle.
inline constexpr float kMaxSunspotNumber = 1e15f;

// Most hops a path can have: the hop count is a 16-bit signed number.
inline constexpr int kMaxHops = 32767;

}  // namespace skyhop::model
