// `skyhop open --hours` against `skyhop open` at single hours: the same stations each hour, in
// the JSON list, the CSV rows and the table's cells.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

constexpr const char* kDay = "open --date 2026-06-21 --hours";

// The band (in metres) with the highest PR in a station's "frequencies" list.
std::string strongestBand(const nlohmann::json& station) {
    std::string band;
    float best = 0;
    for (const auto& b : station["frequencies"]) {
        if (band.empty() || b["pr"].get<float>() > best) {
            band = b["band"].get<std::string>();
            best = b["pr"].get<float>();
        }
    }
    return band.substr(0, band.size() - 1);
}

TEST(OpenHours, EachHourListsWhatOpenListsAtThatHour) {
    TestStation station;
    const ProgramRun json = station.run(std::string(kDay) + " --json");
    const ProgramRun table = station.run(kDay);
    const ProgramRun csv = station.run(std::string(kDay) + " --csv");
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(table.status, 0) << table.err;
    ASSERT_EQ(csv.status, 0) << csv.err;
    const nlohmann::json whole = nlohmann::json::parse(json.out);
    EXPECT_EQ(whole["utcDate"].get<std::string>().substr(4), "-06-21");
    const nlohmann::json& day = whole["hours"];
    ASSERT_EQ(day.size(), 24u);
    std::size_t rows = 0;
    for (const auto& hour : day) rows += hour["stations"].size();
    EXPECT_EQ(csv.outLines().size(), 1 + rows);

    // the table's rows by prefix: the cells after the 24-character head
    std::map<std::string, std::vector<std::string>> cells;
    for (const std::string& line : table.outLines()) {
        std::istringstream in(line.size() > 24 ? line.substr(24) : "");
        std::vector<std::string> fields;
        for (std::string field; in >> field;) fields.push_back(field);
        if (fields.size() == 25) cells[line.substr(0, 6)] = fields;
    }
    ASSERT_FALSE(cells.empty());

    // Home is 75° W with the summer hour: 00:00Z is 20:00 of the day before at home.
    struct Hour {
        int utc;
        std::string localDate, localTime;
    };
    for (const Hour& h : {Hour{0, "06-20", "20:00"}, Hour{19, "06-21", "15:00"}}) {
        SCOPED_TRACE(h.utc);
        const int hour = h.utc;
        EXPECT_EQ(day[hour]["localTime"], h.localTime);
        EXPECT_EQ(day[hour]["localDate"].get<std::string>().substr(5), h.localDate);
        EXPECT_EQ(day[hour]["utc"].get<std::string>().substr(10),
                  "T" + std::string(hour == 0 ? "00" : "19") + ":00Z");
        const ProgramRun single =
            station.run("open --date " + h.localDate + " --time " + h.localTime + " --json");
        ASSERT_EQ(single.status, 0) << single.err;
        const nlohmann::json expected = nlohmann::json::parse(single.out)["stations"];
        EXPECT_EQ(day[hour]["stations"], expected);
        for (const auto& s : expected) {
            char prefix[8];
            std::snprintf(prefix, sizeof prefix, "%-6s", s["prefix"].get<std::string>().c_str());
            ASSERT_EQ(cells.count(prefix), 1u) << prefix;
            EXPECT_EQ(cells[prefix][hour], strongestBand(s)) << prefix;
        }
    }
}

TEST(OpenHours, TakesADateOnly) {
    TestStation station;
    const ProgramRun run = station.run(std::string(kDay) + " --time 12:00");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--hours takes a date only"), std::string::npos) << run.err;
    EXPECT_EQ(station.run("open --date 2026-06-21 --csv").status, 2);  // --csv needs --hours
}

}  // namespace
}  // namespace skyhop::test
