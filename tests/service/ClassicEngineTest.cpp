// The classic engine behind the Engine interface: a day planned once is each hour asked alone,
// the common record agrees with the model's own figures, and the clamped settings are answered
// as the window takes them.

#include <gtest/gtest.h>

#include <vector>

#include "core/BandTable.h"
#include "service/ClassicEngine.h"
#include "service/Engines.h"
#include "service/GmtText.h"
#include "service/Predictions.h"
#include "service/Station.h"
#include "support/ScratchDirectory.h"

namespace skyhop::test {
namespace {

class ClassicEngineTest : public testing::Test {
protected:
    ClassicEngineTest() { dir_.copyFixtureFolder("station"); }
    ScratchDirectory dir_{ScratchDirectory::Entered};
};

TEST_F(ClassicEngineTest, IsChosenByItsNameAndNoOtherName) {
    EXPECT_EQ(engineNamed("classic"), &classicEngine());
    EXPECT_EQ(engineNamed("Classic"), nullptr);
    EXPECT_EQ(engineNamed(""), nullptr);
}

TEST_F(ClassicEngineTest, EachHourOfAUtcDayIsPredictedAtThatHour) {
    // The model's Greenwich time is the listed hour's, across the local dates and summer hours a
    // UTC day spans, the October hour without a summer reading of its own included.
    const Station station = readStation();
    for (const CivilDate date : {CivilDate{2026, 3, 31}, CivilDate{2026, 4, 1},
                                 CivilDate{2026, 11, 1}, CivilDate{2027, 1, 1}}) {
        const std::vector<HourOfDay> day =
            predictDay(station, classicEngine(), {35.7f, 139.7f}, PathMode::Short,
                       hourList(HourDay::Utc, date, station.defaults.homeLongitude), 100);
        ASSERT_EQ(day.size(), 24u);
        for (const HourOfDay& h : day) {
            SCOPED_TRACE(h.hour.utcIso());
            EXPECT_EQ(gmtText(classicDetail(h.prediction).results.GMT), h.hour.utcLabel());
            EXPECT_EQ(h.prediction.query.month, h.hour.local.month);
            EXPECT_EQ(h.prediction.query.day, static_cast<float>(h.hour.local.day));
        }
    }
}

TEST_F(ClassicEngineTest, ADayPlannedOnceIsEachHourAskedAlone) {
    const Station station = readStation();
    for (PathMode mode : {PathMode::Short, PathMode::Long}) {
        // A UTC day runs over two local dates at home: each hour on its own.
        const std::vector<HourOfDay> day =
            predictDay(station, classicEngine(), {35.7f, 139.7f}, mode,
                       hourList(HourDay::Utc, {2026, 6, 21}, station.defaults.homeLongitude), 120);
        ASSERT_EQ(day.size(), 24u);
        for (const HourOfDay& h : day) {
            SCOPED_TRACE(h.hour.utcIso());
            const PathPrediction alone =
                predictPath(station, classicEngine(), {35.7f, 139.7f}, mode,
                            {h.hour.localDateText(), h.timeText}, 120);
            EXPECT_EQ(h.prediction.query.day, alone.query.day);
            const ClassicDetail& a = classicDetail(alone);
            const ClassicDetail& d = classicDetail(h.prediction);
            EXPECT_EQ(d.hops, a.hops);
            EXPECT_EQ(d.Fmuf, a.Fmuf);
            EXPECT_EQ(d.F_LUF, a.F_LUF);
            EXPECT_EQ(d.E_CUTOFF, a.E_CUTOFF);
            EXPECT_EQ(d.results.ELEV, a.results.ELEV);
            EXPECT_EQ(d.results.GMT, a.results.GMT);
            for (int i = 0; i < kBandCount; ++i)
                EXPECT_EQ(d.results.bands[i].PR, a.results.bands[i].PR);
            EXPECT_EQ(d.results.reflectionPoints.size(), a.results.reflectionPoints.size());
        }
    }
}

TEST_F(ClassicEngineTest, EveryFrequencyRecordIsItsBandsPrAndTheReportsRule) {
    const Station station = readStation();
    const PathPrediction p = predictPath(station, classicEngine(), {-33.9f, 151.2f},
                                         PathMode::Short, {"03-20", "08:00"}, 150);
    const ClassicDetail& c = classicDetail(p);
    ASSERT_EQ(p.frequencies.size(), static_cast<std::size_t>(kBandCount));
    int usable = 0;
    for (int i = 0; i < kBandCount; ++i) {
        const FrequencyResult& f = p.frequencies[i];
        EXPECT_EQ(f.frequencyMhz, BandTable[i].frequencyMHz);
        EXPECT_EQ(f.receivedPowerDb, c.results.bands[i].PR);
        EXPECT_EQ(f.usable, f.receivedPowerDb > -20.0f && f.frequencyMhz > 0.8f * c.F_LUF &&
                                f.frequencyMhz < 1.2f * c.Fmuf);
        usable += f.usable ? 1 : 0;
    }
    EXPECT_GT(usable, 0);  // the case is one with open bands, so the rule is seen both ways
    EXPECT_LT(usable, kBandCount);
}

TEST_F(ClassicEngineTest, SunspotNumberAndHomeLatitudeAreAnsweredClamped) {
    const Station station = readStation();
    PredictionQuery q =
        predictionQuery(station, {51.5f, 0}, PathMode::Short, {"12-21", "12:00"}, 400);
    q.home.lat = 95;
    const PathPrediction p = classicEngine().predict(station, q);
    EXPECT_EQ(p.query.sunspotNumber, 300.0f);
    EXPECT_EQ(p.query.home.lat, 90.0f);
    EXPECT_EQ(p.sunspotNumberAsked, 400.0f);
}

}  // namespace
}  // namespace skyhop::test
