#include <gtest/gtest.h>

#include <cmath>

#include "geo/Angles.h"
#include "propagation/ModelConstants.h"
#include "propagation/SignalStrength.h"

namespace skyhop {
namespace {

using model::DEG;
using model::PI;

TEST(Absorption, FallsWithFrequency) {
    EXPECT_NEAR(1 / bandAbsorption(1, 3.5f, 1.2f), 32.29f, 1e-4f);
    EXPECT_NEAR(1 / bandAbsorption(1, 28.5f, 1.2f), 892.29f, 1e-2f);
    EXPECT_NEAR(bandAbsorption(1, 3.5f, 1.2f) / bandAbsorption(1, 28.5f, 1.2f), 27.63f, 0.01f);
}

SunTerms sunAt(float t, float T_RISE, float T_SUN, float COS_ZEN) {
    SunTerms s;
    s.t = t;
    s.T_RISE = T_RISE;
    s.T_SUN = T_SUN;
    s.T_SET = T_RISE + T_SUN;
    s.COS_ZEN = COS_ZEN;
    return s;
}

TEST(Absorption, NightZenithAngleUsesTheNightTime) {
    // T.SUN 10, T.RISE 6, T.SET 16, GMT 3: t = 27, sin(2.1π) = 0.309; χ = arccos(0.309·0.8),
    // I = cos(0.881·χ)^1.3, worked out by hand.
    const AbsorptionTerms a = absorptionAt(sunAt(27, 6, 10, 0.8f), 0.7f, 1.0f, 0, 60);
    EXPECT_NEAR(a.chi, 75.687f, 0.01f);
    EXPECT_NEAR(a.I, 0.29978f, 1e-4f);
}

struct IndexCase {
    const char* name;
    SunTerms sun;
    float SSN, I;
    float A;  // 677.2·I / cos 70°
};

class AbsorptionIndexTest : public testing::TestWithParam<IndexCase> {};

TEST_P(AbsorptionIndexTest, IndexAndA) {
    const IndexCase& c = GetParam();
    const float PHID = 70;
    const AbsorptionTerms a = absorptionAt(c.sun, 0.5f, 2.0f, c.SSN, PHID);
    EXPECT_NEAR(a.I, c.I, 1e-5f) << c.name;
    EXPECT_NEAR(a.A, c.A, 0.01f) << c.name;
}

SunTerms polarNight() {
    SunTerms s;
    s.polarNight = true;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbsorptionIndexTest,
    testing::Values(IndexCase{"overhead sun", sunAt(8.5f, 6, 5, 1), 100, 1.37f, 2712.60f},
                    IndexCase{"sun below 102 degrees", sunAt(21, 6, 10, 0.5f), 100, 0.1f, 198.0f},
                    IndexCase{"index below the floor", sunAt(8.5f, 6, 5, 1), -300, 0.1f, 198.0f},
                    IndexCase{"polar night", polarNight(), 100, 0.1f, 198.0f}));

TEST(Absorption, GyrofrequencyFollowsGeomagneticLatitude) {
    const SunTerms sun = sunAt(8.5f, 6, 5, 1);
    const AbsorptionTerms pole = absorptionAt(sun, 78.3f / DEG, 69 / DEG, 0, 60);
    EXPECT_NEAR(pole.phiM, PI / 2, 1e-3f);
    EXPECT_NEAR(pole.fH, 1.6f, 1e-4f);
    const AbsorptionTerms equator = absorptionAt(sun, 0, 159 / DEG, 0, 60);
    EXPECT_NEAR(equator.phiM, 0, 1e-5f);
    EXPECT_NEAR(equator.fH, 0.8f, 1e-5f);
}

TEST(ReceivedSignal, ReferencedToHalfAMicrovoltAcrossFiftyOhms) {
    // 1 W, no gains or losses, λ = 1 m: only the reference level remains.
    EXPECT_NEAR(receivedSignal(0, 1, 0, 0, 0, 0, 0, 1, 0), 143.01f, 0.005f);
    // Each term enters with its sign.
    const float base = receivedSignal(2, 100, -3, 1, -4, -6, 12, 20, 150);
    // 2 + 20 − 3 + 1 − 4 + (−6 − 12) + (2·13.0103 − 150) + 143.0103
    EXPECT_NEAR(base, 17.031f, 0.01f);
    EXPECT_NEAR(receivedSignal(2, 1000, -3, 1, -4, -6, 12, 20, 150) - base, 10, 1e-4f);
}

TEST(ReceivedSignal, NoPowerGivesAFiniteFloor) {
    for (float watts : {0.0f, -5.0f}) {
        const float PR = receivedSignal(0, watts, 0, 0, 0, 0, 0, 1, 0);
        EXPECT_TRUE(std::isfinite(PR)) << watts;
        EXPECT_NEAR(PR, -236.29f, 0.01f) << watts;  // FLT_MIN's −379.30 dB + 143.01
    }
}

}  // namespace
}  // namespace skyhop
