#include "propagation/ELayer.h"

#include <cmath>

#include "geo/Angles.h"
#include "propagation/ModelConstants.h"

namespace skyhop {

using namespace model;

float eLayerRayElevation(float thetaE) {
    if (thetaE == 0.0f) return PI / 2.0f;
    return std::atan(1.0f / std::tan(thetaE) - Re / ((Re + hF) * std::sin(thetaE)));
}

float eLayerSecant(float D, int hops) {
    float epsE = eLayerRayElevation(D / static_cast<float>(hops + 1));
    if (epsE < 18.0f / DEG) epsE = 18.0f / DEG;
    const float c = Re / (Re + hE) * std::cos(epsE);
    return 1.0f / std::sqrt(1.0f - c * c);
}

float eLayerLuf(float E_SCREEN) {
    if (E_SCREEN > 7.0f) {
        const float u = 1.33f * E_SCREEN - 3.31f;
        return u * u / 7.0f;
    }
    return 0.91f * E_SCREEN - 0.37f;
}

ELayerTerms eLayerAtControlPoint(const SunTerms& sun, float SSN, float secE) {
    ELayerTerms e;
    if (sun.T_SUN != 0.0f && sun.T_SUN * sun.w != 0.0f) {
        const float cz = std::sin(sun.w) * sun.COS_ZEN;  // cosine of the zenith angle at t
        if (cz > 0.174f) {
            e.fE = std::pow(cz, 0.3f);
        } else {
            e.fE = std::pow(DEG * arcCos(cz) - 76.0f, -0.4f);
        }
    }
    e.E_SCREEN = (SSN * 0.00544f + 3.4f) * e.fE * secE;
    e.E_LUF = eLayerLuf(e.E_SCREEN);
    return e;
}

}  // namespace skyhop
