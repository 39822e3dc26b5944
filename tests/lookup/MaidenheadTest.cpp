#include <gtest/gtest.h>

#include "lookup/Maidenhead.h"

namespace skyhop::test {
namespace {

TEST(Maidenhead, CentresOfEveryLength) {
    struct Case {
        const char* locator;
        float lat, lon;
    };
    const Case cases[] = {
        {"FN", 45.0f, -70.0f},
        {"FN20", 40.5f, -75.0f},
        {"fn20XR", 40.729167f, -74.041667f},
        {"FN20xr45", 40.73125f, -74.045833f},
        {"JO22", 52.5f, 5.0f},
        {"AA00aa00", -89.997917f, -179.995833f},  // the south-west corner of the grid
        {"RR99xx99", 89.997917f, 179.995833f},    // the north-east corner
        {"QE37", -42.5f, 147.0f},
    };
    for (const Case& c : cases) {
        const std::optional<GeoPoint> centre = locatorCentre(c.locator);
        ASSERT_TRUE(centre) << c.locator;
        EXPECT_NEAR(centre->lat, c.lat, 1e-4f) << c.locator;
        EXPECT_NEAR(centre->lon, c.lon, 1e-4f) << c.locator;
    }
}

TEST(Maidenhead, RefusesWhatIsNoLocator) {
    for (const char* text : {"", "F", "FN2", "FS20", "SN20", "FN2A", "FN20y", "FN20xy", "FN20xr4",
                             "FN20xrAB", "FN20xr4567", "JA1ABC", "35.7"}) {
        EXPECT_FALSE(isLocator(text)) << text;
        EXPECT_FALSE(locatorCentre(text)) << text;
    }
}

TEST(Maidenhead, PositionsToLocatorsAtTheEdgesOfTheGrid) {
    struct Case {
        float lat, lon;
        int characters;
        const char* locator;
    };
    const Case cases[] = {
        {40.0f, -75.0f, 6, "FN20ma"},   {51.5f, 0.0f, 6, "JO01am"},
        {51.5f, -0.1f, 6, "IO91wm"},    {35.7f, 139.7f, 4, "PM95"},
        {-33.9f, 18.4f, 6, "JF96ec"},   {40.0f, -75.0f, 2, "FN"},
        {40.0f, -75.0f, 8, "FN20ma00"}, {90.0f, 180.0f, 6, "AR09ax"},
        {-90.0f, -180.0f, 6, "AA00aa"}, {89.9999f, 179.9999f, 8, "RR99xx99"},
        {0.0f, 0.0f, 4, "JJ00"},        {-0.0001f, -0.0001f, 4, "II99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(locatorOf(c.lat, c.lon, c.characters), c.locator) << c.lat << " " << c.lon;
}

TEST(Maidenhead, CentresReadBackToTheirLocator) {
    for (const char* locator : {"AA00aa00", "RR99xx99", "FN20xr45", "JO22ab", "PM95", "QE37ks19"}) {
        const GeoPoint centre = *locatorCentre(locator);
        EXPECT_EQ(locatorOf(centre.lat, centre.lon, 8).substr(0, std::string(locator).size()),
                  locator);
    }
}

}  // namespace
}  // namespace skyhop::test
