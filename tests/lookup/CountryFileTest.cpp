#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LookupFixtures.h"
#include "lookup/CallAreas.h"
#include "lookup/CountryFile.h"
#include "lookup/LookupData.h"
#include "support/ScratchDirectory.h"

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

// What is not a regular file is refused without being read: a link to /dev/zero would
// otherwise grow the reader without bound.
TEST(CountryFile, NotARegularFileIsRefusedUnread) {
    const ScratchDirectory dir;
    std::filesystem::create_symlink("/dev/zero", dir / "cty.dat");
    LookupData data;
    EXPECT_EQ(loadLookupData(dir.path(), data), "cty.dat: Not a regular file");
    std::filesystem::remove(dir / "cty.dat");
    dir.copyShippedStation({"cty.dat"});
    std::filesystem::create_directory(dir / "callareas.txt");
    EXPECT_EQ(loadLookupData(dir.path(), data), "callareas.txt: Not a regular file");
}

// The shipped country and call-area files with the line ends of other systems and a byte-order
// mark in front read to the same tables.
TEST(CountryFile, ForeignLineEndsAndByteOrderMarkReadTheSame) {
    const auto bytes = [](const char* name) {
        std::ifstream in(std::filesystem::path(SKYHOP_STATION) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The text with every line end as lineEnd, behind a byte-order mark when asked.
    const auto foreign = [](const std::string& text, const char* lineEnd, bool mark) {
        std::string out = mark ? "\xEF\xBB\xBF" : "";
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += lineEnd;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    const std::string countries = bytes(kCountryFileName), areas = bytes(kCallAreasFileName);
    const CountryFileRead own = parseCountryFile(countries);
    const CallAreaRead ownAreas = parseCallAreas(areas);
    ASSERT_EQ(own.error, "");
    ASSERT_EQ(ownAreas.error, "");
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        for (const bool mark : {false, true}) {
            SCOPED_TRACE(std::string(mark ? "mark, " : "") + (lineEnd[0] == '\n' ? "LF"
                                                              : lineEnd[1]       ? "CR LF"
                                                                                 : "CR"));
            const CountryFileRead read = parseCountryFile(foreign(countries, lineEnd, mark));
            ASSERT_EQ(read.error, "");
            ASSERT_EQ(read.file.entities.size(), own.file.entities.size());
            EXPECT_EQ(read.file.entities.front().name, own.file.entities.front().name);
            EXPECT_EQ(read.file.entities.back().name, own.file.entities.back().name);
            EXPECT_EQ(read.file.prefixes.size(), own.file.prefixes.size());
            EXPECT_EQ(read.file.exactCalls.size(), own.file.exactCalls.size());
            const CallAreaRead table = parseCallAreas(foreign(areas, lineEnd, mark));
            ASSERT_EQ(table.error, "");
            ASSERT_EQ(table.table.areas.size(), ownAreas.table.areas.size());
            EXPECT_EQ(table.table.areas.front().entityPrefix,
                      ownAreas.table.areas.front().entityPrefix);
        }
    }
}

}  // namespace
}  // namespace skyhop::test
