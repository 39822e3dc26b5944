#include <gtest/gtest.h>

#include "LookupFixtures.h"
#include "lookup/Target.h"

namespace skyhop::test {
namespace {

struct TargetCase {
    const char* text;
    TargetAs as;
    TargetKind kind;
    const char* label;
    float lat, lon;
};

TEST(Target, TriesPositionLocatorCallAndCountryInTurn) {
    const TargetCase cases[] = {
        {"35.7N 139.7E", TargetAs::Any, TargetKind::Position, "35.7N 139.7E", 35.7f, 139.7f},
        {"51.5,0", TargetAs::Any, TargetKind::Position, "51.5,0", 51.5f, 0.0f},
        {"FN20", TargetAs::Any, TargetKind::Locator, "Locator FN20", 40.5f, -75.0f},
        {"jo22", TargetAs::Any, TargetKind::Locator, "Locator JO22", 52.5f, 5.0f},
        {"JA", TargetAs::Any, TargetKind::Locator, "Locator JA", -85.0f, 10.0f},
        {"JA", TargetAs::Call, TargetKind::Prefix, "Japan", 36.4f, 138.38f},
        {"JA1ABC", TargetAs::Any, TargetKind::Call, "Japan, Kanto", 36.0f, 139.5f},
        {"W6", TargetAs::Any, TargetKind::Prefix, "United States, California", 37.2f, -119.4f},
        {"VE2EM/M", TargetAs::Any, TargetKind::Call, "Canada", 44.35f, -78.75f},
        {"Japan", TargetAs::Any, TargetKind::Country, "Japan", 36.4f, 138.38f},
        {"jan", TargetAs::Any, TargetKind::Country, "Jan Mayen", 71.05f, -8.28f},
        {" eng ", TargetAs::Any, TargetKind::Country, "England", 52.77f, -1.47f},
        {"G", TargetAs::Any, TargetKind::Prefix, "England", 52.77f, -1.47f},
        {"Gxyz", TargetAs::Any, TargetKind::Prefix, "England", 52.77f, -1.47f},
        {"jap", TargetAs::Country, TargetKind::Country, "Japan", 36.4f, 138.38f},
        {"FN20xr", TargetAs::Locator, TargetKind::Locator, "Locator FN20xr", 40.729167f,
         -74.041667f},
    };
    for (const TargetCase& c : cases) {
        const Target t = resolveTarget(c.text, c.as, &miniLookupData());
        ASSERT_EQ(t.error, "") << c.text;
        EXPECT_EQ(t.kind, c.kind) << c.text;
        EXPECT_EQ(t.label, c.label) << c.text;
        EXPECT_NEAR(t.position.lat, c.lat, 1e-4f) << c.text;
        EXPECT_NEAR(t.position.lon, c.lon, 1e-4f) << c.text;
        EXPECT_EQ(t.entity.has_value(), c.kind == TargetKind::Call ||
                                            c.kind == TargetKind::Prefix ||
                                            c.kind == TargetKind::Country)
            << c.text;
    }
}

TEST(Target, SaysWhyATextNamesNoPlace) {
    struct Case {
        const char* text;
        TargetAs as;
        const char* error;
    };
    const Case cases[] = {
        {"", TargetAs::Any, "no DX given"},
        {"95N 10E", TargetAs::Any, "\"95N 10E\": latitude beyond 90 degrees"},
        {"G4ABC/MM", TargetAs::Any, "G4ABC/MM: maritime mobile (/MM), no land entity"},
        {"Quux", TargetAs::Any, "no country-file prefix matches QUUX"},
        {"JA1ABC", TargetAs::Locator,
         "\"JA1ABC\" is not a locator of 2, 4, 6 or 8 characters (FN, FN20, FN20xr, FN20xr45)"},
        {"W6", TargetAs::Country, "no country of the country file begins with \"W6\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveTarget(c.text, c.as, &miniLookupData()).error, c.error) << c.text;
    EXPECT_EQ(resolveTarget("JA1ABC", TargetAs::Any, nullptr).error,
              "no country file (cty.dat) to look up \"JA1ABC\" in");
    EXPECT_EQ(resolveTarget("FN20", TargetAs::Any, nullptr).kind, TargetKind::Locator);
}

TEST(Target, AsNamesAreTheOptionValues) {
    EXPECT_EQ(parseTargetAs("call"), TargetAs::Call);
    EXPECT_EQ(parseTargetAs("locator"), TargetAs::Locator);
    EXPECT_EQ(parseTargetAs("country"), TargetAs::Country);
    EXPECT_FALSE(parseTargetAs("Call"));
}

}  // namespace
}  // namespace skyhop::test
