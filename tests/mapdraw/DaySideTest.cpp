#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/Constants.h"
#include "data/MapFrame.h"
#include "geo/SunPosition.h"
#include "geo/TerminatorCurve.h"
#include "mapdraw/Terminator.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop {
namespace {

struct DaySideCase {
    const char* name;
    const char* date;
    const char* time;
    float homeLon;
    enum Rest {
        None,        // the fill from the seed alone reaches the whole day side
        AcrossEdge,  // the map edge cuts the day side in two
        Sliver,      // the curve's pieces cut off a sliver where the sun is just up
    } rest;
};

std::ostream& operator<<(std::ostream& out, const DaySideCase& c) {
    return out << c.name;
}

class DaySide : public ::testing::TestWithParam<DaySideCase> {
protected:
    DaySide() {
        for (Surface* s : {&surface, &seedOnly}) {
            s->setGraphicsMode();
            setUpMapFrame(*s, frame);
            s->clearViewport();
        }
    }
    SunPosition sun() const {
        const DerivedDateTime d = deriveDateTime({GetParam().date, GetParam().time});
        return sunPosition(d.monthIndex, d.day, d.hours, GetParam().homeLon);
    }
    // The drawing with the daylight fill from the seed alone.
    void drawSeedFillOnly() {
        const TerminatorCurve curve = terminatorCurve(sun(), GetParam().homeLon);
        for (const TerminatorPiece& piece : curve.pieces) {
            drawPolyline(seedOnly, 7, piece.x, piece.y, static_cast<int>(piece.x.size()), frame.x,
                         frame.y);
        }
        seedOnly.drawBox(-179.5f, -89.5f, 179.5f, 89.5f, 7);
        seedOnly.floodFill(curve.seedX, curve.seedLat, 4, 7);
    }
    QueuePlatform platform;
    Surface surface{platform};
    Surface seedOnly{platform};
    MapFrame frame;
};

// Wherever the sun stands more than 3° above the horizon the map is daylit, and more than 3°
// below it is not (away from the poles, where the curve's edge pieces run).
TEST_P(DaySide, EveryPartOfTheDaySideIsDaylit) {
    drawTerminator(surface, frame, {GetParam().date, GetParam().time}, GetParam().homeLon, 0);
    const SunPosition s = sun();
    const float margin = std::sin(3.0f / DegreesPerRadian);
    int wrong = 0;
    for (float y = -80; y <= 80; y += 1) {
        for (float x = -178; x <= 178; x += 1) {  // the frame is at ±179.5
            const float lat = y / DegreesPerRadian;
            const float lon = (x + GetParam().homeLon) / DegreesPerRadian;
            const float altitude =
                std::sin(lat) * std::sin(s.declination) +
                std::cos(lat) * std::cos(s.declination) * std::cos(lon - s.subsolarLon);
            if (std::fabs(altitude) < margin) continue;
            const int expected = altitude > 0 ? 4 : 0;
            if (surface.readPixel(x, y) != expected) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Where the fill from the seed reaches the whole day side the pixels are those it gives; where it
// does not, the drawing has more daylight than it, and a sliver is lit only where the sun is up.
TEST_P(DaySide, SeedFillAloneDiffersOnlyWhereTheDaySideIsCut) {
    drawTerminator(surface, frame, {GetParam().date, GetParam().time}, GetParam().homeLon, 0);
    drawSeedFillOnly();
    const SunPosition s = sun();
    int moreDaylight = 0, otherwise = 0, sunDown = 0;
    for (int y = 49; y <= 332; ++y) {
        for (int x = 200; x <= 600; ++x) {
            const int got = surface.screen().pixel(x, y);
            const int old = seedOnly.screen().pixel(x, y);
            if (got == old) continue;
            (got == 4 && old == 0 ? moreDaylight : otherwise) += 1;
            // The pixel's place: 0.9° a column from −180 at column 200, 180/283° a row down
            // from 90 at row 49.
            const float lat =
                (90.0f - static_cast<float>(y - 49) * 180.0f / 283.0f) / DegreesPerRadian;
            const float lon = (static_cast<float>(x - 200) * 0.9f - 180.0f + GetParam().homeLon) /
                              DegreesPerRadian;
            sunDown +=
                std::sin(lat) * std::sin(s.declination) +
                    std::cos(lat) * std::cos(s.declination) * std::cos(lon - s.subsolarLon) <=
                0;
        }
    }
    EXPECT_EQ(otherwise, 0);
    switch (GetParam().rest) {
        case DaySideCase::None:
            EXPECT_EQ(moreDaylight, 0);
            break;
        case DaySideCase::AcrossEdge:
            EXPECT_GT(moreDaylight, 1000);
            break;
        case DaySideCase::Sliver:
            EXPECT_GT(moreDaylight, 0);
            EXPECT_LT(moreDaylight, 200);
            EXPECT_EQ(sunDown, 0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DaySide,
    ::testing::Values(
        // The equinox at midnight, 75° W: the day side lies across the map edge, from East
        // Africa to India on the right and the western Pacific on the left.
        DaySideCase{"EquinoxMidnightAt75W", "09-22", "00:00", -75, DaySideCase::AcrossEdge},
        DaySideCase{"EquinoxNoonAt100E", "09-22", "12:00", 100, DaySideCase::None},
        DaySideCase{"MarchMidnightAt0", "03-21", "00:00", 0, DaySideCase::AcrossEdge},
        DaySideCase{"MarchDawnAt0", "03-21", "06:00", 0, DaySideCase::Sliver},  // meets an edge
        DaySideCase{"JuneNoonAt75W", "06-21", "12:00", -75, DaySideCase::None},
        DaySideCase{"DecemberNoonAt75W", "12-21", "12:00", -75, DaySideCase::None},
        DaySideCase{"NewYearMidnightAt0", "01-01", "00:00", 0, DaySideCase::None},
        DaySideCase{"AprilEveningAt140E", "04-15", "18:30", 140, DaySideCase::None}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(DaySideAt75W, EastAfricaToIndiaInDaylightAtEquinoxMidnight) {
    QueuePlatform platform;
    Surface surface(platform);
    surface.setGraphicsMode();
    MapFrame frame;
    setUpMapFrame(surface, frame);
    surface.clearViewport();
    drawTerminator(surface, frame, {"09-22", "00:00"}, -75, 0);
    // Map x = longitude East + 75.
    for (float lonEast : {37.0f, 45.0f, 60.0f, 78.0f}) {
        EXPECT_EQ(surface.readPixel(lonEast + 75, 5), 4) << lonEast;
    }
    EXPECT_EQ(surface.readPixel(0, 0), 0);  // home is in the night
}

}  // namespace
}  // namespace skyhop
