#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/Constants.h"
#include "geo/Angles.h"

namespace skyhop {
namespace {

constexpr float kAngleTol = 1e-6f;

struct AngleCase {
    const char* name;
    float (*function)(float);
    float x;
    float expected;
};

class InverseTrigTest : public testing::TestWithParam<AngleCase> {};

TEST_P(InverseTrigTest, MatchesExpectedAngle) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(c.function(c.x), c.expected, kAngleTol) << c.name << "(" << c.x << ")";
}

INSTANTIATE_TEST_SUITE_P(Guarded, InverseTrigTest,
                         testing::Values(AngleCase{"arcSin", arcSin, 1.0f, Pi / 2},
                                         AngleCase{"arcSin", arcSin, 0.9999995f, Pi / 2},
                                         AngleCase{"arcSin", arcSin, 1.5f, Pi / 2},
                                         AngleCase{"arcSin", arcSin, -1.0f, -Pi / 2},
                                         AngleCase{"arcSin", arcSin, 0.5f, Pi / 6},
                                         AngleCase{"arcSin", arcSin, -0.5f, -Pi / 6},
                                         AngleCase{"arcCos", arcCos, 1.0f, 0.0f},
                                         AngleCase{"arcCos", arcCos, -1.0f, Pi},
                                         AngleCase{"arcCos", arcCos, 0.5f, Pi / 3},
                                         AngleCase{"arcCos", arcCos, 2.0f, 0.0f}));

TEST(InverseTrig, GuardGivesExactEndValues) {
    // Beyond 0.999999 the result is exactly ±π/2 (and arcCos exactly 0 or π), never NaN.
    EXPECT_EQ(arcSin(1.0000001f), 2.0f * std::atan(1.0f));
    EXPECT_EQ(arcCos(1.0000001f), 0.0f);
    EXPECT_EQ(arcCos(-1.0000001f), Pi);
    // Just inside the guard the formula is used and stays below π/2.
    EXPECT_LT(arcSin(0.999998f), Pi / 2);
}

struct Tan2Case {
    float y, x, expected;
};

class ArcTan2Test : public testing::TestWithParam<Tan2Case> {};

TEST_P(ArcTan2Test, MatchesExpectedAngle) {
    const Tan2Case& c = GetParam();
    EXPECT_NEAR(arcTan2(c.y, c.x), c.expected, kAngleTol) << "y=" << c.y << " x=" << c.x;
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, ArcTan2Test,
    testing::Values(Tan2Case{0, 0, 0}, Tan2Case{3, 0.000005f, Pi / 2},
                    Tan2Case{-3, 0.000005f, -Pi / 2}, Tan2Case{-0.000002f, -4, Pi},
                    Tan2Case{0.000002f, 4, 0}, Tan2Case{-1, -1, -3 * Pi / 4},
                    Tan2Case{1, -1, 3 * Pi / 4}, Tan2Case{1, 1, Pi / 4}, Tan2Case{-1, 1, -Pi / 4},
                    // exactly at the threshold the value is not treated as zero
                    Tan2Case{1, 0.00001f, std::atan(1 / 0.00001f)},
                    Tan2Case{0.00001f, -1, Pi / 2 - std::atan(-1 / 0.00001f)}));

struct LonCase {
    float lon, home, expected;
};

class RelativeLonTest : public testing::TestWithParam<LonCase> {};

TEST_P(RelativeLonTest, BringsIntoHalfCircleOnce) {
    const LonCase& c = GetParam();
    EXPECT_EQ(relativeLon(c.lon, c.home), c.expected) << c.lon << " from " << c.home;
}

INSTANTIATE_TEST_SUITE_P(Cases, RelativeLonTest,
                         testing::Values(LonCase{190, 0, -170}, LonCase{-200, 0, 160},
                                         LonCase{180, 0, 180}, LonCase{-180, 0, -180},
                                         LonCase{120, -100, -140}, LonCase{-170, 100, 90},
                                         // one correction only
                                         LonCase{600, 0, 240}));

TEST(Helpers, SubtractIfAbove) {
    EXPECT_EQ(subtractIfAbove(25.5f, 24), 1.5f);
    EXPECT_EQ(subtractIfAbove(24, 24), 24);
    EXPECT_EQ(subtractIfAbove(-3, 24), -3);
}

TEST(Helpers, Sgn) {
    EXPECT_EQ(sgn(-0.5f), -1);
    EXPECT_EQ(sgn(0), 0);
    EXPECT_EQ(sgn(-0.0f), 0);
    EXPECT_EQ(sgn(1e-30f), 1);
}

struct TextCase {
    float x;
    const char* expected;
};

class TwoDigitTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(TwoDigitTextTest, Formats) {
    EXPECT_EQ(twoDigitText(GetParam().x), GetParam().expected) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoDigitTextTest,
                         testing::Values(TextCase{7, "07"}, TextCase{0, "00"}, TextCase{12, "12"},
                                         TextCase{123, "123"}, TextCase{5.4f, "05"},
                                         TextCase{59, "59"}, TextCase{2.5f, "02"},
                                         TextCase{3.5f, "04"}, TextCase{-7, "07"},
                                         TextCase{-0.4f, "00"}, TextCase{9.6f, "10"}));

TEST(Decibels, ConvertsBothWays) {
    EXPECT_NEAR(toDecibels(100), 20, 1e-5f);
    EXPECT_NEAR(toDecibels(0.5f), -3.0103f, 1e-5f);
    for (float x : {1e-20f, 0.003f, 1.0f, 7.5f, 2.5e12f}) {
        EXPECT_NEAR(fromDecibels(toDecibels(x)) / x, 1.0f, 1e-5f) << x;
    }
}

TEST(Decibels, NonPositiveAndTinyRatiosTakeTheFloor) {
    const float floorDb = toDecibels(FLT_MIN);
    EXPECT_NEAR(floorDb, -379.29f, 0.01f);
    EXPECT_EQ(toDecibels(0), floorDb);
    EXPECT_EQ(toDecibels(-5), floorDb);
    EXPECT_EQ(toDecibels(FLT_MIN / 4), floorDb);  // subnormal
    EXPECT_TRUE(std::isnan(toDecibels(NAN)));     // a NaN is not hidden
}

struct SunspotCase {
    float entry, expected;
};

class SunspotEntryTest : public testing::TestWithParam<SunspotCase> {};

TEST_P(SunspotEntryTest, Converts) {
    EXPECT_FLOAT_EQ(sunspotFromEntry(GetParam().entry), GetParam().expected) << GetParam().entry;
}

INSTANTIATE_TEST_SUITE_P(Cases, SunspotEntryTest,
                         testing::Values(SunspotCase{0, 0}, SunspotCase{85, 85},
                                         SunspotCase{12.345f, 12.345f},  // not rounded
                                         SunspotCase{-150, 104.96f}, SunspotCase{-60, -7.14f}));

}  // namespace
}  // namespace skyhop
