#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Constants.h"
#include "data/MapFrame.h"
#include "geo/TerminatorCurve.h"
#include "mapdraw/Terminator.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

SunPosition sunAt(float declinationDeg, float subsolarLonDeg) {
    return {declinationDeg / DegreesPerRadian, 12, subsolarLonDeg / DegreesPerRadian};
}

std::size_t splits(const TerminatorCurve& curve) {
    return curve.pieces.size() - 1;
}

struct SplitCase {
    const char* name;
    float declinationDeg;
    float subsolarLonDeg;
    float homeLon;
    std::size_t splits;
    float firstSplitLat;  // NAN: not checked
};

class TerminatorSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TerminatorSplitTest, SplitsWhereTheCurveCrossesTheMapEdge) {
    const SplitCase& c = GetParam();
    const TerminatorCurve curve =
        terminatorCurve(sunAt(c.declinationDeg, c.subsolarLonDeg), c.homeLon);
    ASSERT_EQ(splits(curve), c.splits);
    if (!std::isnan(c.firstSplitLat)) {
        EXPECT_NEAR(curve.pieces[1].y[0], c.firstSplitLat, 0.05f);
    }
    std::size_t points = 0;
    for (std::size_t p = 0; p < curve.pieces.size(); ++p) {
        const TerminatorPiece& piece = curve.pieces[p];
        points += piece.x.size();
        // A piece after a split starts beyond one edge; one before a split ends beyond the other,
        // both at the latitude of the point that crossed.
        if (std::fabs(c.declinationDeg) < 1) continue;  // near-pole jumps split anywhere
        if (p > 0) {
            EXPECT_EQ(std::fabs(piece.x[0]), 185.0f);
            EXPECT_EQ(piece.x[0], -curve.pieces[p - 1].x.back());
            EXPECT_EQ(piece.y[0], curve.pieces[p - 1].y.back());
            EXPECT_EQ(piece.y[1], piece.y[0]);
        }
        for (std::size_t i = 1; i < piece.x.size(); ++i) {
            EXPECT_LE(std::fabs(piece.x[i] - piece.x[i - 1]), 60.0f) << p << ":" << i;
        }
    }
    EXPECT_EQ(points, 363 + 2 * splits(curve));  // each split adds an end and a start point
}

