#include <gtest/gtest.h>

#include "LookupFixtures.h"
#include "lookup/CallSign.h"
#include "lookup/LookupData.h"

namespace skyhop::test {
namespace {

struct CallCase {
    const char* text;
    const char* entity;   // empty: no entity expected
    const char* matched;  // the deciding prefix or exact call; or the start of the error
    const char* area;     // the call area's region, empty for none
};

const CallCase kCalls[] = {
    // exact calls first, also with the ignored suffix dropped
    {"N2NL/MM", "", "N2NL/MM: maritime mobile (/MM), no land entity", ""},
    {"ve2em/m", "Canada", "VE2EM/M", ""},
    {"VE3XYZ/W4/P", "United States", "VE3XYZ/W4", ""},
    // longest prefix
    {"W6ABC", "United States", "W6", "California"},
    {"W1AW", "United States", "W", ""},
    {"KL7XX", "United States", "KL7", ""},  // the prefix's own position wins over areas
    {"KH6ABC", "Hawaii", "KH6", ""},
    {"7K1ABC", "Japan", "7K", "Kanto"},
    {"IW9ABC", "Sicily", "IW9", ""},
    {"VO1AA", "Canada", "VO1", "Newfoundland"},
    // PREFIX/CALL and CALL/PREFIX: the shorter part that is a prefix decides
    {"KH6/W1AW", "Hawaii", "KH6", ""},
    {"W1AW/KH6", "Hawaii", "KH6", ""},
    {"VP2E/G3ABC", "Anguilla", "VP2E", ""},
    {"JA1ABC/W6", "United States", "W6", "California"},
    {"G3ABC/XYZ9", "England", "G", ""},  // XYZ9 is no prefix: the call decides
    // CALL/digit moves the call area
    {"W1AW/6", "United States", "W6", "California"},
    {"VE1ABC/3", "Canada", "VE3", "Ontario"},
    // suffixes that name no place
    {"W6ABC/P", "United States", "W6", "California"},
    {"W6ABC/QRP", "United States", "W6", "California"},
    {"G4ABC/M", "England", "G", ""},
    {"G4ABC/A", "England", "G", ""},
    // maritime and aeronautical mobile
    {"G4ABC/MM", "", "G4ABC/MM: maritime mobile (/MM), no land entity", ""},
    {"W6ABC/AM", "", "W6ABC/AM: aeronautical mobile (/AM), no land entity", ""},
    // nothing to find
    {"QQ1ABC", "", "no country-file prefix matches QQ1ABC", ""},
    {"W6-ABC", "", "\"W6-ABC\" is not a call sign", ""},
    {"W6ABC/", "", "\"W6ABC/\" is not a call sign", ""},
};

TEST(CallSign, ResolvesByTheLoggersRules) {
    const LookupData& data = miniLookupData();
    for (const CallCase& c : kCalls) {
        const CallSignMatch m = resolveCallSign(data.countries, data.areas, c.text);
        if (*c.entity == '\0') {
            EXPECT_EQ(m.entity, nullptr) << c.text;
            EXPECT_EQ(m.error, c.matched) << c.text;
            continue;
        }
        ASSERT_NE(m.entity, nullptr) << c.text << ": " << m.error;
        EXPECT_EQ(m.entity->name, c.entity) << c.text;
        EXPECT_EQ(m.matched, c.matched) << c.text;
        EXPECT_EQ(m.area ? m.area->region : "", c.area) << c.text;
    }
}

TEST(CallSign, TakesThePrefixOverridesAndTheAreaPosition) {
    const LookupData& data = miniLookupData();
    const CallSignMatch w6 = resolveCallSign(data.countries, data.areas, "W6ABC");
    EXPECT_EQ(w6.cqZone, 3);
    EXPECT_EQ(w6.ituZone, 6);
    EXPECT_FLOAT_EQ(w6.latitude, 37.2f);
    EXPECT_FLOAT_EQ(w6.longitude, -119.4f);
    EXPECT_FLOAT_EQ(w6.utcOffsetHours, -8.0f);  // the area's time, not the entity's
    EXPECT_TRUE(w6.offsetFromCallArea);
    const CallSignMatch kl7 = resolveCallSign(data.countries, data.areas, "KL7XX");
    EXPECT_FLOAT_EQ(kl7.latitude, 61.0f);
    EXPECT_FLOAT_EQ(kl7.utcOffsetHours, -9.0f);
    EXPECT_EQ(kl7.cqZone, 5);
    const CallSignMatch moved = resolveCallSign(data.countries, data.areas, "W6ABC/4");
    EXPECT_EQ(moved.call, "W4ABC");
    EXPECT_EQ(moved.area->region, "Southeast");
    EXPECT_EQ(resolveCallSign(data.countries, data.areas, "2E0ABC").continent, "EU");
}

TEST(CallSign, TheShippedFilesPlaceTheWellKnownAreas) {
    LookupData data;
    ASSERT_EQ(loadLookupData(SKYHOP_STATION, data), "");
    struct Case {
        const char* call;
        const char* entity;
        const char* region;
        float utcOffsetHours;  // standard time; the area's where the entity spans time zones
    };
    const Case cases[] = {
        {"JA1ABC", "Japan", "Kanto", 9},
        {"W1AW", "United States of America", "New England (ME NH VT MA RI CT)", -5},
        {"W6ABC", "United States of America", "California", -8},
        {"VK6ABC", "Australia", "Western Australia", 8},
        {"VK5XX", "Australia", "South Australia", 9.5f},
        {"VE7XX", "Canada", "British Columbia", -8},
        {"VO1AA", "Canada", "Newfoundland", -3.5f},
        {"UA9ABC", "Asiatic Russia", "Urals and West Siberia", 5},
        {"UA9ABC/3", "European Russia", "Central Russia", 3},
        {"PY2XX", "Brazil", "Sao Paulo, Goias, Distrito Federal, Tocantins", -3},
        {"LU1HX", "Argentina", "Cordoba", -3},
        {"LU5GPA", "Argentina", "Formosa", -3},
        {"BY1PK", "China", "Beijing", 8},
        {"G3ABC", "England", "", 0},
    };
    for (const Case& c : cases) {
        const CallSignMatch m = resolveCallSign(data.countries, data.areas, c.call);
        ASSERT_NE(m.entity, nullptr) << c.call << ": " << m.error;
        EXPECT_EQ(m.entity->name, c.entity) << c.call;
        EXPECT_EQ(m.area ? m.area->region : "", c.region) << c.call;
        EXPECT_FLOAT_EQ(m.utcOffsetHours, c.utcOffsetHours) << c.call;
    }
}

}  // namespace
}  // namespace skyhop::test
