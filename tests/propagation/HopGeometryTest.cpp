#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>

#include "PredictionRun.h"
#include "core/Constants.h"
#include "core/SummerHour.h"
#include "geo/SunPosition.h"
#include "propagation/HopGeometry.h"
#include "propagation/ModelConstants.h"

namespace skyhop {
namespace {

using model::DEG;
using model::Re;
using testing_support::PredictionRun;

struct LongestHopCase {
    float minElevationDeg, expectedKm;
};

class LongestHopTest : public testing::TestWithParam<LongestHopCase> {};

TEST_P(LongestHopTest, MatchesRayGeometry) {
    EXPECT_NEAR(longestHopKm(GetParam().minElevationDeg), GetParam().expectedKm, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(MinElevations, LongestHopTest,
                         testing::Values(LongestHopCase{0, 3830}, LongestHopCase{3, 3220},
                                         LongestHopCase{10, 2190}));

struct GmtCase {
    float TLON, localTime;
    int month;
    float expected;
};

class GmtTest : public testing::TestWithParam<GmtCase> {};

TEST_P(GmtTest, BroughtIntoOneDay) {
    const GmtCase& c = GetParam();
    EXPECT_FLOAT_EQ(gmtFromLocalTime(c.localTime, c.TLON, c.month), c.expected);
}

INSTANTIATE_TEST_SUITE_P(BothWays, GmtTest,
                         testing::Values(GmtCase{-75, 22.5f, 1, 3.5f}, GmtCase{120, 6, 12, 22},
                                         GmtCase{0, 12, 1, 12}, GmtCase{-150, 20, 2, 6},
                                         GmtCase{0, 24, 3, 24}, GmtCase{0, 0, 11, 0},
                                         GmtCase{15, 1, 12, 0},
                                         // far beyond one day: by whole days
                                         GmtCase{0, 24 * 1000 + 5.5f, 1, 5.5f},
                                         GmtCase{-15 * 24 * 1000, 2, 1, 2},
                                         GmtCase{0, -24 * 1000 + 1, 1, 1}));

// From April to October the clock is an hour ahead of the sun, as the terminator has it.
INSTANTIATE_TEST_SUITE_P(SummerHour, GmtTest,
                         testing::Values(GmtCase{-75, 22.5f, 4, 2.5f},
                                         GmtCase{-75, 22.5f, 10, 2.5f},
                                         GmtCase{-75, 22.5f, 3, 3.5f},
                                         GmtCase{-75, 22.5f, 11, 3.5f}, GmtCase{0, 0.5f, 7, 23.5f},
                                         GmtCase{-150, 15.5f, 6, 0.5f}, GmtCase{0, 12, 0, 12},
                                         GmtCase{0, 12, 13, 12}));

// The model's GMT puts the sun where the terminator puts it: the subsolar longitude of the
// drawing equals the one that GMT and the standard-time noon give, in every month.
TEST(GmtTest, AgreesWithTheSunInEveryMonth) {
    for (int monthIndex = 0; monthIndex < 12; ++monthIndex) {
        for (float homeLon : {-75.0f, 0.0f, 139.5f}) {
            const float local = 10.25f;
            const SunPosition sun = sunPosition(monthIndex, 15, local, homeLon);
            const float GMT = gmtFromLocalTime(local, homeLon, monthIndex + 1);
            const float standardNoon = sun.noonHours - summerHours(monthIndex + 1);
            const float fromGmtDeg = -15.0f * (GMT - standardNoon);
            const float drawnDeg = sun.subsolarLon * DegreesPerRadian;
            const float gap = std::remainder(drawnDeg - fromGmtDeg, 360.0f);
            EXPECT_NEAR(gap, 0.0f, 1e-3f) << "month " << monthIndex + 1 << ", home " << homeLon;
        }
    }
}

struct HopCountCase {
    float D, DmaxKm;
    int extraHops, expected;
};

class HopCountTest : public testing::TestWithParam<HopCountCase> {};

TEST_P(HopCountTest, CountsAndCaps) {
    const HopCountCase& c = GetParam();
    EXPECT_EQ(hopCount(c.D, c.DmaxKm, c.extraHops), c.expected)
        << "D=" << c.D << " Dmax=" << c.DmaxKm << " extra=" << c.extraHops;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HopCountTest,
    testing::Values(HopCountCase{0.8938f, 3222.96f, 0, 2}, HopCountCase{0.8938f, 3222.96f, 2, 4},
                    HopCountCase{0, 3222.96f, 0, 1},      // same place: one hop
                    HopCountCase{0, 0, 0, 1},             // D = 0 with εmin = 90°
                    HopCountCase{0.5f, 0, 0, 32767},      // no hop reaches anywhere
                    HopCountCase{0.5f, -3, 0, 32767},     // εmin above 90°
                    HopCountCase{6.0f, 1e-3f, 0, 32767},  // ratio beyond 16 bits
                    HopCountCase{0.5f, 3222.96f, -5, 1},  // never below one hop
                    HopCountCase{0.5f, 3222.96f, 32767, 32767}));

TEST(HopCount, ExactMultipleOfLongestHopGetsOneMore) {
    // With Dmax = Re/2 the ratio Re·D/Dmax is 2·D exactly, so D = m/2 is an exact multiple.
    const float Dmax = Re / 2.0f;
    for (int m : {1, 2, 5, 12}) {
        const float D = static_cast<float>(m) / 2.0f;
        ASSERT_EQ(Re * D / Dmax, static_cast<float>(m));
        EXPECT_EQ(hopCount(D, Dmax, 0), m + 1) << m;
        EXPECT_EQ(hopCount(std::nextafter(D, 0.0f), Dmax, 0), m) << m;
    }
}

TEST(HopGeometry, WorkedTransatlanticPath) {
    PredictionRun p;  // 40° N 75° W to 51.5° N 0°, short path, εmin 3°
    p.run();
    const PropagationResults& r = p.results;
    EXPECT_NEAR(r.D, 0.89377f, 1e-5f);
    EXPECT_NEAR(Re * r.D, 5690.0f, 5.0f);
    EXPECT_EQ(p.hops, 2);
    EXPECT_NEAR(hopShape(r.D, p.hops).phi, 0.22344f, 1e-5f);
    EXPECT_NEAR(r.R_SLANT, 1480.0f, 5.0f);
    EXPECT_NEAR(r.ELEV, 5.20f, 0.005f);
    EXPECT_NEAR(r.PHID, 79.11f, 0.005f);
    EXPECT_NEAR(r.PATH_LOSS, 157.45f, 0.005f);
    EXPECT_FLOAT_EQ(r.GMT, 17.0f);
}

TEST(HopGeometry, ExtraHopsRaiseTheElevation) {
    PredictionRun base;
    base.run();
    PredictionRun extra;
    extra.extraHops = 2;
    extra.run();
    EXPECT_EQ(extra.hops, base.hops + 2);
    EXPECT_GT(extra.results.ELEV, base.results.ELEV);
    EXPECT_EQ(extra.results.controlPoints.size(), 4u);
}

TEST(HopGeometry, LongPathUsesTheLongerAngle) {
    PredictionRun shortPath;
    shortPath.run();
    PredictionRun longPath;
    longPath.pathMode = -1;
    longPath.run();
    EXPECT_NEAR(longPath.results.D, 2 * model::PI - shortPath.results.D, 1e-6f);
    EXPECT_EQ(longPath.hops, 11);  // truncate(6364·5.3894/3222.96) + 1
    EXPECT_FLOAT_EQ(longPath.results.ELEV, hopShape(longPath.results.D, 11).ELEV);
    EXPECT_GE(longPath.results.ELEV, 3.0f);
}

// ---- points along the path, checked against a vector construction of the great circle

struct Vec {
    double x, y, z;
};
Vec unit(double latRad, double lonEastRad) {
    return {std::cos(latRad) * std::cos(lonEastRad), std::cos(latRad) * std::sin(lonEastRad),
            std::sin(latRad)};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec axpy(double a, Vec x, Vec y) {
    return {a * x.x + y.x, a * x.y + y.y, a * x.z + y.z};
}

struct StationPair {
    float TLAT, TLON, RLAT, RLON;  // degrees, East positive
};

void PrintTo(const StationPair& s, std::ostream* os) {
    *os << "(" << s.TLAT << ", " << s.TLON << ") to (" << s.RLAT << ", " << s.RLON << ")";
}

class PathPointTest : public testing::TestWithParam<StationPair> {};

TEST_P(PathPointTest, PointsLieOnTheChosenArcOfTheGreatCircle) {
    const StationPair& s = GetParam();
    const float phiT = s.TLAT / DEG, lambdaT = -s.TLON / DEG;
    const float phiR = s.RLAT / DEG, lambdaR = -s.RLON / DEG;
    const Vec T = unit(phiT, -lambdaT);
    const Vec R = unit(phiR, -lambdaR);
    // Unit tangent at R towards T.
    Vec u = axpy(-dot(R, T), R, T);
    const double n = std::sqrt(dot(u, u));
    u = {u.x / n, u.y / n, u.z / n};

    for (bool longPath : {false, true}) {
        const float D = pathAngle(phiT, lambdaT, phiR, lambdaR, longPath);
        const PathFrame frame(phiT, lambdaT, phiR, lambdaR, D, longPath);
        for (int i = 0; i <= 16; ++i) {
            const float d = D * static_cast<float>(i) / 16.0f;
            const double dir = longPath ? -1.0 : 1.0;
            const Vec expected =
                axpy(std::cos(d), R,
                     {dir * std::sin(d) * u.x, dir * std::sin(d) * u.y, dir * std::sin(d) * u.z});
            const PathPoint p = frame.at(d);
            EXPECT_GE(p.lon, 0.0f);
            EXPECT_LT(p.lon, 2 * model::PI);
            // arccos near 1 in single precision resolves about 3.5e-4 rad; a point on the
            // wrong side of the meridian is off by far more.
            const double gap = std::acos(std::fmin(1.0, dot(unit(p.lat, -p.lon), expected)));
            EXPECT_LT(gap, 1e-3) << (longPath ? "long" : "short") << " path, d=" << d;
        }
        // Hop 1 starts at the DX station itself.
        const PathPoint start = frame.at(0);
        EXPECT_NEAR(start.lat, phiR, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PathPointTest,
                         testing::Values(StationPair{40, -75, 51.5f, 0},
                                         StationPair{-33.9f, 151.2f, 51.5f, 0},
                                         StationPair{35, 139, -34, -58},
                                         StationPair{10, 20, -10, -170},
                                         StationPair{60, 10, 60, 170},
                                         StationPair{-20, 100, 45, 100}));  // same meridian

}  // namespace
}  // namespace skyhop
