// The engine on the shipped numerical maps (station/itu) held to a whole run of the ITU's
// implementation: D1 path 1 over the 24 hours of a month. The run takes the sun an hour before
// the hour it states (its maps at the hour itself), this engine one hour for both: where the
// sun moves the absorption fast, at dawn, the two part by up to 2 dB, so that is the bound of
// every hour; the median hour stays within 1 dB.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ReferenceRun.h"
#include "ShippedData.h"
#include "itu/ItuEngine.h"
#include "itu/MapsIonosphere.h"

namespace skyhop::itu {
namespace {

TEST(ShippedMapsTest, D1PathOneOverTheDayMatchesTheReferenceRun) {
    testing::ReferenceRun run = testing::readRun("1-8-84");
    MapsIonosphere source(test::shippedF2Maps(8), test::shippedDeciles(), run.r12);
    PathPlan plan(run.request(), source);
    ASSERT_EQ(run.hours.size(), 24u);
    std::vector<double> differences;
    for (const auto& h : run.hours) {
        SCOPED_TRACE(h.utc);
        double f = run.frequency;
        FrequencySignal s = plan.predict(h.utc % 24, std::span<const double>(&f, 1)).frequencies[0];
        ASSERT_TRUE(s.hasSignal);
        EXPECT_NEAR(s.fieldDbuV, h.field, 2.0);
        EXPECT_NEAR(s.powerDbw, h.power, 2.0);
        differences.push_back(std::abs(s.fieldDbuV - h.field));
    }
    std::nth_element(differences.begin(), differences.begin() + 12, differences.end());
    EXPECT_LT(differences[12], 1.0);
}

// A plan copied onto a fresh source (one per thread) answers every hour and frequency exactly as
// the plan it copies, over the mode method, the composite method and the span between, and a
// frequency asked on its own exactly as within a list.
TEST(ShippedMapsTest, ACopiedPlanAndALoneFrequencyGiveTheSameFigures) {
    const F2Maps& maps = test::shippedF2Maps(3);
    const DecileFactorTables& deciles = test::shippedDeciles();
    const std::vector<double> mhz{3.65, 7.1, 14.175, 21.225, 28.5};
    for (const LatLon dx : {latLonDegrees(48.9, 2.4), latLonDegrees(-16.5, -68.1),
                            latLonDegrees(35.7, 139.7), latLonDegrees(-31.9, 115.9)}) {
        PathRequest request;
        request.tx = latLonDegrees(40, -75);
        request.rx = dx;
        request.month = 3;
        request.r12 = 100;
        const MapsIonosphere first(maps, deciles, request.r12);
        const MapsIonosphere second(maps, deciles, request.r12);
        const PathPlan plan(request, first);
        const PathPlan copy(plan, second);
        for (const double utc : {0.0, 7.0, 13.0, 19.0}) {
            const HourPrediction a = plan.predict(utc, mhz);
            const HourPrediction b = copy.predict(utc, mhz);
            EXPECT_EQ(a.muf.operationalMhz, b.muf.operationalMhz);
            EXPECT_EQ(a.muf.operationalUpperMhz, b.muf.operationalUpperMhz);
            const PathPlan::Hour hour = copy.hour(utc);
            for (std::size_t i = 0; i < mhz.size(); ++i) {
                SCOPED_TRACE(std::to_string(utc) + " h " + std::to_string(mhz[i]) + " MHz");
                EXPECT_EQ(a.frequencies[i].hasSignal, b.frequencies[i].hasSignal);
                EXPECT_EQ(a.frequencies[i].fieldDbuV, b.frequencies[i].fieldDbuV);
                EXPECT_EQ(a.frequencies[i].powerDbw, b.frequencies[i].powerDbw);
                EXPECT_EQ(hour.signal(mhz[i]).powerDbw, a.frequencies[i].powerDbw);
            }
        }
    }
}

}  // namespace
}  // namespace skyhop::itu
