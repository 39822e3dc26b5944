#include "propagation/Propagation.h"

#include <array>

#include "core/BandTable.h"
#include "geo/Angles.h"
#include "propagation/ELayer.h"
#include "propagation/GroundReflection.h"
#include "propagation/HopGeometry.h"
#include "propagation/ModelConstants.h"
#include "propagation/MufModel.h"
#include "propagation/SignalStrength.h"

namespace skyhop {

using namespace model;

void predictPropagation(float& TLAT, float& TLON, float& RLAT, float& RLON, std::int16_t& pathMode,
                        std::int16_t& month, float& day, float& localTime, float& SSN,
                        std::int16_t& hops, std::int16_t& extraHops, float& Fmuf, float& F_LUF,
                        float& E_CUTOFF, const StationDefaults& defaults, const SeaTest& seaTest,
                        PropagationResults& results) {
    Fmuf = 100.0f;
    F_LUF = 0.0f;
    E_CUTOFF = 0.0f;
    const float phiT = TLAT / DEG;
    const float lambdaT = -TLON / DEG;
    const float phiR = RLAT / DEG;
    const float lambdaR = -RLON / DEG;
    const bool longPath = pathMode != 0;

    // Time, path angle, hops, hop shape and the E-layer ray, once per call.
    const float GMT = gmtFromLocalTime(localTime, TLON, month);
    const float D = pathAngle(phiT, lambdaT, phiR, lambdaR, longPath);
    hops = hopCount(D, longestHopKm(defaults.minElevationDeg), extraHops);
    const HopShape shape = hopShape(D, hops);
    const float secE = eLayerSecant(D, hops);

    results.ELEV = shape.ELEV;
    results.D = D;
    results.GMT = GMT;
    results.R_SLANT = shape.R_SLANT;
    results.PHID = shape.PHID;
    results.PATH_LOSS = shape.PATH_LOSS;
    results.controlPoints.clear();
    results.reflectionPoints.clear();
    results.controlPoints.reserve(hops);
    results.reflectionPoints.reserve(hops - 1);

    // Antenna terms, sums cleared. The land reflection at ELEV serves both antennas and
    // every land reflection point; the sea one is worked out at the first sea point.
    std::array<float, kBandCount> landMeanDb{}, seaMeanDb{};
    bool seaKnown = false;
    for (int i = 0; i < kBandCount; ++i) {
        BandPrediction& band = results.bands[i];
        const float lambda = BandTable[i].wavelengthMetres;
        const GroundReflectionTerms land = groundReflection(shape.ELEV, lambda, false);
        landMeanDb[i] = land.meanDb;
        float gV, gH;
        antennaHeightGain(land, shape.ELEV, lambda, defaults.homeAntenna[i].heightMetres, gV, gH);
        band.TX_LOSS = defaults.homeVertical[i] ? gV : gH;
        antennaHeightGain(land, shape.ELEV, lambda, defaults.dxAntenna[i].heightMetres, gV, gH);
        band.RX_LOSS = defaults.dxVertical[i] ? gV : gH;
        band.REF_LOSS = 0.0f;
        band.ABSORB = 0.0f;
    }
    std::array<SignalBudget, kBandCount> budget;
    for (int i = 0; i < kBandCount; ++i) {
        budget[i] =
            signalBudget(defaults.homeAntenna[i].gainDbi, defaults.txPowerWatts,
                         results.bands[i].TX_LOSS, defaults.dxAntenna[i].gainDbi,
                         results.bands[i].RX_LOSS, BandTable[i].wavelengthMetres, shape.PATH_LOSS);
    }

    // The hops in order from R: reflection, MUF, E layer, absorption, signal.
    const PathFrame frame(phiT, lambdaT, phiR, lambdaR, D, longPath);
    const SolarDate date = solarDate(month, day);
    const float Mf = hopLengthFactor(D, hops);
    const float hopsF = static_cast<float>(hops);
    for (int k = 1; k <= hops; ++k) {
        const PathPoint C = frame.at(D * (static_cast<float>(k) - 0.5f) / hopsF);

        if (k >= 2) {
            const PathPoint P = frame.at(D * static_cast<float>(k - 1) / hopsF);
            ReflectionPointTrace r;
            r.R_LAT = DEG * P.lat;
            r.R_LON = DEG * P.lon;
            r.x = relativeLon(-r.R_LON, defaults.homeLongitude);
            r.y = r.R_LAT;
            r.sea = seaTest.isSea(r.x, r.y);
            results.reflectionPoints.push_back(r);
            if (r.sea && !seaKnown) {
                for (int i = 0; i < kBandCount; ++i) {
                    seaMeanDb[i] =
                        groundReflection(shape.ELEV, BandTable[i].wavelengthMetres, true).meanDb;
                }
                seaKnown = true;
            }
            const std::array<float, kBandCount>& meanDb = r.sea ? seaMeanDb : landMeanDb;
            for (int i = 0; i < kBandCount; ++i) results.bands[i].REF_LOSS += meanDb[i];
        }

        const SunTerms sun = sunAtControlPoint(date, GMT, C.lat, C.lon);
        const MufTerms muf = controlPointMuf(sun, SSN, Mf, phiT, phiR, C.lat);
        if (muf.MUF < Fmuf) Fmuf = muf.MUF;

        const ELayerTerms e = eLayerAtControlPoint(sun, SSN, secE);
        if (e.E_LUF > F_LUF) F_LUF = e.E_LUF;
        if (e.E_SCREEN > E_CUTOFF) E_CUTOFF = e.E_SCREEN;

        const AbsorptionTerms absorption = absorptionAt(sun, C.lat, C.lon, SSN, shape.PHID);
        for (int i = 0; i < kBandCount; ++i) {
            results.bands[i].ABSORB +=
                bandAbsorption(absorption.A, BandTable[i].frequencyMHz, absorption.fH);
        }

        for (int i = 0; i < kBandCount; ++i) {
            BandPrediction& band = results.bands[i];
            band.PR = receivedSignal(budget[i], band.REF_LOSS, band.ABSORB);
        }

        ControlPointTrace c;
        c.C_LAT = C.lat;
        c.C_LON = C.lon;
        c.T_SUN = sun.T_SUN;
        c.T_RISE = sun.T_RISE;
        c.T_SET = sun.T_SET;
        c.MUF = muf.MUF;
        c.E_SCREEN = e.E_SCREEN;
        c.E_LUF = e.E_LUF;
        c.absorptionIndexA = absorption.A;
        c.fH = absorption.fH;
        c.polarNight = sun.polarNight;
        results.controlPoints.push_back(c);
    }
}

}  // namespace skyhop
