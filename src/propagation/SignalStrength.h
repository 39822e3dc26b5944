#pragma once
// Absorption at a control point and the received signal of a band, in dB.

#include "propagation/MufModel.h"

namespace skyhop {

struct AbsorptionTerms {
    float phiM = 0;  // geomagnetic latitude, radians
    float fH = 0;    // gyrofrequency 0.8·√(1 + 3·sin²φm), MHz
    float chi = 0;   // solar zenith angle at t, degrees; 102 in polar night
    float I = 0;     // absorption index, at least 0.1
    float A = 0;     // 677.2·I/cos PHID
};
// In polar night (no sunlit period to place t in) the zenith angle is taken as 102°, so the index
// is its floor 0.1.
AbsorptionTerms absorptionAt(const SunTerms& sun, float C_LAT, float C_LON, float SSN,
                             float PHIDDeg);

// Absorption of one band: A/((f + fH)² + 10.2), dB.
float bandAbsorption(float A, float frequencyMHz, float fH);

// The terms of the received signal that stay the same over the hops of one call, dB.
struct SignalBudget {
    float fixedDb = 0;  // Ghome + PdB + TX.LOSS + Gdx + RX.LOSS, summed in that order
    float pathDb = 0;   // 2·10·log10 λ − PATH.LOSS
};
// PdB = 10·log10 P with the toDecibels floor: a power of 0 W or less counts as about −379.3 dBW.
SignalBudget signalBudget(float homeGainDbi, float txPowerWatts, float TX_LOSS, float dxGainDbi,
                          float RX_LOSS, float wavelengthMetres, float PATH_LOSS);

// fixedDb + (REF.LOSS − ABSORB) + pathDb, less 10·log10((5e-7)²/50): dB over 0.5 µV across 50 Ω.
float receivedSignal(const SignalBudget& budget, float REF_LOSS, float ABSORB);

// Ghome + PdB + TX.LOSS + Gdx + RX.LOSS + (REF.LOSS − ABSORB) + (2·10·log10 λ − PATH.LOSS) less
// the reference level, as above.
float receivedSignal(float homeGainDbi, float txPowerWatts, float TX_LOSS, float dxGainDbi,
                     float RX_LOSS, float REF_LOSS, float ABSORB, float wavelengthMetres,
                     float PATH_LOSS);

}  // namespace skyhop
