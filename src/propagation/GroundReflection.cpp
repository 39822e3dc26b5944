#include "propagation/GroundReflection.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "geo/Angles.h"
#include "propagation/ModelConstants.h"

namespace skyhop {

namespace {

struct Ground {
    float epsilonR;  // relative permittivity
    float lossK;     // imaginary part of the permittivity per metre of wavelength
    float roughnessMetres;
};
constexpr Ground kSea{80.0f, -240.0f, 4.0f};
constexpr Ground kLand{15.0f, -0.59999996f, 10.0f};

// Magnitude and, when asked for, phase of one complex ratio num/den.
void ratio(float numRe, float numIm, float denRe, float denIm, float& magnitude, float* phase) {
    const float denMag = std::sqrt(denRe * denRe + denIm * denIm);
    const float numMag = std::sqrt(numRe * numRe + numIm * numIm);
    magnitude = numMag / denMag;
    if (phase) *phase = complexPhase(numRe, numIm) - complexPhase(denRe, denIm);
}

float heightGain(float magnitude, float phase) {
    const float re = 1.0f + magnitude * std::cos(phase);
    const float im = magnitude * std::sin(phase);
    return toDecibels(re * re + im * im);
}

}  // namespace

float complexPhase(float re, float im) {
    if (re > 0.0f) return std::atan(im / re);
    if (re == 0.0f) return im < 0.0f ? -Pi / 2.0f : Pi / 2.0f;
    if (im < 0.0f) return -Pi + std::atan(im / re);
    return std::atan(im / re) + Pi;
}

namespace {

// The terms of groundReflection with the phases asked for; the others stay 0 (the magnitudes and
// the mean term come out the same either way, and each phase costs two arctangents).
GroundReflectionTerms reflection(float psiDeg, float wavelengthMetres, bool sea, bool phaseV,
                                 bool phaseH) {
    const Ground& g = sea ? kSea : kLand;
    const float lambda = wavelengthMetres;
    const float psi = psiDeg / DegreesPerRadian;
    const float x = lambda * g.lossK;  // imaginary part of εc
    // ρ = exp(−2·(2π·σh·sin ψ/λ)²)
    const float r = 2.0f * Pi * g.roughnessMetres * std::sin(psi) / lambda;
    const float rho = std::exp(-2.0f * (r * r));
    const float s = std::sin(psi);
    const float cosPsi = std::cos(psi);
    const float c2 = cosPsi * cosPsi;
    const float w = g.epsilonR - c2;  // Re(εc − cos²ψ)
    // a + jb = √(εc − cos²ψ), principal branch
    const float theta = 0.5f * std::atan(x / w);
    const float m = std::sqrt(std::sqrt(w * w + x * x));
    const float a = std::cos(theta) * m;
    const float b = std::sin(theta) * m;

    GroundReflectionTerms t;
    // Rh = (s − (a + jb))/(s + (a + jb))
    ratio(s - a, -b, s + a, b, t.magnitudeH, phaseH ? &t.phaseH : nullptr);
    // Rv = (εc·s − (a + jb))/(εc·s + (a + jb)), εc·s = (εr·s, x·s)
    const float es = g.epsilonR * s;
    const float xs = x * s;
    ratio(es - a, xs - b, es + a, xs + b, t.magnitudeV, phaseV ? &t.phaseV : nullptr);
    const float h2 = t.magnitudeH * t.magnitudeH;
    const float v2 = t.magnitudeV * t.magnitudeV;
    t.meanDb = toDecibels(0.5f * (h2 + v2) * (rho * rho));
    return t;
}

}  // namespace

GroundReflectionTerms groundReflection(float psiDeg, float wavelengthMetres, bool sea) {
    return reflection(psiDeg, wavelengthMetres, sea, true, true);
}

GroundReflectionTerms groundReflection(float psiDeg, float wavelengthMetres, bool sea, bool phaseV,
                                       bool phaseH) {
    return reflection(psiDeg, wavelengthMetres, sea, phaseV, phaseH);
}

float groundReflectionMeanDb(float psiDeg, float wavelengthMetres, bool sea) {
    return reflection(psiDeg, wavelengthMetres, sea, false, false).meanDb;
}

void groundReflection(float psiDeg, float wavelengthMetres, bool sea, float& magnitudeV,
                      float& phaseV, float& magnitudeH, float& phaseH, float& meanDb) {
    const GroundReflectionTerms t = groundReflection(psiDeg, wavelengthMetres, sea);
    magnitudeV = t.magnitudeV;
    phaseV = t.phaseV;
    magnitudeH = t.magnitudeH;
    phaseH = t.phaseH;
    meanDb = t.meanDb;
}

namespace {

// p = 4π·h·sin ψ/λ, the height within the model's bound
float heightPhase(float psiDeg, float wavelengthMetres, float heightMetres) {
    const float h = std::clamp(heightMetres, -model::kMaxAntennaFigure, model::kMaxAntennaFigure);
    return 4.0f * Pi * h * std::sin(psiDeg / DegreesPerRadian) / wavelengthMetres;
}

}  // namespace

void antennaHeightGain(const GroundReflectionTerms& land, float psiDeg, float wavelengthMetres,
                       float heightMetres, float& gainV, float& gainH) {
    const float p = heightPhase(psiDeg, wavelengthMetres, heightMetres);
    gainV = heightGain(land.magnitudeV, land.phaseV - p);
    gainH = heightGain(land.magnitudeH, land.phaseH - p);
}

float antennaHeightGain(const GroundReflectionTerms& land, float psiDeg, float wavelengthMetres,
                        float heightMetres, bool vertical) {
    const float p = heightPhase(psiDeg, wavelengthMetres, heightMetres);
    return vertical ? heightGain(land.magnitudeV, land.phaseV - p)
                    : heightGain(land.magnitudeH, land.phaseH - p);
}

void antennaHeightGain(float psiDeg, float wavelengthMetres, float heightMetres, float& gainV,
                       float& gainH) {
    antennaHeightGain(groundReflection(psiDeg, wavelengthMetres, false), psiDeg, wavelengthMetres,
                      heightMetres, gainV, gainH);
}

}  // namespace skyhop
