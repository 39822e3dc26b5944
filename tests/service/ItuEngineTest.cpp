// The ITU engine behind the Engine interface: chosen by its name, a day planned once is each
// hour asked alone, the query's power, mode, antennas and frequencies reach the answer, and the
// classic engine ignores them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/HourList.h"
#include "core/BandTable.h"
#include "service/ClassicEngine.h"
#include "service/Engines.h"
#include "service/ItuEngine.h"
#include "service/Predictions.h"
#include "service/Station.h"
#include "support/ScratchDirectory.h"

namespace skyhop::test {
namespace {

class ItuEngineTest : public testing::Test {
protected:
    ItuEngineTest() {
        dir_.copyFixtureFolder("station");
        station_ = readStation();
    }
    PredictionQuery query(GeoPoint dx, const char* time = "12:00") const {
        return predictionQuery(station_, dx, PathMode::Short, {"06-21", time}, 100);
    }
    const Engine& itu() const { return *engineNamed("itu"); }
    ScratchDirectory dir_{ScratchDirectory::Entered};
    Station station_;
};

TEST_F(ItuEngineTest, IsChosenByItsNameAndAnswersItsDefaultBands) {
    ASSERT_NE(engineNamed("itu"), nullptr);
    EXPECT_EQ(itu().name(), "itu");
    EXPECT_EQ(engineNamed("ITU"), nullptr);
    const PathPrediction p = itu().predict(station_, query({35.7f, 139.7f}));
    const ItuDetail& d = ituDetail(p);
    ASSERT_EQ(p.frequencies.size(), ituDefaultFrequencies().size());
    ASSERT_EQ(d.frequencies.size(), p.frequencies.size());
    for (std::size_t i = 0; i < p.frequencies.size(); ++i) {
        SCOPED_TRACE(i);
        const ItuDetail::Frequency& f = d.frequencies[i];
        EXPECT_FLOAT_EQ(p.frequencies[i].frequencyMhz,
                        static_cast<float>(ituDefaultFrequencies()[i]));
        EXPECT_EQ(p.frequencies[i].usable, f.outlook.usable);
        if (f.signal.hasSignal) {  // the common record's power over 0.5 µV across 50 Ω
            EXPECT_NEAR(p.frequencies[i].receivedPowerDb, f.signal.powerDbw + 143, 1e-3);
        }
    }
    EXPECT_GT(d.distanceKm, 10000);
    EXPECT_GT(d.muf.operationalUpperMhz, d.muf.operationalMhz);
}

TEST_F(ItuEngineTest, ADayPlannedOnceIsEachHourAskedAlone) {
    PredictionQuery q = query({-33.9f, 151.2f});
    q.operating.mode = *itu::findOperatingMode("FT8");
    // a UTC day: two local dates at home
    const std::vector<HourOfDay> day =
        predictDay(station_, itu(), q, hourList(HourDay::Utc, {2026, 6, 21}, q.home.lon));
    ASSERT_EQ(day.size(), 24u);
    for (const HourOfDay& h : day) {
        SCOPED_TRACE(h.timeText);
        // planned once for the month, each hour keeps its own local date
        EXPECT_EQ(static_cast<int>(h.prediction.query.day), h.hour.local.day);
        EXPECT_EQ(h.prediction.query.month, h.hour.local.month);
        PredictionQuery one = q;
        one.month = h.prediction.query.month;
        one.day = h.prediction.query.day;
        one.localTimeHours = h.prediction.query.localTimeHours;
        const PathPrediction alone = itu().predict(station_, one);
        const ItuDetail& a = ituDetail(alone);
        const ItuDetail& d = ituDetail(h.prediction);
        EXPECT_EQ(d.utcHours, a.utcHours);
        EXPECT_EQ(d.muf.operationalMhz, a.muf.operationalMhz);
        EXPECT_EQ(d.lufMhz, a.lufMhz);
        for (std::size_t i = 0; i < d.frequencies.size(); ++i) {
            EXPECT_EQ(d.frequencies[i].signal.powerDbw, a.frequencies[i].signal.powerDbw);
            EXPECT_EQ(d.frequencies[i].outlook.reliabilityPercent,
                      a.frequencies[i].outlook.reliabilityPercent);
        }
    }
}

TEST_F(ItuEngineTest, TheQuerysPowerModeAntennasAndFrequenciesReachTheAnswer) {
    const PredictionQuery base = query({51.5f, 0.0f}, "18:00");
    struct Case {
        const char* name;
        void (*change)(PredictionQuery&);
        double powerChangeDb;  // expected on every frequency with a signal
        bool reliabilityNotLower;
    };
    const Case cases[] = {
        {"ten times the power",
         [](PredictionQuery& q) { q.powerWatts = 10 * q.powerWatts.value_or(100); }, 10, true},
        {"FT8 for SSB",
         [](PredictionQuery& q) { q.operating.mode = *itu::findOperatingMode("FT8"); }, 0, true},
        {"quiet for city noise",
         [](PredictionQuery& q) { q.operating.noise = itu::NoiseEnvironment::QuietRural; }, 0,
         true},
        {"a 6 dBi pattern at both ends",
         [](PredictionQuery& q) {
             q.txAntenna = q.rxAntenna =
                 std::make_shared<const itu::AntennaPattern>(itu::AntennaPattern::constant(6));
         },
         12, true},
    };
    PredictionQuery from = base;
    from.powerWatts = 100;
    from.operating.noise = itu::NoiseEnvironment::City;
    from.txAntenna = from.rxAntenna =
        std::make_shared<const itu::AntennaPattern>(itu::AntennaPattern::isotropic());
    const ItuDetail before = ituDetail(itu().predict(station_, from));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PredictionQuery q = from;
        c.change(q);
        const ItuDetail after = ituDetail(itu().predict(station_, q));
        ASSERT_EQ(after.frequencies.size(), before.frequencies.size());
        for (std::size_t i = 0; i < after.frequencies.size(); ++i) {
            const ItuDetail::Frequency &a = after.frequencies[i], &b = before.frequencies[i];
            if (!b.signal.hasSignal) continue;
            EXPECT_NEAR(a.signal.powerDbw - b.signal.powerDbw, c.powerChangeDb, 0.01);
            EXPECT_GE(a.outlook.reliabilityPercent, b.outlook.reliabilityPercent);
        }
    }
    PredictionQuery two = from;
    two.frequenciesMhz = {21.0, 7.05};
    const PathPrediction p = itu().predict(station_, two);
    ASSERT_EQ(p.frequencies.size(), 2u);
    EXPECT_FLOAT_EQ(p.frequencies[0].frequencyMhz, 21.0f);
    EXPECT_FLOAT_EQ(p.frequencies[1].frequencyMhz, 7.05f);
}

TEST_F(ItuEngineTest, TheClassicEngineIgnoresWhatTheItuEngineTakes) {
    const PredictionQuery q = query({35.7f, 139.7f});
    PredictionQuery withItu = q;
    withItu.frequenciesMhz = {7.1};
    withItu.powerWatts = 1;
    withItu.txAntenna =
        std::make_shared<const itu::AntennaPattern>(itu::AntennaPattern::constant(20));
    withItu.operating.mode = *itu::findOperatingMode("WSPR");
    const PathPrediction a = classicEngine().predict(station_, q);
    const PathPrediction b = classicEngine().predict(station_, withItu);
    ASSERT_EQ(b.frequencies.size(), static_cast<std::size_t>(kBandCount));
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_EQ(a.frequencies[i].receivedPowerDb, b.frequencies[i].receivedPowerDb);
        EXPECT_EQ(a.frequencies[i].usable, b.frequencies[i].usable);
    }
}

}  // namespace
}  // namespace skyhop::test
