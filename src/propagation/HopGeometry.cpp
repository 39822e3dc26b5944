#include "propagation/HopGeometry.h"

#include <cmath>

#include "core/SummerHour.h"
#include "geo/Angles.h"
#include "propagation/ModelConstants.h"

namespace skyhop {

using namespace model;

namespace {

// x clamped into −1 … 1; NaN (a 0/0) becomes 1.
float clampUnit(float x) {
    if (std::isnan(x)) return 1.0f;
    return x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : x);
}

}  // namespace

float gmtFromLocalTime(float localTime, float TLON, int month) {
    float GMT = localTime - TLON / 15.0f - summerHours(month);
    GMT = subtractIfAbove(GMT, 24.0f);
    if (GMT < 0.0f) GMT += 24.0f;
    // A local time or longitude far outside the day and the globe (only a damaged file or text
    // gives one) is brought into the day by whole days; within one day of it, as above.
    if (!(GMT >= 0.0f && GMT <= 24.0f) && std::isfinite(GMT)) {
        GMT = std::fmod(GMT, 24.0f);
        if (GMT < 0.0f) GMT += 24.0f;
    }
    return GMT;
}

float pathAngle(float phiT, float lambdaT, float phiR, float lambdaR, bool longPath) {
    // cos D = sin φT·sin φR + cos φT·cos φR·cos(λR − λT)
    const float cosD = std::sin(phiT) * std::sin(phiR) +
                       std::cos(phiT) * std::cos(phiR) * std::cos(lambdaR - lambdaT);
    float D = arcCos(cosD);
    if (longPath) D = 2.0f * PI - D;
    return D;
}

float longestHopKm(float minElevationDeg) {
    // imin = arcsin(cos εmin·Re/(Re + hF))
    const float imin = arcSin(std::cos(minElevationDeg / DEG) * Re / (Re + hF));
    const float halfHopDeg = 180.0f - DEG * imin - 90.0f - minElevationDeg;
    return 2.0f * halfHopDeg * Re / DEG;  // Dmax = 2·(half-hop angle)·Re
}

std::int16_t hopCount(float D, float DmaxKm, int extraHops) {
    int computed = 0;
    if (D > 0.0f) {
        const float ratio = Re * D / DmaxKm;
        if (DmaxKm <= 0.0f || !(ratio < static_cast<float>(kMaxHops))) {
            computed = kMaxHops;
        } else {
            computed = static_cast<int>(ratio);  // truncates toward zero
        }
    }
    long total = static_cast<long>(computed) + 1 + extraHops;
    if (total < 1) total = 1;
    if (total > kMaxHops) total = kMaxHops;
    return static_cast<std::int16_t>(total);
}

HopShape hopShape(float D, int hops) {
    HopShape h;
    h.phi = 0.5f * D / static_cast<float>(hops);
    const float Rf = Re + hF;
    // R.SLANT = √(Re² + (Re + hF)² − 2·Re·(Re + hF)·cos φ)
    h.R_SLANT = std::sqrt(Re * Re + Rf * Rf - 2.0f * Re * Rf * std::cos(h.phi));
    h.ELEV = DEG * arcCos(Rf * std::sin(h.phi) / h.R_SLANT);  // cos ELEV = (Re + hF)·sin φ/R.SLANT
    h.PHID = DEG * arcSin(std::cos(h.ELEV / DEG) * Re / (Re + hD));
    h.PATH_LOSS =
        2.0f * toDecibels(4.0f * PI * h.R_SLANT * 2.0f * static_cast<float>(hops) * 1000.0f);
    return h;
}

PathFrame::PathFrame(float phiT, float lambdaT, float phiR, float lambdaR, float D, bool longPath)
    : sinPhiR_(std::sin(phiR)),
      cosPhiR_(std::cos(phiR)),
      lambdaR_(lambdaR),
      lambdaT_(lambdaT),
      side_(sgn(std::sin(lambdaT - lambdaR))),
      longPath_(longPath),
      poleDx_(std::fabs(std::sin(phiR)) >= 0.999999f) {
    const float sinD = std::sin(D);
    // D is exactly 0, π or 2π when the guarded arccos took the stations as coincident or
    // antipodal; every great circle through R then serves, and R's meridian northwards is taken.
    if (std::fabs(sinD) < 1e-5f) return;
    // cos Az = (sin φT − cos D·sin φR)/(sin D·cos φR)
    cosAz_ = clampUnit((std::sin(phiT) - std::cos(D) * sinPhiR_) / (sinD * cosPhiR_));
}

PathPoint PathFrame::at(float d) const {
    // sin φ = cos d·sin φR + sin d·cos φR·cos Az
    const float sinPhi = clampUnit(std::cos(d) * sinPhiR_ + std::sin(d) * cosPhiR_ * cosAz_);
    float lambda;
    if (poleDx_) {
        // From a pole every great circle is a meridian: T's, or first the opposite one.
        lambda = (longPath_ && d <= PI) ? lambdaT_ + PI : lambdaT_;
    } else {
        // cos Δλ = (cos d − sin φ·sin φR)/(√(1 − sin²φ)·cos φR)
        const float cosDl = clampUnit((std::cos(d) - sinPhi * sinPhiR_) /
                                      (std::sqrt(1.0f - sinPhi * sinPhi) * cosPhiR_));
        const float dLambda = arcCos(cosDl);
        float side = side_;
        if (longPath_) {
            // The long arc leaves R on the side away from T and, past R's antipode (d > π),
            // comes back on T's side.
            if (side == 0.0f) side = 1.0f;
            side = d <= PI ? -side : side;
        }
        lambda = lambdaR_ + side * dLambda;
    }
    if (lambda < 0.0f) lambda += 2.0f * PI;
    if (lambda >= 2.0f * PI) lambda -= 2.0f * PI;
    return {PI / 2.0f - arcCos(sinPhi), lambda};
}

}  // namespace skyhop
