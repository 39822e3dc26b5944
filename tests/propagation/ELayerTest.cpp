#include <gtest/gtest.h>

#include <cmath>

#include "PredictionRun.h"
#include "propagation/ELayer.h"
#include "propagation/ModelConstants.h"

namespace skyhop {
namespace {

using model::DEG;
using model::PI;
using model::Re;

struct RayCase {
    float D;
    int hops;
    float elevationDeg;  // after the 18° floor
    float secE;
};

class ELayerRayTest : public testing::TestWithParam<RayCase> {};

TEST_P(ELayerRayTest, ElevationAndSecant) {
    const RayCase& c = GetParam();
    const float eps = eLayerRayElevation(c.D / static_cast<float>(c.hops + 1));
    EXPECT_NEAR(std::fmax(eps * DEG, 18.0f), c.elevationDeg, 0.05f);
    EXPECT_NEAR(eLayerSecant(c.D, c.hops), c.secE, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Paths, ELayerRayTest,
                         testing::Values(RayCase{500 / Re, 1, 48.4f, 1.320f},
                                         RayCase{1000 / Re, 1, 28.1f, 2.007f},
                                         RayCase{0.8938f, 2, 18.0f, 2.818f}));

TEST(ELayerRay, LongPathsHitTheFloor) {
    const float unclamped = eLayerRayElevation(0.8938f / 3);
    EXPECT_GT(unclamped * DEG, 0.0f);
    EXPECT_LT(unclamped * DEG, 1.0f);
}

TEST(ELayerRay, ZeroAngleIsAVerticalRay) {
    EXPECT_EQ(eLayerRayElevation(0), PI / 2);
    const float secVertical = eLayerSecant(0, 1);
    EXPECT_TRUE(std::isfinite(secVertical));
    EXPECT_NEAR(secVertical, 1.0f, 1e-5f);
}

SunTerms daySun(float cz) {
    SunTerms s;
    s.T_SUN = 10;
    s.w = PI / 2;  // sin w = 1: cz = COS.ZEN
    s.COS_ZEN = cz;
    s.day = true;
    return s;
}

TEST(ELayerPoint, NightFactorIsTwoTenths) {
    SunTerms night;
    night.T_SUN = 10;
    night.COS_ZEN = 0.9f;  // w = 0
    const float secE = 2.0f;
    EXPECT_FLOAT_EQ(eLayerAtControlPoint(night, 0, secE).E_SCREEN, 0.68f * secE);
    EXPECT_FLOAT_EQ(eLayerAtControlPoint(night, 100, secE).E_SCREEN, 0.7888f * secE);
    SunTerms polar;  // T.SUN = 0
    polar.polarNight = true;
    polar.w = 1;
    EXPECT_FLOAT_EQ(eLayerAtControlPoint(polar, 0, secE).fE, 0.2f);
}

TEST(ELayerPoint, ZenithFactorEitherSideOfTheThreshold) {
    EXPECT_NEAR(eLayerAtControlPoint(daySun(0.1741f), 0, 1).fE, 0.592f, 0.001f);
    EXPECT_NEAR(eLayerAtControlPoint(daySun(0.174f), 0, 1).fE, 0.576f, 0.001f);  // 79.98°
    // 4^−0.4 at 80°, 0.9^0.3 well above the threshold.
    EXPECT_NEAR(eLayerAtControlPoint(daySun(std::cos(80 / DEG)), 0, 1).fE, 0.57435f, 1e-4f);
    EXPECT_NEAR(eLayerAtControlPoint(daySun(0.9f), 0, 1).fE, 0.968886f, 1e-5f);
}

struct LufCase {
    float E_SCREEN, E_LUF;
};

class ELufTest : public testing::TestWithParam<LufCase> {};

TEST_P(ELufTest, TwoPieces) {
    EXPECT_NEAR(eLayerLuf(GetParam().E_SCREEN), GetParam().E_LUF, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ELufTest,
                         testing::Values(LufCase{7, 6.0f},
                                         LufCase{std::nextafter(7.0f, 8.0f), 5.142857f},
                                         LufCase{10, 14.25716f}, LufCase{1, 0.54f},
                                         LufCase{0.3f, -0.097f}));

TEST(ELayerPath, CutoffAndLufAreMaximaAndNeverNegative) {
    testing_support::PredictionRun p;
    p.extraHops = 2;
    for (float localTime : {2.0f, 12.0f}) {
        p.localTime = localTime;
        p.run();
        float screen = 0, luf = 0;
        for (const ControlPointTrace& c : p.results.controlPoints) {
            screen = std::fmax(screen, c.E_SCREEN);
            luf = std::fmax(luf, c.E_LUF);
        }
        EXPECT_EQ(p.E_CUTOFF, screen);
        EXPECT_EQ(p.F_LUF, luf);
    }
    // A sunspot number below −625 makes every E.SCREEN and E.LUF negative: both stay 0.
    p.SSN = -700;
    p.run();
    EXPECT_EQ(p.F_LUF, 0);
    EXPECT_EQ(p.E_CUTOFF, 0);
}

}  // namespace
}  // namespace skyhop
