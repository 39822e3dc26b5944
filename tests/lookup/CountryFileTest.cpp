#include <gtest/gtest.h>

#include "LookupFixtures.h"
#include "lookup/CountryFile.h"
#include "lookup/LookupData.h"

namespace skyhop::test {
namespace {

TEST(CountryFile, ReadsEntitiesWithTheirSignsTurnedToEastAndUtcPlus) {
    const CountryFile& file = miniLookupData().countries;
    ASSERT_EQ(file.entities.size(), 8u);
    const CountryEntity& usa = file.entities[0];
    EXPECT_EQ(usa.name, "United States");
    EXPECT_EQ(usa.primaryPrefix, "K");
    EXPECT_EQ(usa.cqZone, 5);
    EXPECT_EQ(usa.ituZone, 8);
    EXPECT_EQ(usa.continent, "NA");
    EXPECT_FLOAT_EQ(usa.latitude, 37.60f);
    EXPECT_FLOAT_EQ(usa.longitude, -91.87f);
    EXPECT_FLOAT_EQ(usa.utcOffsetHours, -5.0f);
    EXPECT_FLOAT_EQ(file.entities[2].longitude, 138.38f);
    EXPECT_FLOAT_EQ(file.entities[2].utcOffsetHours, 9.0f);
    EXPECT_TRUE(file.entities[5].waeOnly);
    EXPECT_EQ(file.entities[5].primaryPrefix, "IT9");
}

TEST(CountryFile, ReadsPrefixesExactCallsAndEveryOverride) {
    const CountryFile& file = miniLookupData().countries;
    EXPECT_EQ(file.prefixes.at("IW9").entity, 5);  // the list goes on over lines
    EXPECT_EQ(file.exactCalls.at("N2NL/MM").entity, 0);
    EXPECT_EQ(file.exactCalls.at("N2NL/MM").cqZone, 7);
    EXPECT_FALSE(file.prefixes.count("=VE3XYZ/W4"));
    const CountryPrefix& w6 = file.prefixes.at("W6");
    EXPECT_EQ(w6.cqZone, 3);
    EXPECT_EQ(w6.ituZone, 6);
    EXPECT_FALSE(w6.continent.has_value());
    const CountryPrefix& kl7 = file.prefixes.at("KL7");
    EXPECT_FLOAT_EQ(*kl7.latitude, 61.0f);
    EXPECT_FLOAT_EQ(*kl7.longitude, -150.0f);
    EXPECT_FLOAT_EQ(*kl7.utcOffsetHours, -9.0f);
    EXPECT_EQ(file.prefixes.at("2E").continent, "EU");
}

TEST(CountryFile, RefusesBrokenTextsWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"Nowhere: 1: 2: EU: 1.0: 2.0: 0.0:\n  X;\n", "line 1: an entity line needs eight"},
        {"Nowhere: A: 2: EU: 1.0: 2.0: 0.0: X:\n  X;\n", "line 1: bad entity line"},
        {"Nowhere: 1: 2: EU: 1.0: 2.0: 0.0: X:\n  X,\n  Y\n",
         "line 4: the prefix list of Nowhere has no ';'"},
        {"Nowhere: 1: 2: EU: 1.0: 2.0: 0.0: X:\n  X,,Y;\n", "line 2: empty prefix"},
        {"Nowhere: 1: 2: EU: 1.0: 2.0: 0.0: X:\n\n  X(4;\n", "line 3: bad override"},
        {"Nowhere: 1: 2: EU: 1.0: 2.0: 0.0: X:\n  X<1.0>;\n", "line 2: bad override value"},
    };
    for (const Case& c : cases) {
        const CountryFileRead read = parseCountryFile(c.text);
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << c.text << " gave " << read.error;
        EXPECT_TRUE(read.file.entities.empty());
    }
}

TEST(CountryFile, TheShippedFileReadsWhole) {
    LookupData data;
    ASSERT_EQ(loadLookupData(SKYHOP_STATION, data), "");
    EXPECT_GT(data.countries.entities.size(), 340u);
    EXPECT_GT(data.countries.exactCalls.size(), 1000u);
    EXPECT_GT(data.areas.areas.size(), 80u);
    LookupData none;
    EXPECT_EQ(loadLookupData(SKYHOP_FIXTURES, none), "cty.dat: File not found");
}

}  // namespace
}  // namespace skyhop::test
