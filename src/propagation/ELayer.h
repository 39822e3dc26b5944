#pragma once
// E-layer screening: the oblique ray through the E layer once per path, and the screening
// frequency and the LUF at each control point. Radians, MHz.

#include "propagation/MufModel.h"

namespace skyhop {

// εE = arctan(1/tan θE − Re/((Re + hF)·sin θE)), radians, before the 18° floor; θE = 0 gives the
// limit π/2 (a vertical ray).
float eLayerRayElevation(float thetaE);

// secE = 1/√(1 − (Re/(Re + hE)·cos εE)²), with θE = D/(hops + 1) and εE at least 18°.
float eLayerSecant(float D, int hops);

// E.LUF = (1.33·E.SCREEN − 3.31)²/7 above 7 MHz, else 0.91·E.SCREEN − 0.37 (negative below
// about 0.41 MHz).
float eLayerLuf(float E_SCREEN);

struct ELayerTerms {
    float fE = 0.2f;     // solar-zenith factor
    float E_SCREEN = 0;  // MHz
    float E_LUF = 0;     // MHz; may be negative
};
// fE is 0.2 at night and in polar night; by day cz = sin w·COS.ZEN gives cz^0.3 above 0.174,
// else (zenith angle in degrees − 76)^−0.4.
ELayerTerms eLayerAtControlPoint(const SunTerms& sun, float SSN, float secE);

}  // namespace skyhop
