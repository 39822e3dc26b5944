#include <gtest/gtest.h>

#include "lookup/CallAreas.h"

namespace skyhop::test {
namespace {

TEST(CallAreas, AreaDigitIsTheLastDigitBeforeTheSuffix) {
    struct Case {
        const char* call;
        std::size_t position;
    };
    const Case cases[] = {{"W6ABC", 1}, {"7K1ABC", 2}, {"2E0ABC", 2},
                          {"VE3", 2},   {"W6", 1},     {"G", std::string::npos},
                          {"JA1AB2", 2}};
    for (const Case& c : cases) EXPECT_EQ(areaDigitPosition(c.call), c.position) << c.call;
}

TEST(CallAreas, TheMostSpecificKeyWins) {
    const CallAreaRead read = parseCallAreas(
        "LU|#A #B|-34.6|-58.4|Capital|s\n"
        "LU|#GA-GO|-26.4|-60.8|Chaco|s\n"
        "LU|#GP-GZ|-24.9|-60.2|Formosa|s\n"
        "LU|1|0|0|Digit one|s\n"
        "VE|1|45|-63|Nova Scotia|s|-4\n"
        "VE|VY1|63.5|-135.5|Yukon|s\r\n");
    ASSERT_EQ(read.error, "");
    struct Case {
        const char* entity;
        const char* call;
        const char* region;  // empty: none
    };
    const Case cases[] = {
        {"LU", "LU1AB", "Capital"},     {"LU", "LU4GA", "Chaco"},     {"LU", "LU4GO", "Chaco"},
        {"LU", "LU4GP", "Formosa"},     {"LU", "LU1ZZ", "Digit one"}, {"LU", "LU4", ""},
        {"VE", "VE1AA", "Nova Scotia"}, {"VE", "VY1AA", "Yukon"},     {"K", "VE1AA", ""},
    };
    for (const Case& c : cases) {
        const CallArea* area = findCallArea(read.table, c.entity, c.call);
        EXPECT_EQ(area ? area->region : "", c.region) << c.entity << " " << c.call;
    }
    EXPECT_EQ(read.table.areas[4].utcOffsetHours, -4.0f);  // a seventh field: the area's time
    EXPECT_FALSE(read.table.areas[5].utcOffsetHours);
}

TEST(CallAreas, RefusesBrokenLines) {
    const char* const broken[] = {"K|6|37|-119|California\n",      "K|6|95|-119|California|s\n",
                                  "K|6|37|-119|California|s|15\n", "K|6|37|-119|California|s|x\n",
                                  "K|x|37|-119|California|s\n",    "K|#G-HH|37|-119|California|s\n",
                                  "|6|37|-119|California|s\n"};
    for (const char* text : broken) {
        const CallAreaRead read = parseCallAreas(std::string("# head\n") + text);
        EXPECT_EQ(read.error.rfind("line 2: ", 0), 0u) << text << read.error;
        EXPECT_TRUE(read.table.areas.empty());
    }
}

}  // namespace
}  // namespace skyhop::test
