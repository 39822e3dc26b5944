#include "mapdraw/MapAreas.h"

#include <array>

#include "geo/Angles.h"
#include "surface/ColourRoles.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

// Filled in this order; 32 seas and oceans, four North-American land areas.
constexpr std::array<AreaSeed, 36> kSeeds = {{
    {6, 0, colour::kSea},       // Gulf of Guinea
    {45, -5, colour::kSea},     // western Indian Ocean
    {60, 0, colour::kSea},      // Indian Ocean
    {75, 0, colour::kSea},      // Indian Ocean
    {90, 0, colour::kSea},      // Indian Ocean
    {105, -15, colour::kSea},   // Indian Ocean south of Java
    {120, -15, colour::kSea},   // sea north-west of Australia
    {135, 15, colour::kSea},    // Philippine Sea
    {150, 0, colour::kSea},     // western Pacific
    {180, 88, colour::kSea},    // Arctic Ocean
    {90, 88, colour::kSea},     // Arctic Ocean
    {0, 88, colour::kSea},      // Arctic Ocean
    {-90, 88, colour::kSea},    // Arctic Ocean
    {-180, 88, colour::kSea},   // Arctic Ocean
    {165, 0, colour::kSea},     // Pacific
    {180, 0, colour::kSea},     // Pacific
    {-165, 0, colour::kSea},    // Pacific
    {-150, 0, colour::kSea},    // Pacific
    {-135, 0, colour::kSea},    // Pacific
    {-120, 0, colour::kSea},    // Pacific
    {-105, 0, colour::kSea},    // Pacific
    {-90, 0, colour::kSea},     // eastern Pacific
    {-45, 5, colour::kSea},     // Atlantic off north-eastern South America
    {-30, 0, colour::kSea},     // equatorial Atlantic
    {-15, 0, colour::kSea},     // equatorial Atlantic
    {58, -5, colour::kSea},     // Indian Ocean
    {-124, 34, colour::kSea},   // Pacific off California
    {-70, 32, colour::kSea},    // western North Atlantic
    {5, 40, colour::kSea},      // western Mediterranean
    {-95, 45, colour::kLand},   // inland North America
    {-120, 42, colour::kLand},  // inland North America
    {-76, 42, colour::kLand},   // inland North America
    {-150, 65, colour::kLand},  // inland Alaska
    {51.5f, 43, colour::kSea},  // Caspian Sea
    {-90, 60, colour::kSea},    // Hudson Bay
    {-90, 23, colour::kSea},    // Gulf of Mexico
}};

}  // namespace

std::span<const AreaSeed> mapAreaSeeds() {
    return kSeeds;
}

void paintMapAreas(Surface& surface, float homeLongitude) {
    for (const AreaSeed& seed : kSeeds) {
        surface.floodFill(relativeLon(seed.lonDeg, homeLongitude), seed.latDeg, seed.colour,
                          colour::kOutline);
    }
}

void drawGrid(Surface& surface) {
    for (float lat = -90.0f; lat <= 90.0f; lat += 30.0f) {
        surface.drawLine(-180.0f, lat, 180.0f, lat, colour::kGrid);
    }
    for (float x = -180.0f; x <= 180.0f; x += 60.0f) {
        surface.drawLine(x, -90.0f, x, 90.0f, colour::kGrid);
    }
}

}  // namespace skyhop
