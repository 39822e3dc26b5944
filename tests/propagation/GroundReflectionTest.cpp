#include <gtest/gtest.h>

#include <cmath>

#include "core/Constants.h"
#include "geo/Angles.h"
#include "propagation/GroundReflection.h"

namespace skyhop {
namespace {

struct ReflectionCase {
    float psiDeg, wavelength;
    bool sea;
    float magnitudeV, magnitudeH, meanDb;
    float meanTolDb;
};

class GroundReflectionTest : public testing::TestWithParam<ReflectionCase> {};

TEST_P(GroundReflectionTest, MagnitudesAndMeanTerm) {
    const ReflectionCase& c = GetParam();
    const GroundReflectionTerms t = groundReflection(c.psiDeg, c.wavelength, c.sea);
    EXPECT_NEAR(t.magnitudeV, c.magnitudeV, 0.001f);
    EXPECT_NEAR(t.magnitudeH, c.magnitudeH, 0.001f);
    EXPECT_NEAR(t.meanDb, c.meanDb, c.meanTolDb);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, GroundReflectionTest,
    testing::Values(ReflectionCase{10, 20, false, 0.205f, 0.927f, -8.6f, 0.05f},
                    ReflectionCase{10, 20, true, 0.889f, 0.996f, -1.3f, 0.05f},
                    // vertical incidence: both polarisations alike, the roughness factor tiny
                    ReflectionCase{90, 20, false, 0.647f, 0.647f, -175.2f, 0.5f},
                    ReflectionCase{90, 20, true, 0.980f, 0.980f, -27.6f, 0.5f}));

TEST(GroundReflection, RoughnessFactorAtVerticalIncidence) {
    // mean = 10·log10(0.5·(|Rh|² + |Rv|²)) + 20·log10 ρ, ρ = exp(−2π²) over land at 20 m.
    const GroundReflectionTerms t = groundReflection(90, 20, false);
    const float rhoDb = 20 * std::log10(std::exp(-2 * Pi * Pi));
    const float smooth = toDecibels(0.5f * (2 * t.magnitudeH * t.magnitudeH));
    EXPECT_NEAR(t.meanDb, smooth + rhoDb, 0.01f);
}

TEST(GroundReflection, GrazingIncidenceCancelsTheDirectWave) {
    for (bool sea : {false, true}) {
        const GroundReflectionTerms t = groundReflection(0.001f, 20, sea);
        EXPECT_NEAR(t.magnitudeV, 1.0f, 0.01f) << sea;
        EXPECT_NEAR(t.magnitudeH, 1.0f, 0.001f) << sea;
        EXPECT_NEAR(std::fabs(t.phaseV), Pi, 0.05f) << sea;
        EXPECT_NEAR(std::fabs(t.phaseH), Pi, 0.01f) << sea;
        EXPECT_NEAR(t.meanDb, 0.0f, 0.1f) << sea;
    }
    float gainV, gainH;
    antennaHeightGain(0.01f, 20, 10, gainV, gainH);
    EXPECT_LT(gainV, -30);
    EXPECT_LT(gainH, -30);
}

TEST(GroundReflection, SteepRaysOverLandTakeTheDecibelFloor) {
    // ρ² underflows in single precision; the mean term is the floor, never −∞.
    const float floorDb = toDecibels(0);
    for (float psi : {52.0f, 60.0f, 90.0f}) {
        const GroundReflectionTerms t = groundReflection(psi, 300 / 28.5f, false);
        EXPECT_TRUE(std::isfinite(t.meanDb)) << psi;
        EXPECT_EQ(t.meanDb, floorDb) << psi;
    }
    EXPECT_GT(groundReflection(45, 300 / 28.5f, false).meanDb, floorDb);
}

TEST(GroundReflection, OutputArgumentFormAgrees) {
    float mV, pV, mH, pH, mean;
    groundReflection(10, 20, true, mV, pV, mH, pH, mean);
    const GroundReflectionTerms t = groundReflection(10, 20, true);
    EXPECT_EQ(mV, t.magnitudeV);
    EXPECT_EQ(pV, t.phaseV);
    EXPECT_EQ(mH, t.magnitudeH);
    EXPECT_EQ(pH, t.phaseH);
    EXPECT_EQ(mean, t.meanDb);
}

TEST(HeightGain, OnePolarisationAloneIsTheSameBitForBit) {
    for (float psi : {0.5f, 5.2f, 30.0f}) {
        for (float height : {0.0f, 10.0f, 33.3f}) {
            const GroundReflectionTerms land = groundReflection(psi, 300.0f / 14.0f, false);
            float gV, gH;
            antennaHeightGain(land, psi, 300.0f / 14.0f, height, gV, gH);
            EXPECT_EQ(antennaHeightGain(land, psi, 300.0f / 14.0f, height, true), gV);
            EXPECT_EQ(antennaHeightGain(land, psi, 300.0f / 14.0f, height, false), gH);
        }
    }
}

TEST(GroundReflection, TermsWithoutSomePhasesAreTheSameBitForBit) {
    for (bool sea : {false, true}) {
        for (float psi : {0.0f, 0.3f, 3.0f, 11.7f, 45.0f, 52.5f, 90.0f}) {
            for (float lambda : {300.0f / 3.5f, 300.0f / 14.0f, 300.0f / 28.5f}) {
                const GroundReflectionTerms all = groundReflection(psi, lambda, sea);
                EXPECT_EQ(groundReflectionMeanDb(psi, lambda, sea), all.meanDb)
                    << psi << " deg, " << lambda << " m, sea " << sea;
                const GroundReflectionTerms h = groundReflection(psi, lambda, sea, false, true);
                EXPECT_EQ(h.magnitudeV, all.magnitudeV);
                EXPECT_EQ(h.magnitudeH, all.magnitudeH);
                EXPECT_EQ(h.phaseH, all.phaseH);
                EXPECT_EQ(h.phaseV, 0.0f);
                EXPECT_EQ(groundReflection(psi, lambda, sea, true, false).phaseV, all.phaseV);
            }
        }
    }
}

struct PhaseCase {
    float re, im, expected;
};

class ComplexPhaseTest : public testing::TestWithParam<PhaseCase> {};

TEST_P(ComplexPhaseTest, AllQuadrantsAndAxes) {
    EXPECT_NEAR(complexPhase(GetParam().re, GetParam().im), GetParam().expected, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Quadrants, ComplexPhaseTest,
                         testing::Values(PhaseCase{1, 1, Pi / 4}, PhaseCase{-1, 1, 3 * Pi / 4},
                                         PhaseCase{-1, -1, -3 * Pi / 4}, PhaseCase{1, -1, -Pi / 4},
                                         PhaseCase{-2, 0, Pi}, PhaseCase{0, 3, Pi / 2},
                                         PhaseCase{0, -3, -Pi / 2}, PhaseCase{0, 0, Pi / 2}));

struct HeightGainCase {
    float psiDeg, wavelength, height, gainV, gainH;
};

class HeightGainTest : public testing::TestWithParam<HeightGainCase> {};

TEST_P(HeightGainTest, BothPolarisations) {
    const HeightGainCase& c = GetParam();
    float gainV, gainH;
    antennaHeightGain(c.psiDeg, c.wavelength, c.height, gainV, gainH);
    EXPECT_NEAR(gainV, c.gainV, 0.05f);
    EXPECT_NEAR(gainH, c.gainH, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Antennas, HeightGainTest,
                         testing::Values(HeightGainCase{90, 20, 5, -8.5f,
                                                        4.3f},  // quarter wave high
                                         HeightGainCase{5, 20, 0, -4.9f, -28.0f}));

TEST(HeightGain, NeverAboveSixDecibels) {
    for (float h : {0.0f, 3.0f, 10.0f, 25.0f}) {
        for (float psi = 1; psi <= 90; psi += 7) {
            float gainV, gainH;
            antennaHeightGain(psi, 300 / 14.0f, h, gainV, gainH);
            EXPECT_LE(gainV, 6.03f);
            EXPECT_LE(gainH, 6.03f);
        }
    }
}

}  // namespace
}  // namespace skyhop
