#pragma once
// Fresnel reflection of a flat, lossy, rough earth, and the height gain of an antenna over land.
// Elevation ψ in degrees, wavelength λ and height h in metres, phases in radians, gains in dB.

namespace skyhop {

struct GroundReflectionTerms {
    float magnitudeV = 0, phaseV = 0;  // |Rv|, arg Rv (vertical polarisation)
    float magnitudeH = 0, phaseH = 0;  // |Rh|, arg Rh (horizontal polarisation)
    float meanDb = 0;  // 10·log10(0.5·(|Rh|² + |Rv|²)·ρ²), ρ the roughness factor
};

// Phase of (re, im): arctan(im/re), moved by ±π when re ≤ 0; re = 0 gives ±π/2 by the sign of
// im (+π/2 when im is 0 too).
float complexPhase(float re, float im);

// Ground constants: sea εr 80, k −240, σh 4 m; land εr 15, k −0.59999996, σh 10 m. Where the
// roughness factor ρ² falls below the smallest normal float (steep rays, e.g. over land from
// about 52° at 28.5 MHz) the mean term is the floor of toDecibels, about −379.3 dB.
void groundReflection(float psiDeg, float wavelengthMetres, bool sea, float& magnitudeV,
                      float& phaseV, float& magnitudeH, float& phaseH, float& meanDb);
GroundReflectionTerms groundReflection(float psiDeg, float wavelengthMetres, bool sea);
// The same with only the phases asked for; the others are left 0.
GroundReflectionTerms groundReflection(float psiDeg, float wavelengthMetres, bool sea, bool phaseV,
                                       bool phaseH);
// groundReflection(…).meanDb alone, the same value without working out the phases.
float groundReflectionMeanDb(float psiDeg, float wavelengthMetres, bool sea);

// 10·log10 |1 + R·e^(−jp)|² with p = 4π·h·sin ψ/λ, over land, for both polarisations; a complete
// cancellation gives the toDecibels floor (about −379.3 dB).
void antennaHeightGain(float psiDeg, float wavelengthMetres, float heightMetres, float& gainV,
                       float& gainH);
// The same from the land reflection terms already worked out for ψ and λ.
void antennaHeightGain(const GroundReflectionTerms& land, float psiDeg, float wavelengthMetres,
                       float heightMetres, float& gainV, float& gainH);
// One polarisation's gain alone, the same value as the matching output above.
float antennaHeightGain(const GroundReflectionTerms& land, float psiDeg, float wavelengthMetres,
                        float heightMetres, bool vertical);

}  // namespace skyhop
