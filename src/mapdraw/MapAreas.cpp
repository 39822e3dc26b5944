#include "mapdraw/MapAreas.h"

#include <array>

#include "geo/Angles.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr int kBorderColour = 7;
constexpr int kSeaColour = 1;
constexpr int kLandColour = 2;
constexpr int kGridColour = 6;

struct AreaSeed {
    float lonDeg;  // positive East
    float latDeg;
    int colour;
};

// Filled in this order; 32 seas and oceans, four North-American land areas.
constexpr std::array<AreaSeed, 36> kSeeds = {{
    {6, 0, kSeaColour},       // Gulf of Guinea
    {45, -5, kSeaColour},     // western Indian Ocean
    {60, 0, kSeaColour},      // Indian Ocean
    {75, 0, kSeaColour},      // Indian Ocean
    {90, 0, kSeaColour},      // Indian Ocean
    {105, -15, kSeaColour},   // Indian Ocean south of Java
    {120, -15, kSeaColour},   // sea north-west of Australia
    {135, 15, kSeaColour},    // Philippine Sea
    {150, 0, kSeaColour},     // western Pacific
    {180, 88, kSeaColour},    // Arctic Ocean
    {90, 88, kSeaColour},     // Arctic Ocean
    {0, 88, kSeaColour},      // Arctic Ocean
    {-90, 88, kSeaColour},    // Arctic Ocean
    {-180, 88, kSeaColour},   // Arctic Ocean
    {165, 0, kSeaColour},     // Pacific
    {180, 0, kSeaColour},     // Pacific
    {-165, 0, kSeaColour},    // Pacific
    {-150, 0, kSeaColour},    // Pacific
    {-135, 0, kSeaColour},    // Pacific
    {-120, 0, kSeaColour},    // Pacific
    {-105, 0, kSeaColour},    // Pacific
    {-90, 0, kSeaColour},     // eastern Pacific
    {-45, 5, kSeaColour},     // Atlantic off north-eastern South America
    {-30, 0, kSeaColour},     // equatorial Atlantic
    {-15, 0, kSeaColour},     // equatorial Atlantic
    {58, -5, kSeaColour},     // Indian Ocean
    {-124, 34, kSeaColour},   // Pacific off California
    {-70, 32, kSeaColour},    // western North Atlantic
    {5, 40, kSeaColour},      // western Mediterranean
    {-95, 45, kLandColour},   // inland North America
    {-120, 42, kLandColour},  // inland North America
    {-76, 42, kLandColour},   // inland North America
    {-150, 65, kLandColour},  // inland Alaska
    {51.5f, 43, kSeaColour},  // Caspian Sea
    {-90, 60, kSeaColour},    // Hudson Bay
    {-90, 23, kSeaColour},    // Gulf of Mexico
}};

}  // namespace

void paintMapAreas(Surface& surface, float homeLongitude) {
    for (const AreaSeed& seed : kSeeds) {
        surface.floodFill(relativeLon(seed.lonDeg, homeLongitude), seed.latDeg, seed.colour,
                          kBorderColour);
    }
}

void drawGrid(Surface& surface) {
    for (float lat = -90.0f; lat <= 90.0f; lat += 30.0f) {
        surface.drawLine(-180.0f, lat, 180.0f, lat, kGridColour);
    }
    for (float x = -180.0f; x <= 180.0f; x += 60.0f) {
        surface.drawLine(x, -90.0f, x, 90.0f, kGridColour);
    }
}

}  // namespace skyhop