INSTANTIATE_TEST_SUITE_P(
    Suns, TerminatorSplitTest,
    ::testing::Values(SplitCase{"NorthernSummer", 23.4f, -60, 0, 1, 49.54f},
                      SplitCase{"SouthernSummer", -23.4f, 100, 40, 1, NAN},
                      SplitCase{"OneDegree", 1, 30, 0, 1, NAN},
                      // The crossing falls in the first three degrees: the overlap crosses again.
                      SplitCase{"CrossingInTheOverlap", 23.4f, 5, 0, 2, 66.52f},
                      // Near zero declination the curve also jumps near both poles.
                      SplitCase{"EquinoxExact", 0, 30, 0, 2, NAN},
                      SplitCase{"EquinoxNear", 0.01f, 30, 0, 4, NAN}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(TerminatorSeed, MirroredSubsolarPointClampedOffTheFrame) {
    // 1 January 00:00 at longitude 0: the sun at 181.2°, the seed at −178.8 clamped to −178.
    const TerminatorCurve jan = terminatorCurve(sunPosition(0, 1, 0, 0), 0);
    EXPECT_EQ(jan.seedX, -178.0f);
    EXPECT_NEAR(jan.seedLat, 0.4017f * DegreesPerRadian, 0.05f);
    // Over the year and the day the seed stays off the frame.
    for (int month = 0; month < 12; ++month) {
        for (float hours = 0; hours < 24; hours += 0.25f) {
            const TerminatorCurve c = terminatorCurve(sunPosition(month, 15, hours, -75), -75);
            ASSERT_LE(std::fabs(c.seedX), 178.0f) << month << " " << hours;
            ASSERT_LE(std::fabs(c.seedLat), 23.5f) << month << " " << hours;
        }
    }
    const TerminatorCurve june = terminatorCurve(sunAt(23.4f, -60), 15);
    EXPECT_NEAR(june.seedX, -75.0f, 1e-3f);
    EXPECT_NEAR(june.seedLat, -23.4f, 1e-3f);
}

// ---- drawing

class DrawTerminatorTest : public ::testing::Test {
protected:
    DrawTerminatorTest() : surface(platform) {
        surface.setGraphicsMode();
        setUpMapFrame(surface, frame);
        surface.clearViewport();
    }
    std::string row(int r) const {
        std::string text;
        for (int c = 1; c <= kTextColumns; ++c) text += surface.screen().cell(r, c).ch;
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    QueuePlatform platform;
    Surface surface{platform};
    MapFrame frame;
};

TEST_F(DrawTerminatorTest, FillsTheDaySideInsideTheFrame) {
    // 21 June, 12:00, 75° W: the North Pole is in daylight, the South Pole in the night.
    const DerivedDateTime d = drawTerminator(surface, frame, {"06-21", "12:00"}, -75, 100);
    EXPECT_EQ(d.monthIndex, 5);
    EXPECT_EQ(d.day, 21);
    EXPECT_EQ(d.hours, 12);
    EXPECT_EQ(surface.readPixel(0, 85), 4);
    EXPECT_EQ(surface.readPixel(150, 80), 4);
    EXPECT_EQ(surface.readPixel(15, 0), 4);  // under the sun (x = −60 + 75)
    EXPECT_EQ(surface.readPixel(0, -85), 0);
    EXPECT_EQ(surface.readPixel(-165, 0), 0);
    EXPECT_EQ(surface.readPixel(179.5f, 0), 7);  // the frame
    EXPECT_EQ(surface.readPixel(-179.5f, -89.5f), 7);
    // Outside the frame, beyond the terminator's ends at ±185, nothing is filled.
    EXPECT_EQ(surface.readPixel(180, 80), 0);
    // The terminator spans every column inside the frame.
    int columnsCrossed = 0;
    for (int col = 202; col <= 598; ++col) {
        bool crossed = false;
        for (int row = 52; row <= 329; ++row) crossed |= surface.screen().pixel(col, row) == 7;
        columnsCrossed += crossed;
    }
    EXPECT_EQ(columnsCrossed, 397);
}

TEST_F(DrawTerminatorTest, CrossingInTheOverlapFillsTheSameDaySide) {
    // 21 June 12:40 at longitude 0 puts the sun at 5° E: two splits, one day side.
    ASSERT_EQ(splits(terminatorCurve(sunPosition(5, 21, 12 + 40 / 60.0f, 0), 0)), 2u);
    drawTerminator(surface, frame, {"06-21", "12:40"}, 0, 0);
    EXPECT_EQ(surface.readPixel(0, 85), 4);
    EXPECT_EQ(surface.readPixel(170, 85), 4);
    EXPECT_EQ(surface.readPixel(-170, 85), 4);
    EXPECT_EQ(surface.readPixel(5, 0), 4);
    EXPECT_EQ(surface.readPixel(0, -85), 0);
    EXPECT_EQ(surface.readPixel(175, 0), 0);
}

struct StatusCase {
    const char* date;
    const char* time;
    float sunspot;
    const char* line;  // from column 26
};

class StatusLineTest : public DrawTerminatorTest,
                       public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLineTest, BlanksRowThreeAndPrintsAtColumn26) {
    const StatusCase& c = GetParam();
    surface.moveCursor(3, 1);
    surface.print(std::string(80, 'x'));
    surface.setColour(5);
    drawTerminator(surface, frame, {c.date, c.time}, 0, c.sunspot);
    std::string expected = std::string(25, ' ') + c.line;
    expected.resize(79, ' ');
    EXPECT_EQ(row(3), expected + 'x');  // 79 blanks, then the line over them
    EXPECT_EQ(surface.screen().cell(3, 1).fg, 14);
    EXPECT_EQ(surface.screen().cell(3, 26).fg, 14);
    EXPECT_EQ(surface.foreground(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StatusLineTest,
    ::testing::Values(
        StatusCase{"06-21", "12:00", 120.4f, "21 Jun  12:00 Local .. Sunspot Number =  120"},
        StatusCase{"12-31-2026", "10:59:30", 7, "31 Dec  10:59 Local .. Sunspot Number =    7"},
        StatusCase{"6-21", "7:35", 0, "01 Jun  07:05 Local .. Sunspot Number =    0"},
        StatusCase{"01-05", "1:30", 85.5f, "05 Jan  01:00 Local .. Sunspot Number =   86"},
        StatusCase{"13-05", "00:00", 12345, "05 ???  00:00 Local .. Sunspot Number = %12345"},
        StatusCase{"00-05", "23:59", 50, "05 ???  23:59 Local .. Sunspot Number =   50"}));

}  // namespace
}  // namespace skyhop
