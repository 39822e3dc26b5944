#include <gtest/gtest.h>

#include <cmath>

#include "core/Constants.h"
#include "geo/GreatCircle.h"

namespace skyhop {
namespace {

const float kCircumferenceKm = 2 * Pi * EarthRadiusKm;

struct SummaryCase {
    const char* name;
    GeoPoint home;
    GeoPoint dx;
    PathMode mode;
    float rangeKm;
    float azimuthDeg;
    float rangeToleranceKm;
};

class PathSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(PathSummaryTest, RangeAndAzimuth) {
    const SummaryCase& c = GetParam();
    const PathSummary s = pathSummary(c.dx, c.mode, c.home);
    EXPECT_NEAR(s.rangeKm, c.rangeKm, c.rangeToleranceKm);
    EXPECT_NEAR(s.azimuthDeg, c.azimuthDeg, 0.05f);
    EXPECT_FLOAT_EQ(s.rangeNm, s.rangeKm / 1.85f);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathSummaryTest,
    ::testing::Values(
        SummaryCase{"ShortToLondon", {40, -75}, {51.5f, 0}, PathMode::Short, 5690, 50.5f, 5},
        SummaryCase{"LongToLondon", {40, -75}, {51.5f, 0}, PathMode::Long, 34297, 230.5f, 5},
        SummaryCase{"ShortAtHome", {40, -75}, {40, -75}, PathMode::Short, 0, 0, 0.01f},
        SummaryCase{"LongAtHome", {40, -75}, {40, -75}, PathMode::Long, kCircumferenceKm, 0, 0.01f},
        SummaryCase{"DueEastOnEquator",
                    {0, 0},
                    {0, 90},
                    PathMode::Short,
                    Pi / 2 * EarthRadiusKm,
                    90,
                    0.05f},
        SummaryCase{"PoleToEquatorSameMeridian",
                    {90, 20},
                    {0, 20},
                    PathMode::Short,
                    Pi / 2 * EarthRadiusKm,
                    180,
                    0.05f},
        SummaryCase{"PoleToDxEast",
                    {90, 0},
                    {30, 45},
                    PathMode::Short,
                    60 / DegreesPerRadian* EarthRadiusKm,
                    135,
                    0.05f},
        SummaryCase{"PoleToDxWest",
                    {90, 0},
                    {-20, -90},
                    PathMode::Short,
                    110 / DegreesPerRadian* EarthRadiusKm,
                    270,
                    0.05f},
        SummaryCase{"PoleToDxFarEast",
                    {90, 0},
                    {60, 170},
                    PathMode::Short,
                    30 / DegreesPerRadian* EarthRadiusKm,
                    10,
                    0.05f}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(PathSummaryNauticalMiles, LondonPaths) {
    EXPECT_NEAR(pathSummary({51.5f, 0}, PathMode::Short, {40, -75}).rangeNm, 3076, 3);
    EXPECT_NEAR(pathSummary({51.5f, 0}, PathMode::Long, {40, -75}).rangeNm, 18539, 3);
}

TEST(PathSummaryAntipode, HalfTheCircumferenceOnEitherPath) {
    const GeoPoint home{40, -75};
    const GeoPoint antipode{-40, 105};
    for (const PathMode mode : {PathMode::Short, PathMode::Long}) {
        const PathSummary s = pathSummary(antipode, mode, home);
        EXPECT_NEAR(s.rangeKm, Pi * EarthRadiusKm, 0.05f);
        const float az = s.azimuthDeg;
        EXPECT_TRUE(az == 0 || std::fabs(az - 90) < 1e-3f || std::fabs(az - 270) < 1e-3f) << az;
    }
}

TEST(ProjectAzimuthal, UnitDistanceIsTheAntipode) {
    const ProjectedPoint p = projectAzimuthal({0, 180}, {0, 0});
    EXPECT_NEAR(std::hypot(p.east, p.north), 1.0f, 1e-6f);
    const ProjectedPoint q = projectAzimuthal({0, 90}, {0, 0});
    EXPECT_NEAR(q.east, 0.5f, 1e-6f);
    EXPECT_NEAR(q.north, 0.0f, 1e-6f);
}

struct EndsCase {
    GeoPoint home;
    GeoPoint dx;
    float dxRelativeLon;
};

class GreatCirclePointsTest : public ::testing::TestWithParam<std::tuple<EndsCase, PathMode>> {};

// Unit vector of a map point (relative longitude, latitude).
std::array<float, 3> unitVector(float xDeg, float latDeg) {
    const float x = xDeg / DegreesPerRadian, lat = latDeg / DegreesPerRadian;
    return {std::cos(lat) * std::cos(x), std::cos(lat) * std::sin(x), std::sin(lat)};
}

TEST_P(GreatCirclePointsTest, RunFromHomeToDxOnOneGreatCircle) {
    const auto& [c, mode] = GetParam();
    const PathPoints p = greatCirclePoints(c.dx, mode, c.home);
    EXPECT_NEAR(p.x[0], 0, 1e-3f);
    EXPECT_NEAR(p.y[0], c.home.lat, 1e-3f);
    EXPECT_NEAR(p.x[PathPointCount - 1], c.dxRelativeLon, 2e-3f);
    EXPECT_NEAR(p.y[PathPointCount - 1], c.dx.lat, 2e-3f);
    // Every point lies in the plane of home, DX and the centre: normal = H × D.
    const auto h = unitVector(0, c.home.lat);
    const auto d = unitVector(c.dxRelativeLon, c.dx.lat);
    const std::array<float, 3> n = {h[1] * d[2] - h[2] * d[1], h[2] * d[0] - h[0] * d[2],
                                    h[0] * d[1] - h[1] * d[0]};
    for (int i = 0; i < PathPointCount; ++i) {
        ASSERT_TRUE(std::isfinite(p.x[i]) && std::isfinite(p.y[i])) << i;
        EXPECT_LE(std::fabs(p.x[i]), 180.0f) << i;
        const auto q = unitVector(p.x[i], p.y[i]);
        EXPECT_NEAR(q[0] * n[0] + q[1] * n[1] + q[2] * n[2], 0.0f, 1e-4f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, GreatCirclePointsTest,
                         ::testing::Combine(::testing::Values(EndsCase{{40, -75}, {51.5f, 0}, 75},
                                                              EndsCase{{-33, 151}, {60, -150}, 59},
                                                              EndsCase{{10, 100}, {-20, -170}, 90}),
                                            ::testing::Values(PathMode::Short, PathMode::Long)));

TEST(GreatCirclePointsSpacing, EvenStepsWhenNinetyDegreesApart) {
    const PathPoints shortPath = greatCirclePoints({0, 90}, PathMode::Short, {0, 0});
    EXPECT_NEAR(shortPath.x[50], 45.0f, 1e-3f);
    EXPECT_NEAR(shortPath.x[10], 9.0f, 1e-3f);
    // The long path leaves westward: through the DX antipode at −90, the home antipode and back.
    const PathPoints longPath = greatCirclePoints({0, 90}, PathMode::Long, {0, 0});
    EXPECT_NEAR(longPath.x[10], -27.0f, 1e-3f);
    EXPECT_NEAR(std::fabs(longPath.x[70]), 171.0f, 1e-3f);
    EXPECT_NEAR(longPath.x[90], 117.0f, 1e-3f);
}

TEST(GreatCirclePointsAntipode, StaysFiniteAtHomeAntipodeAndPoles) {
    for (const GeoPoint& home : {GeoPoint{40, -75}, GeoPoint{90, 0}, GeoPoint{0, 0}}) {
        for (const GeoPoint& dx : {GeoPoint{-home.lat, home.lon + 180}, GeoPoint{-90, 0},
                                   GeoPoint{home.lat, home.lon}}) {
            for (const PathMode mode : {PathMode::Short, PathMode::Long}) {
                const PathPoints p = greatCirclePoints(dx, mode, home);
                for (int i = 0; i < PathPointCount; ++i) {
                    EXPECT_TRUE(std::isfinite(p.x[i]) && std::isfinite(p.y[i]))
                        << home.lat << "," << home.lon << " -> " << dx.lat << "," << dx.lon
                        << " point " << i;
                }
            }
        }
    }
}

}  // namespace
}  // namespace skyhop
