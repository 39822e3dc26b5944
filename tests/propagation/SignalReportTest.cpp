#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/BandTable.h"
#include "propagation/report/SignalReport.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

// Results with every band at the given PR and neutral other terms.
PropagationResults allBands(float PR) {
    PropagationResults r;
    for (BandPrediction& b : r.bands) b = {0, 0, 0, 0, PR};
    return r;
}

class SignalReportTest : public testing::Test {
protected:
    std::string row(int n) const {
        std::string text = surface.screen().rowText(n);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // The first column of each band line printed (rows 9, 11, …), as frequencies.
    std::string listedFrequencies() const {
        std::string list;
        for (int r = 9; r <= 23 && !row(r).empty() && row(r)[0] != 'N'; r += 2) {
            list += row(r).substr(0, 4) + ";";
        }
        return list;
    }
    QueuePlatform platform;
    Surface surface{platform};
};

TEST_F(SignalReportTest, HeadingAndOneBandInDetail) {
    PropagationResults r = allBands(-50);
    r.bands[7] = {0.13f, -16.62f, -7.5f, 5.94f, 12.77f};  // 28.5 MHz
    showSignalReport(surface, r, 30, 5);
    EXPECT_EQ(row(5), "Signal Predictions (dB)");
    EXPECT_EQ(row(6), "");
    EXPECT_EQ(row(7), "Freq  Lref  Labs Prcv");
    EXPECT_EQ(row(8), "       Ltx   Lrx");
    EXPECT_EQ(row(9), "28.5   7.5   5.9   13");
    EXPECT_EQ(row(10), "      -0.1  16.6");  // antenna gains show as negative losses
    EXPECT_EQ(row(11), "");
    EXPECT_EQ(surface.screen().cell(5, 1).fg, 14);
    EXPECT_EQ(surface.screen().cell(9, 1).fg, 14);
}

TEST_F(SignalReportTest, AtMostSevenBandsFromTheHighestDown) {
    showSignalReport(surface, allBands(0), 100, 0);  // F.LUF 0 admits every band
    EXPECT_EQ(listedFrequencies(), "28.5;24.5;21.0;18.1;14.0;10.1; 7.0;");
    EXPECT_EQ(row(23), "");  // 3.5 MHz would have been here
    EXPECT_EQ(row(24), "");
}

TEST_F(SignalReportTest, OnlyFeasibleBandsAreListed) {
    PropagationResults r = allBands(5);
    r.bands[4].PR = -25;  // 18.1 too weak
    // Fmuf 15: below 18 MHz; F.LUF 5: above 4 MHz.
    showSignalReport(surface, r, 15, 5);
    EXPECT_EQ(listedFrequencies(), "14.0;10.1; 7.0;");
    EXPECT_EQ(row(15), "");
}

TEST_F(SignalReportTest, ReportWritesOverButClearsNothing) {
    surface.moveCursor(20, 1);
    surface.print("left from before");
    showSignalReport(surface, allBands(0), 10, 0);  // 10.1, 7.0 and 3.5 MHz
    EXPECT_EQ(listedFrequencies(), "10.1; 7.0; 3.5;");
    EXPECT_EQ(row(20), "left from before");
}

// Whether 14 MHz alone is listed, at the exact limits and just inside them.
struct LimitCase {
    const char* name;
    float PR, F_LUF, Fmuf;
    bool listed;
};

float solveFactor(float factor, float target) {
    // The float v nearest target/factor with factor·v == target exactly.
    float v = std::nextafter(target / factor, 0.0f);
    for (int i = 0; i < 4 && factor * v != target; ++i) v = std::nextafter(v, 1e9f);
    return v;
}

class FeasibilityLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(FeasibilityLimitTest, LimitsAreStrict) {
    const LimitCase& c = GetParam();
    PropagationResults r = allBands(-50);
    r.bands[3].PR = c.PR;  // 14 MHz
    QueuePlatform platform;
    Surface surface(platform);
    showSignalReport(surface, r, c.Fmuf, c.F_LUF);
    const std::string line9 = surface.screen().rowText(9).substr(0, 4);
    const std::string line12 = surface.screen().rowText(12).substr(0, 16);
    EXPECT_EQ(line12 == "No Feasible Freq", !c.listed) << c.name;
    if (c.listed) {
        EXPECT_EQ(line9, "14.0") << c.name;
    }
}

const float kLufAt14 = solveFactor(0.8f, 14.0f);
const float kMufAt14 = solveFactor(1.2f, 14.0f);

INSTANTIATE_TEST_SUITE_P(
    Limits, FeasibilityLimitTest,
    testing::Values(LimitCase{"PR exactly -20", -20, 0, 100, false},
                    LimitCase{"PR just above -20", std::nextafter(-20.0f, 0.0f), 0, 100, true},
                    LimitCase{"f exactly 0.8 LUF", 0, kLufAt14, 100, false},
                    LimitCase{"f just above 0.8 LUF", 0, std::nextafter(kLufAt14, 0.0f), 100, true},
                    LimitCase{"f exactly 1.2 MUF", 0, 0, kMufAt14, false},
                    LimitCase{"f just below 1.2 MUF", 0, 0, std::nextafter(kMufAt14, 99.0f),
                              true}));

TEST(FeasibilityLimitSetup, FactorsHitTheFrequencyExactly) {
    ASSERT_EQ(0.8f * kLufAt14, 14.0f);
    ASSERT_EQ(1.2f * kMufAt14, 14.0f);
}

TEST_F(SignalReportTest, NoFeasibleBandShowsTheBestBelowTheMuf) {
    PropagationResults r = allBands(-40);
    r.bands[7].PR = 50;                              // 28.5 MHz: strongest, but above the MUF limit
    r.bands[1] = {1.0f, 2.0f, -3.0f, 4.0f, -25.0f};  // 7 MHz: the best below it
    showSignalReport(surface, r, 10, 0);
    EXPECT_EQ(row(9), " 7.0   3.0   4.0  -25");
    EXPECT_EQ(row(10), "      -1.0  -2.0");
    EXPECT_EQ(row(11), "");
    EXPECT_EQ(row(12), "No Feasible Freq");
    EXPECT_EQ(row(13), "Best of Bad Lot is Shown");
    EXPECT_EQ(row(14), "");
}

TEST_F(SignalReportTest, TiesKeepTheHigherFrequency) {
    showSignalReport(surface, allBands(-30), 100, 0);
    EXPECT_EQ(row(9), "28.5   0.0   0.0  -30");
    EXPECT_EQ(row(12), "No Feasible Freq");
}

TEST_F(SignalReportTest, NothingBelowTheMufFallsBackToTheFirstBand) {
    PropagationResults r = allBands(30);
    r.bands[0] = {0, 0, -1.5f, 2.25f, 30};
    showSignalReport(surface, r, 2, 0);  // 1.2·Fmuf = 2.4 MHz
    EXPECT_EQ(row(9), " 3.5   1.5   2.3   30");
    EXPECT_EQ(row(12), "No Feasible Freq");
    EXPECT_EQ(row(13), "Best of Bad Lot is Shown");
}

// The rows without a surface are the rows the report leaves on a blank screen: for bands listed
// and none feasible, seven bands and more, and values so wide that a line runs past column 80.
struct RowsCase {
    const char* name;
    float PR, Fmuf, F_LUF;
    float wide;  // every other term of 14 MHz; 0 leaves them neutral
};

class SignalReportRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(SignalReportRowsTest, RowsAreTheScreensRows) {
    const RowsCase& c = GetParam();
    PropagationResults r = allBands(c.PR);
    r.bands[3] = {c.wide, -c.wide, -c.wide, c.wide, c.PR + 1};
    r.bands[6].PR = c.PR - 0.45f;
    QueuePlatform platform;
    Surface surface(platform);
    showSignalReport(surface, r, c.Fmuf, c.F_LUF);
    std::vector<std::string> rows;
    for (int row = 5; row <= 24; ++row) {
        std::string text = surface.screen().rowText(row);
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(text);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    EXPECT_EQ(signalReportRows(r, c.Fmuf, c.F_LUF), rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalReportRowsTest,
    testing::Values(RowsCase{"SomeListed", 3.25f, 15, 5, 0},
                    RowsCase{"SevenListed", 0, 100, 0, 12.35f},
                    RowsCase{"NoneFeasible", -30, 100, 0, -0.05f},
                    RowsCase{"NothingBelowTheMuf", 30, 2, 0, 0},
                    RowsCase{"WideNumbers", 5, 100, 0, 1234567.0f},
                    RowsCase{"LinesPastColumn80", 5, 100, 0, 3e35f},
                    RowsCase{"LinesPastColumn80NoneFeasible", -40, 13, 0, -3e35f}),
    [](const testing::TestParamInfo<RowsCase>& param) { return param.param.name; });

}  // namespace
}  // namespace skyhop
