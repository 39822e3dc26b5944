#include <gtest/gtest.h>

#include "LookupFixtures.h"
#include "lookup/SolarCycle.h"

namespace skyhop::test {
namespace {

float ssnOf(const SolarTable& table, int year, int month) {
    return table.months.at(solarMonthKey(year, month)).ssn;
}

TEST(SolarCycle, ObservedSmoothedValuesWinOverPredictedInEitherOrder) {
    const SolarImport observed = importSolarCycle(lookupFixture("observed.json"), {});
    ASSERT_EQ(observed.error, "");
    EXPECT_EQ(observed.kind, SolarSource::Observed);
    EXPECT_EQ(observed.months, 3);  // 2024-09 is -1
    const SolarImport both = importSolarCycle(lookupFixture("predicted.json"), observed.table);
    ASSERT_EQ(both.error, "");
    EXPECT_EQ(both.kind, SolarSource::Predicted);
    EXPECT_FLOAT_EQ(ssnOf(both.table, 2024, 8), 156.7f);
    EXPECT_FLOAT_EQ(ssnOf(both.table, 2024, 9), 138.5f);  // no smoothed value: the predicted one
    EXPECT_FLOAT_EQ(ssnOf(both.table, 2026, 12), 78.1f);
    EXPECT_EQ(both.table.months.size(), 5u);

    const SolarImport predictedFirst = importSolarCycle(lookupFixture("predicted.json"), {});
    const SolarImport reversed =
        importSolarCycle(lookupFixture("observed.json"), predictedFirst.table);
    EXPECT_EQ(solarJsonText(reversed.table), solarJsonText(both.table));
}

TEST(SolarCycle, SolarJsonReadsBackAndRefusesOtherShapes) {
    const SolarImport both =
        importSolarCycle(lookupFixture("predicted.json"),
                         importSolarCycle(lookupFixture("observed.json"), {}).table);
    const std::string text = solarJsonText(both.table);
    EXPECT_NE(text.find("{\"month\":\"2024-08\",\"ssn\":156.7,\"from\":\"observed\"}"),
              std::string::npos)
        << text;
    const SolarRead read = parseSolarJson(text);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(solarJsonText(read.table), text);
    EXPECT_EQ(read.table.months.at(solarMonthKey(2026, 12)).source, SolarSource::Predicted);
    for (const char* broken : {"", "[]", "{\"months\": 3}", "{\"months\": [{\"month\": 1}]}",
                               "{\"months\": [{\"month\": \"2024-13\", \"ssn\": 1}]}"}) {
        EXPECT_NE(parseSolarJson(broken).error, "") << broken;
    }
}

TEST(SolarCycle, RefusesOtherFilesSayingWhatWasExpected) {
    struct Case {
        const char* file;
        const char* why;
    };
    const Case cases[] = {
        {"not_array.json", "not a non-empty JSON array"},
        {"no_ssn_field.json", "entry 1 has no number \"predicted_ssn\""},
        {"bad_time_tag.json", "entry 1 has a \"time-tag\" that is not YYYY-MM"},
        {"cut_short.json", "not JSON"},
    };
    SolarTable existing;
    existing.months[solarMonthKey(2020, 1)] = {10.0f, SolarSource::Observed};
    for (const Case& c : cases) {
        const SolarImport result = importSolarCycle(lookupFixture(c.file), existing);
        EXPECT_EQ(result.error.rfind(c.why, 0), 0u) << c.file << ": " << result.error;
        EXPECT_NE(result.error.find("expected NOAA's observed or predicted monthly solar cycle"),
                  std::string::npos);
        EXPECT_EQ(result.table.months.size(), 1u);  // the table as it was
    }
    EXPECT_NE(importSolarCycle("[{\"time-tag\": \"2024-08\", \"smoothed_ssn\": \"x\"}]", {})
                  .error.find("entry 1 has no number \"smoothed_ssn\""),
              std::string::npos);
    EXPECT_NE(importSolarCycle("[{\"time-tag\": \"2024-08\", \"smoothed_ssn\": 5000}]", {}).error,
              "");
}

TEST(SolarCycle, TakesTheMonthElseTheNearestMonth) {
    SolarTable table;
    table.months[solarMonthKey(2024, 6)] = {150.0f, SolarSource::Observed};
    table.months[solarMonthKey(2024, 8)] = {156.7f, SolarSource::Observed};
    table.months[solarMonthKey(2026, 12)] = {78.1f, SolarSource::Predicted};
    struct Case {
        int year, month;
        float ssn;
        bool exact;
        const char* used;
    };
    const Case cases[] = {
        {2024, 8, 156.7f, true, "2024-08"},  {2024, 7, 150.0f, false, "2024-06"},  // a tie: earlier
        {2025, 6, 156.7f, false, "2024-08"}, {2026, 1, 78.1f, false, "2026-12"},
        {2031, 3, 78.1f, false, "2026-12"},  {1999, 1, 150.0f, false, "2024-06"},
    };
    for (const Case& c : cases) {
        const std::optional<SolarChoice> choice = smoothedSunspotNumber(table, c.year, c.month);
        ASSERT_TRUE(choice);
        EXPECT_FLOAT_EQ(choice->ssn, c.ssn) << c.year << "-" << c.month;
        EXPECT_EQ(choice->exact, c.exact) << c.year << "-" << c.month;
        EXPECT_EQ(solarMonthText(choice->key), c.used);
    }
    EXPECT_FALSE(smoothedSunspotNumber({}, 2024, 8));
}

}  // namespace
}  // namespace skyhop::test
