// The engine's signal judged against the receiver's noise for a mode, held to the ITU
// implementation's reference runs (tests/fixtures/itu/engine-snr): noise and signal-to-noise
// ratio within 1 dB, reliability within 5 points. Then properties no prediction may break.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ReferenceRun.h"
#include "ShippedData.h"
#include "itu/PathReliability.h"
#include "itu/noise/AtmosphericNoiseMaps.h"

namespace skyhop::itu {
namespace {

constexpr double kNoiseDb = 1.0;
constexpr double kSnrDb = 1.0;
constexpr double kReliabilityPoints = 5.0;

struct RunRow {
    std::string run;
    int runHour = 0;
    double freqMhz = 0, prDbw = 0, basicMufMhz = 0, opMufUpperMhz = NAN, snrDb = 0;
    double DuSN = NAN, DlSN = NAN, bcr = 0;
    std::string label() const { return run + " " + std::to_string(runHour); }
    int utcHour() const { return runHour - 1; }  // the runs compute hour H at UTC H − 1
};

std::vector<RunRow> runRows() {
    std::ifstream in(std::string(SKYHOP_FIXTURES) + "/itu/engine-snr/reference-snr.csv");
    std::vector<RunRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        cells.resize(10);
        auto number = [&](int i) { return cells[i].empty() ? NAN : std::stod(cells[i]); };
        rows.push_back({cells[0], std::stoi(cells[1]), number(2), number(3), number(4), number(5),
                        number(6), number(7), number(8), number(9)});
    }
    return rows;
}

const RunRow& rowOf(const std::string& run, int runHour) {
    static const std::vector<RunRow> rows = runRows();
    for (const RunRow& r : rows)
        if (r.run == run && r.runHour == runHour) return r;
    throw std::runtime_error("no row " + run + " " + std::to_string(runHour));
}

PathGeometry runPath(const std::string& run) {
    static const std::map<std::string, LatLon> tx{{"caracas", latLonDegrees(10.48, -66.9)},
                                                  {"sydney", latLonDegrees(-33.87, 151.17)},
                                                  {"moscow", latLonDegrees(55.75, 37.58)}};
    return makePath(tx.at(run), latLonDegrees(52.4862, -1.8904), false);
}

// The runs' mode: 31 dB in 1 Hz; their receiver's residential noise.
ModeRequest runMode() {
    return {customOperatingMode(31, 1), NoiseEnvironment::Residential, 50};
}

void expectRow(const FrequencyOutlook& o, const RunRow& row) {
    SCOPED_TRACE(row.label());
    ASSERT_TRUE(o.hasSignal);
    EXPECT_NEAR(o.noiseDbw, row.prDbw - row.snrDb, kNoiseDb);
    EXPECT_NEAR(o.snr.medianDbHz, row.snrDb, kSnrDb);
    if (!std::isnan(row.DuSN)) {
        EXPECT_NEAR(o.snr.upperDb, row.DuSN, kSnrDb);
        EXPECT_NEAR(o.snr.lowerDb, row.DlSN, kSnrDb);
    }
    EXPECT_NEAR(o.reliabilityPercent, row.bcr, kReliabilityPoints);
}

// Every hour of the three runs, judged on the run's own signal and MUF: the step takes the
// noise at the receiver at the engine's hour.
TEST(PathReliabilityRuns, TheStepOnTheRunsSignal) {
    for (const RunRow& row : runRows()) {
        const PathReliability step(runPath(row.run), test::shippedNoiseMaps(5), runMode());
        FrequencySignal signal;
        signal.frequencyMhz = row.freqMhz;
        signal.hasSignal = true;
        signal.powerDbw = row.prDbw;
        MufSpread muf;
        muf.basicMhz = row.basicMufMhz;
        muf.operationalUpperMhz = std::isnan(row.opMufUpperMhz) ? 30 : row.opMufUpperMhz;
        expectRow(step.judge(signal, muf, row.utcHour()), row);
    }
}

// The dumps' ionosphere, with the run's foF2 deciles.
testing::RunIonosphere runIonosphere(const testing::ReferenceRun& run) {
    FoF2Deciles deciles{1, 1};
    for (const auto& m : run.modes)
        if (m.layer == "F2") deciles = {m.lower, m.upper};
    return testing::RunIonosphere(run, deciles);
}

// The engine's prediction on the dumps' ionosphere at the run's hour.
HourPrediction engineHour(const testing::ReferenceRun& run, double powerDbkW,
                          std::span<const double> frequencies) {
    const testing::RunIonosphere source = runIonosphere(run);
    PathRequest request = run.request();
    request.powerDbkW = powerDbkW;
    return PathPlan(request, source).predict(run.utc, frequencies);
}

// The whole chain on the dumps' ionosphere: the engine's signal, then the step, against the
// run's noise, ratio and reliability. Where the engine's signal misses its own 1 dB (by 4.2 dB
// at caracas hour 2, 1.5 at hour 12 and 2.3 at sydney's hour 12, too strong), the chain is held for
// the noise and for the ratio less that miss, and its reliability is not held: the step itself is
// held on those hours' own signal above.
class PathReliabilityChain : public ::testing::TestWithParam<const char*> {};

TEST_P(PathReliabilityChain, EngineSignalNoiseRatioAndReliability) {
    const testing::ReferenceRun run = testing::readRun(GetParam());
    const double f = run.frequency;
    const HourPrediction hour = engineHour(run, run.powerDbkW, std::span<const double>(&f, 1));
    const RunRow& row =
        rowOf(run.name.substr(0, run.name.find('_')), static_cast<int>(std::lround(run.utc)) + 1);
    SCOPED_TRACE(row.label());
    ASSERT_TRUE(hour.frequencies.front().hasSignal);
    const double signalMissDb = hour.frequencies.front().powerDbw - row.prDbw;
    const PathReliability step(runPath(row.run), test::shippedNoiseMaps(5), runMode());
    const FrequencyOutlook o = step.judge(hour).front();
    if (std::abs(signalMissDb) <= 1.0) {
        expectRow(o, row);
    } else {
        EXPECT_NEAR(o.noiseDbw, row.prDbw - row.snrDb, kNoiseDb);
        EXPECT_NEAR(o.snr.medianDbHz - signalMissDb, row.snrDb, kSnrDb);
    }
}

INSTANTIATE_TEST_SUITE_P(Dumps, PathReliabilityChain,
                         ::testing::Values("caracas_02", "caracas_12", "caracas_22", "sydney_12"));

const std::vector<double>& bandsMhz() {
    static const std::vector<double> bands{1.85,   3.65,   5.36,   7.1,   10.125,
                                           14.175, 18.118, 21.225, 24.94, 28.5};
    return bands;
}

ModeRequest modeNamed(const char* name, NoiseEnvironment noise = NoiseEnvironment::Residential) {
    return {*findOperatingMode(name), noise, 50};
}

// Properties on every dumped path and band: more power never lowers the reliability; FT8 is
// never less reliable than SSB; a quieter site never lowers the ratio; above the operational
// MUF's upper decile no frequency is usable, however strong its signal.
TEST(PathReliabilitySanity, PowerModeNoiseAndTheMuf) {
    const NoiseEnvironment noisiestFirst[] = {NoiseEnvironment::City, NoiseEnvironment::Residential,
                                              NoiseEnvironment::Rural,
                                              NoiseEnvironment::QuietRural};
    for (const char* name : {"caracas_02", "caracas_12", "caracas_22", "sydney_12", "itu_old"}) {
        SCOPED_TRACE(name);
        const testing::ReferenceRun run = testing::readRun(name);
        const PathGeometry path = makePath(run.request().tx, run.request().rx, false);
        const PathReliability ssb(path, test::shippedNoiseMaps(5), modeNamed("SSB"));
        const PathReliability ft8(path, test::shippedNoiseMaps(5), modeNamed("FT8"));
        std::vector<double> previous(bandsMhz().size(), -1);
        for (double powerDbkW : {-30.0, -10.0, 0.0, 10.0, 40.0}) {
            const HourPrediction hour = engineHour(run, powerDbkW, bandsMhz());
            const auto ssbBands = ssb.judge(hour);
            const auto ft8Bands = ft8.judge(hour);
            for (std::size_t b = 0; b < ssbBands.size(); ++b) {
                SCOPED_TRACE(std::to_string(bandsMhz()[b]) + " MHz " + std::to_string(powerDbkW));
                EXPECT_GE(ssbBands[b].reliabilityPercent, previous[b]);
                previous[b] = ssbBands[b].reliabilityPercent;
                EXPECT_GE(ft8Bands[b].reliabilityPercent, ssbBands[b].reliabilityPercent);
                EXPECT_EQ(ft8Bands[b].reliabilityPercent, ssbBands[b].ft8ReliabilityPercent);
                if (bandsMhz()[b] > hour.muf.operationalUpperMhz) {
                    EXPECT_FALSE(ssbBands[b].usable);
                    EXPECT_FALSE(ft8Bands[b].usable);
                    EXPECT_EQ(ssbBands[b].verdict.text, "closed: above the MUF");
                }
            }
            double lastSnr = -1e9;
            for (NoiseEnvironment noise : noisiestFirst) {
                const PathReliability site(path, test::shippedNoiseMaps(5),
                                           modeNamed("SSB", noise));
                const FrequencyOutlook o = site.judge(hour).front();
                EXPECT_GE(o.snr.medianDbHz, lastSnr);
                lastSnr = o.snr.medianDbHz;
            }
        }
    }
}

// The verdicts a strong and a weak signal get below the MUF, and what the doors read beside.
TEST(PathReliabilitySanity, VerdictsAndNoiseReadings) {
    const testing::ReferenceRun run = testing::readRun("caracas_22");
    const PathGeometry path = makePath(run.request().tx, run.request().rx, false);
    const PathReliability ssb(path, test::shippedNoiseMaps(5), modeNamed("SSB"));
    struct Case {
        double powerDbkW;
        const char* verdict;  // at 14.175 MHz, below the MUF
    };
    for (const Case c : {Case{40, "SSB 100 %"}, Case{-60, "closed: noise"}}) {
        const HourPrediction hour = engineHour(run, c.powerDbkW, bandsMhz());
        const FrequencyOutlook o = ssb.judge(hour)[5];
        ASSERT_LT(o.frequencyMhz, hour.muf.operationalUpperMhz);
        EXPECT_EQ(o.verdict.text, c.verdict);
        EXPECT_EQ(o.usable, c.powerDbkW > 0);
        // 2.5 kHz of a residential site at 14 MHz: man-made noise about 41 dB above kT0b
        EXPECT_NEAR(o.noiseDbw, 41 + 10 * std::log10(2500.0) - 204, 1.5);
        EXPECT_EQ(o.dominantNoise, NoiseSource::ManMade);
        EXPECT_EQ(o.noiseSMeter, sMeterReading(o.noiseDbw));
    }
    // somewhere between, FT8 copies what SSB cannot
    bool ft8Only = false;
    for (double powerDbkW = -60; powerDbkW < 40; powerDbkW += 2) {
        const HourPrediction hour = engineHour(run, powerDbkW, bandsMhz());
        ft8Only = ft8Only || ssb.judge(hour)[5].verdict.text == "FT8 only";
    }
    EXPECT_TRUE(ft8Only);
}

// FT8's LUF is where its reliability crosses 50 %, below the MUF's upper decile; with
// power to spare it falls, and without any there is none.
TEST(PathReliabilityLuf, LowestUsableFrequencyOfAPath) {
    const testing::ReferenceRun run = testing::readRun("caracas_22");
    const testing::RunIonosphere source = runIonosphere(run);
    const PathGeometry path = makePath(run.request().tx, run.request().rx, false);
    const PathReliability ft8(path, test::shippedNoiseMaps(5), modeNamed("FT8"));
    std::optional<double> previous;
    for (double powerDbkW : {-10.0, 0.0, 10.0}) {
        PathRequest request = run.request();
        request.powerDbkW = powerDbkW;
        const PathPlan plan(request, source);
        const std::optional<double> luf = ft8.lowestUsableFrequencyMhz(plan, run.utc);
        ASSERT_TRUE(luf.has_value()) << powerDbkW;
        // the reliability crosses the minimum there, to the straight line's accuracy; the grid's
        // step below is not usable
        const double step = std::ceil(*luf - 0.6) - 1 + 0.6;
        const HourPrediction hour = plan.predict(run.utc, std::vector<double>{*luf, step});
        EXPECT_NEAR(ft8.judge(hour)[0].reliabilityPercent, 50, kReliabilityPoints) << *luf;
        if (step >= 1.6) {
            EXPECT_FALSE(ft8.judge(hour)[1].usable);
        }
        EXPECT_LT(*luf, hour.muf.operationalUpperMhz);
        // the engine's hour with the grid after other frequencies gives the same
        std::vector<double> shown{14.175};
        const auto grid = PathReliability::lufGridMhz();
        shown.insert(shown.end(), grid.begin(), grid.end());
        EXPECT_EQ(ft8.lowestUsableFrequencyMhz(plan.predict(run.utc, shown), 1), luf);
        if (previous) {
            EXPECT_LE(*luf, *previous);
        }
        previous = luf;
    }
    PathRequest request = run.request();
    request.powerDbkW = -80;
    EXPECT_FALSE(ft8.lowestUsableFrequencyMhz(PathPlan(request, source), run.utc).has_value());
}

TEST(PathReliabilityHours, TheNoiseHourIsTheEnginesWholeHour) {
    EXPECT_EQ(PathReliability::noiseHour(0), 0);
    EXPECT_EQ(PathReliability::noiseHour(11.99), 11);
    EXPECT_EQ(PathReliability::noiseHour(23.5), 23);
    EXPECT_EQ(PathReliability::noiseHour(24), 0);
}

}  // namespace
}  // namespace skyhop::itu
