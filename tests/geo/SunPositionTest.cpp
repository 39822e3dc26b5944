#include <gtest/gtest.h>

#include "core/Constants.h"
#include "geo/SunPosition.h"

namespace skyhop {
namespace {

struct SunCase {
    const char* name;
    int monthIndex;
    float day;
    float hours;
    float homeLon;
    float declination;  // radians
    float noonHours;
    float subsolarLonDeg;
};

class SunPositionTest : public ::testing::TestWithParam<SunCase> {};

TEST_P(SunPositionTest, MatchesWorkedExamples) {
    const SunCase& c = GetParam();
    const SunPosition sun = sunPosition(c.monthIndex, c.day, c.hours, c.homeLon);
    EXPECT_NEAR(sun.declination, c.declination, 5e-4f);
    EXPECT_NEAR(sun.noonHours, c.noonHours, 5e-3f);
    EXPECT_NEAR(sun.subsolarLon * DegreesPerRadian, c.subsolarLonDeg, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, SunPositionTest,
    ::testing::Values(SunCase{"June21Noon", 5, 21, 12, -75, 0.409f, 13.00f, -60.0f},
                      SunCase{"December21Noon", 11, 21, 12, -75, -0.409f, 12.00f, -75.0f},
                      // not wrapped into −180 … 180
                      SunCase{"January1Midnight", 0, 1, 0, 0, -0.4017f, 12.08f, 181.2f}),
    [](const auto& testCase) { return testCase.param.name; });

// The same year angle on either side of a month boundary: only the summer hour differs.
TEST(SunPositionSummerHour, AppliesFromAprilToOctober) {
    struct Boundary {
        int monthIndex;  // the month after the boundary
        float hourStep;  // its solar noon minus the one before
    };
    for (const Boundary b :
         {Boundary{3, 1}, Boundary{10, -1}, Boundary{4, 0}, Boundary{12, 0}, Boundary{0, 0}}) {
        const SunPosition after = sunPosition(b.monthIndex, 5, 12, 0);
        const SunPosition before = sunPosition(b.monthIndex - 1, 5 + 30.4f, 12, 0);
        EXPECT_NEAR(after.noonHours - before.noonHours, b.hourStep, 1e-4f) << b.monthIndex;
        EXPECT_NEAR(after.declination, before.declination, 1e-5f) << b.monthIndex;
    }
}

TEST(SunPositionTime, SubsolarPointMovesWestFifteenDegreesAnHour) {
    const SunPosition noon = sunPosition(2, 10, 12, 0);
    const SunPosition later = sunPosition(2, 10, 13, 0);
    EXPECT_NEAR((later.subsolarLon - noon.subsolarLon) * DegreesPerRadian, -15.0f, 1e-3f);
}

}  // namespace
}  // namespace skyhop
