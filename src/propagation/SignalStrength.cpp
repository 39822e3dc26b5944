#include "propagation/SignalStrength.h"

#include <algorithm>
#include <cmath>

#include "geo/Angles.h"
#include "propagation/ModelConstants.h"

namespace skyhop {

using namespace model;

AbsorptionTerms absorptionAt(const SunTerms& sun, float C_LAT, float C_LON, float SSN,
                             float PHIDDeg) {
    AbsorptionTerms a;
    // sin φm = cos 78.3°·cos C.LAT·cos(69° − C.LON) + sin 78.3°·sin C.LAT
    a.phiM = arcSin(std::cos(POLE_LAT_DEG / DEG) * std::cos(C_LAT) *
                        std::cos(POLE_LON_DEG / DEG - C_LON) +
                    std::sin(POLE_LAT_DEG / DEG) * std::sin(C_LAT));
    const float sinM = std::sin(a.phiM);
    a.fH = 0.8f * std::sqrt(1.0f + 3.0f * (sinM * sinM));
    if (sun.polarNight) {
        a.chi = 102.0f;
    } else {
        // χ = arccos(sin((t − T.RISE)·π/T.SUN)·COS.ZEN)
        a.chi = DEG * arcCos(std::sin((sun.t - sun.T_RISE) * PI / sun.T_SUN) * sun.COS_ZEN);
    }
    a.I = 0.0f;
    if (a.chi < 102.0f) {
        a.I = (1.0f + 0.0037f * SSN) * std::pow(std::cos(0.881f * a.chi / DEG), 1.3f);
    }
    if (a.I < 0.1f) a.I = 0.1f;
    a.A = 677.2f * a.I / std::cos(PHIDDeg / DEG);
    return a;
}

float bandAbsorption(float A, float frequencyMHz, float fH) {
    const float f = frequencyMHz + fH;
    return A / (f * f + 10.2f);
}

SignalBudget signalBudget(float homeGainDbi, float txPowerWatts, float TX_LOSS, float dxGainDbi,
                          float RX_LOSS, float wavelengthMetres, float PATH_LOSS) {
    const float PdB = toDecibels(txPowerWatts);
    const auto bounded = [](float gainDbi) {
        return std::clamp(gainDbi, -model::kMaxAntennaFigure, model::kMaxAntennaFigure);
    };
    return {bounded(homeGainDbi) + PdB + TX_LOSS + bounded(dxGainDbi) + RX_LOSS,
            2.0f * toDecibels(wavelengthMetres) - PATH_LOSS};
}

float receivedSignal(const SignalBudget& budget, float REF_LOSS, float ABSORB) {
    static const float referenceDb = toDecibels(5e-07f * 5e-07f / 50.0f);  // 0.5 µV across 50 Ω
    const float PR = budget.fixedDb + (REF_LOSS - ABSORB) + budget.pathDb;
    return PR - referenceDb;
}

float receivedSignal(float homeGainDbi, float txPowerWatts, float TX_LOSS, float dxGainDbi,
                     float RX_LOSS, float REF_LOSS, float ABSORB, float wavelengthMetres,
                     float PATH_LOSS) {
    return receivedSignal(signalBudget(homeGainDbi, txPowerWatts, TX_LOSS, dxGainDbi, RX_LOSS,
                                       wavelengthMetres, PATH_LOSS),
                          REF_LOSS, ABSORB);
}

}  // namespace skyhop
