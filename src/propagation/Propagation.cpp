#include "propagation/Propagation.h"

#include <algorithm>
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

namespace {

using BandFigures = std::array<float, kBandCount>;

// The antenna terms of every band at the path's elevation, and the fixed part of its signal.
// Returns the land reflection's mean term, which also serves every land reflection point.
BandFigures setAntennaTerms(PathTerms& path, const StationDefaults& defaults) {
    BandFigures landMeanDb{};
    for (int i = 0; i < kBandCount; ++i) {
        const float lambda = BandTable[i].wavelengthMetres;
        // Only the phases of the polarisations the two antennas use.
        const bool homeV = defaults.homeVertical[i], dxV = defaults.dxVertical[i];
        const GroundReflectionTerms land =
            groundReflection(path.shape.ELEV, lambda, false, homeV || dxV, !homeV || !dxV);
        landMeanDb[i] = land.meanDb;
        path.TX_LOSS[i] = antennaHeightGain(land, path.shape.ELEV, lambda,
                                            defaults.homeAntenna[i].heightMetres, homeV);
        path.RX_LOSS[i] = antennaHeightGain(land, path.shape.ELEV, lambda,
                                            defaults.dxAntenna[i].heightMetres, dxV);
        path.REF_LOSS[i] = 0.0f;
    }
    for (int i = 0; i < kBandCount; ++i) {
        path.budget[i] =
            signalBudget(defaults.homeAntenna[i].gainDbi, defaults.txPowerWatts, path.TX_LOSS[i],
                         defaults.dxAntenna[i].gainDbi, path.RX_LOSS[i],
                         BandTable[i].wavelengthMetres, path.shape.PATH_LOSS);
    }
    return landMeanDb;
}

// Reflection point k (2 … hops, counted from R) with its place on the map and its land or sea.
ReflectionPointTrace reflectionPoint(const PathTerms& path, int k, const StationDefaults& defaults,
                                     const SeaTest& seaTest) {
    const PathPoint P =
        path.frame.at(path.D * static_cast<float>(k - 1) / static_cast<float>(path.hops));
    ReflectionPointTrace r;
    r.R_LAT = DEG * P.lat;
    r.R_LON = DEG * P.lon;
    // A home longitude beyond one turn (a damaged SKYHOP.DEF) is taken by whole turns, so that
    // the point lies on the map; within ±180 it is used as it stands.
    r.x = relativeLon(-r.R_LON, wrappedLongitude(defaults.homeLongitude));
    r.y = r.R_LAT;
    r.sea = seaTest.isSea(r.x, r.y);
    return r;
}

// The ground reflection losses summed over the reflection points between the hops. The sea's
// mean term is worked out at the first sea point.
void addReflectionLosses(PathTerms& path, const BandFigures& landMeanDb,
                         const StationDefaults& defaults, const SeaTest& seaTest,
                         std::vector<ReflectionPointTrace>* reflectionPoints) {
    if (reflectionPoints) reflectionPoints->reserve(path.hops - 1);
    BandFigures seaMeanDb{};
    bool seaKnown = false;
    for (int k = 2; k <= path.hops; ++k) {
        const ReflectionPointTrace r = reflectionPoint(path, k, defaults, seaTest);
        if (reflectionPoints) reflectionPoints->push_back(r);
        if (r.sea && !seaKnown) {
            for (int i = 0; i < kBandCount; ++i) {
                seaMeanDb[i] =
                    groundReflectionMeanDb(path.shape.ELEV, BandTable[i].wavelengthMetres, true);
            }
            seaKnown = true;
        }
        const BandFigures& meanDb = r.sea ? seaMeanDb : landMeanDb;
        for (int i = 0; i < kBandCount; ++i) path.REF_LOSS[i] += meanDb[i];
    }
}

// The path's figures that results reports, and its control points cleared for the hops.
void startResults(const PathTerms& path, float GMT, PropagationResults& results) {
    const HopShape& shape = path.shape;
    results.ELEV = shape.ELEV;
    results.D = path.D;
    results.GMT = GMT;
    results.R_SLANT = shape.R_SLANT;
    results.PHID = shape.PHID;
    results.PATH_LOSS = shape.PATH_LOSS;
    results.controlPoints.clear();
    results.controlPoints.reserve(path.hops);
}

ControlPointTrace controlPointTrace(const PathPoint& C, const SunTerms& sun, const MufTerms& muf,
                                    const ELayerTerms& e, const AbsorptionTerms& absorption) {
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
    return c;
}

// The signal of every band over the whole path: the reflection and absorption sums of every hop.
void setBandSignals(const PathTerms& path, const BandFigures& ABSORB, PropagationResults& results) {
    for (int i = 0; i < kBandCount; ++i) {
        BandPrediction& band = results.bands[i];
        band.TX_LOSS = path.TX_LOSS[i];
        band.RX_LOSS = path.RX_LOSS[i];
        band.REF_LOSS = path.REF_LOSS[i];
        band.ABSORB = ABSORB[i];
        band.PR = receivedSignal(path.budget[i], band.REF_LOSS, band.ABSORB);
    }
}

}  // namespace

PathTerms::PathTerms(float TLAT, float TLON_, float RLAT, float RLON, std::int16_t pathMode,
                     std::int16_t extraHops, const StationDefaults& defaults,
                     const SeaTest& seaTest, std::vector<ReflectionPointTrace>* reflectionPoints)
    : TLON(TLON_),
      phiT(TLAT / DEG),
      // A longitude beyond one turn (a damaged file) is taken by whole turns, so that the path's
      // points come out within 0 … 2π; within ±180 it is used as it stands.
      lambdaT(-wrappedLongitude(TLON_) / DEG),
      phiR(RLAT / DEG),
      lambdaR(-wrappedLongitude(RLON) / DEG),
      longPath(pathMode != 0),
      D(pathAngle(phiT, lambdaT, phiR, lambdaR, longPath)),
      hops(hopCount(D, longestHopKm(defaults.minElevationDeg), extraHops)),
      shape(hopShape(D, hops)),
      secE(eLayerSecant(D, hops)),
      Mf(hopLengthFactor(D, hops)),
      frame(phiT, lambdaT, phiR, lambdaR, D, longPath) {
    const BandFigures landMeanDb = setAntennaTerms(*this, defaults);
    addReflectionLosses(*this, landMeanDb, defaults, seaTest, reflectionPoints);
}

void predictOnPath(const PathTerms& path, std::int16_t month, float day, float localTime,
                   float givenSSN, float& Fmuf, float& F_LUF, float& E_CUTOFF,
                   PropagationResults& results) {
    // A sunspot number beyond the model's bound (a damaged SKYHOP.DEF) counts as the bound.
    const float SSN = std::clamp(givenSSN, -kMaxSunspotNumber, kMaxSunspotNumber);
    Fmuf = 100.0f;
    F_LUF = 0.0f;
    E_CUTOFF = 0.0f;
    const float GMT = gmtFromLocalTime(localTime, path.TLON, month);
    startResults(path, GMT, results);
    BandFigures ABSORB{};

    // The hops in order from R: MUF, E layer and absorption at each control point.
    const SolarDate date = solarDate(month, day);
    const float hopsF = static_cast<float>(path.hops);
    for (int k = 1; k <= path.hops; ++k) {
        const PathPoint C = path.frame.at(path.D * (static_cast<float>(k) - 0.5f) / hopsF);
        const SunTerms sun = sunAtControlPoint(date, GMT, C.lat, C.lon);
        const MufTerms muf = controlPointMuf(sun, SSN, path.Mf, path.phiT, path.phiR, C.lat);
        if (muf.MUF < Fmuf) Fmuf = muf.MUF;

        const ELayerTerms e = eLayerAtControlPoint(sun, SSN, path.secE);
        if (e.E_LUF > F_LUF) F_LUF = e.E_LUF;
        if (e.E_SCREEN > E_CUTOFF) E_CUTOFF = e.E_SCREEN;

        const AbsorptionTerms absorption = absorptionAt(sun, C.lat, C.lon, SSN, path.shape.PHID);
        for (int i = 0; i < kBandCount; ++i) {
            ABSORB[i] += bandAbsorption(absorption.A, BandTable[i].frequencyMHz, absorption.fH);
        }
        results.controlPoints.push_back(controlPointTrace(C, sun, muf, e, absorption));
    }
    setBandSignals(path, ABSORB, results);
}

void predictPropagation(float& TLAT, float& TLON, float& RLAT, float& RLON, std::int16_t& pathMode,
                        std::int16_t& month, float& day, float& localTime, float& SSN,
                        std::int16_t& hops, std::int16_t& extraHops, float& Fmuf, float& F_LUF,
                        float& E_CUTOFF, const StationDefaults& defaults, const SeaTest& seaTest,
                        PropagationResults& results) {
    results.reflectionPoints.clear();
    const PathTerms path(TLAT, TLON, RLAT, RLON, pathMode, extraHops, defaults, seaTest,
                         &results.reflectionPoints);
    hops = path.hops;
    predictOnPath(path, month, day, localTime, SSN, Fmuf, F_LUF, E_CUTOFF, results);
}

}  // namespace skyhop
