#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

constexpr const char* kHours = "predict --to 51.5,0 --date 2026-06-21 --hours";

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    return fields;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

// F4 with the home's local date and time, then F3 with the position, in the interactive program,
// against the UTC hour's row of the table and its JSON object. Home is 75° W with the summer
// hour: 00:00Z is 20:00 of the day before at home, 19:00Z is 15:00.
TEST(PredictHours, RowsAgreeWithTheInteractiveProgramAtTwoHours) {
    TestStation station;
    const std::string lines =
        "key F4\nline 06-20\nline 20:00\nkey F3\nline 51.5,0\ntext h00.txt\n"
        "key F4\nline 06-21\nline 15:00\nkey F3\nline 51.5,0\ntext h19.txt\n";
    ASSERT_EQ(station.runSession(lines).status, 0);
    const ProgramRun table = station.run(kHours);
    const ProgramRun json = station.run(std::string(kHours) + " --json");
    ASSERT_EQ(table.status, 0) << table.err;
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json hours = nlohmann::json::parse(json.out)["hours"];
    const std::vector<std::string> tableLines = table.outLines();
    EXPECT_EQ(tableLines.at(0),
              "UTC day 2026-06-21; local time at home: 06-20 (UTC-04:00) from 00:00Z, 06-21 "
              "(UTC-04:00) from 04:00Z");
    struct Hour {
        int utc;
        const char *file, *localDate, *localTime;
    };
    for (const Hour& h :
         {Hour{0, "h00.txt", "2026-06-20", "20:00"}, Hour{19, "h19.txt", "2026-06-21", "15:00"}}) {
        SCOPED_TRACE(h.utc);
        const std::vector<std::string> rows = dumpRows(station.read(h.file));
        const std::vector<std::string> row = words(tableLines.at(2 + h.utc));
        ASSERT_GE(row.size(), 7u);
        EXPECT_EQ(row[0], h.utc == 0 ? "00:00Z" : "19:00Z");
        EXPECT_EQ(row[1], h.localTime);
        EXPECT_EQ(row[2], numberAfter(rows[1], "MHz"));
        EXPECT_EQ(row[3], numberAfter(rows[2], "El="));
        EXPECT_EQ(row[4], numberAfter(rows[1], "Fmuf="));
        EXPECT_EQ(row[5], numberAfter(rows[1], "Fluf="));
        EXPECT_EQ(row[6], numberAfter(rows[1], "F-Ecof="));
        const std::vector<std::string> report = hours[h.utc]["report"];
        ASSERT_LE(report.size() + 4, rows.size());
        for (std::size_t i = 0; i < report.size(); ++i) {
            if (i == 1) continue;  // the report's empty line leaves the dialog's reply
            EXPECT_EQ(report[i], rows[4 + i]) << "row " << 5 + i;
        }
        EXPECT_EQ(hours[h.utc]["utc"], std::string("2026-06-21T") + row[0]);
        EXPECT_EQ(hours[h.utc]["localDate"], h.localDate);
        EXPECT_EQ(hours[h.utc]["localTime"], h.localTime);
    }
}

// The table, the CSV and the JSON list give the same hours and the same open bands.
TEST(PredictHours, TableCsvAndJsonAgree) {
    TestStation station;
    const std::vector<std::string> table = station.run(kHours).outLines();
    const std::vector<std::string> csv = station.run(std::string(kHours) + " --csv").outLines();
    const ProgramRun json = station.run(std::string(kHours) + " --json --long");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json longHours = nlohmann::json::parse(json.out)["hours"];
    const nlohmann::json shortHours =
        nlohmann::json::parse(station.run(std::string(kHours) + " --json").out)["hours"];

    ASSERT_EQ(table.size(), 28u);  // UTC day, header, 24 hours, legend, sunspot number
    ASSERT_EQ(csv.size(), 25u);
    ASSERT_EQ(shortHours.size(), 24u);
    ASSERT_EQ(longHours.size(), 24u);
    EXPECT_EQ(csv[0].find("utc,localDate,localTime,hops,ELEV,Fmuf,F.LUF,E.CUTOFF,PR_3.5,open_3.5"),
              0u);
    int openCount = 0;
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        const nlohmann::json& h = shortHours[hour];
        EXPECT_EQ(longHours[hour]["path"], "long");
        EXPECT_GT(longHours[hour]["d"].get<float>(), h["d"].get<float>());
        const std::vector<std::string> cells = split(csv[1 + hour], ',');
        ASSERT_EQ(cells.size(), 8u + 16u);
        // The moment as the JSON writes it, and as the table labels it: UTC, then local.
        EXPECT_EQ(cells[0], h["utc"]);
        EXPECT_EQ(cells[1], h["localDate"]);
        EXPECT_EQ(cells[2], h["localTime"]);
        EXPECT_EQ(cells[0].substr(11, 5) + "Z", table[2 + hour].substr(0, 6));
        EXPECT_EQ(cells[2], table[2 + hour].substr(7, 5));
        EXPECT_EQ(std::stof(cells[5]), h["fMuf"].get<float>());
        EXPECT_EQ(std::stoi(cells[3]), h["hops"].get<int>());
        const std::vector<std::string> row = words(table[2 + hour]);
        ASSERT_EQ(row.size(), 15u);
        for (int band = 0; band < 8; ++band) {
            const bool feasible = h["frequencies"][band]["usable"];
            EXPECT_EQ(std::stof(cells[8 + 2 * band]), h["frequencies"][band]["pr"].get<float>());
            EXPECT_EQ(cells[9 + 2 * band], feasible ? "1" : "0");
            EXPECT_EQ(row[7 + band].back() == '*', feasible) << row[7 + band];
            openCount += feasible;
        }
    }
    EXPECT_GT(openCount, 0);
    EXPECT_LT(openCount, 24 * 8);  // the day opens and shuts bands
}

class HoursArguments : public ::testing::TestWithParam<std::string> {};
TEST_P(HoursArguments, ConflictingOptionsGiveOneLineAndStatusTwo) {
    TestStation station;
    const ProgramRun run = station.run("predict --to 51.5,0 " + GetParam());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}
INSTANTIATE_TEST_SUITE_P(Cases, HoursArguments,
                         ::testing::Values("--hours --time 12:00", "--csv", "--hours --csv --json",
                                           "--chart c.png", "--hours --explain", "--hours --chart",
                                           "--local"));

// A long-path PR far below anything receivable reads "<-100" in the table; the JSON keeps the
// figure.
TEST(PredictHours, PrFarBelowReceivableReadsBelowMinus100OutsideTheWindowsRows) {
    TestStation station;
    const ProgramRun table =
        station.run("predict --to 35.7,-139.7 --long --date 2026-06-21 --hours");
    const ProgramRun json =
        station.run("predict --to 35.7,-139.7 --long --date 2026-06-21 --hours --json");
    ASSERT_EQ(table.status, 0) << table.err;
    ASSERT_EQ(json.status, 0) << json.err;
    float lowest = 0;
    const nlohmann::json day = nlohmann::json::parse(json.out);
    for (const auto& hour : day["hours"])
        for (const auto& band : hour["frequencies"])
            lowest = std::min(lowest, band["pr"].get<float>());
    ASSERT_LT(lowest, -200.0f);  // the JSON keeps the number
    EXPECT_NE(table.out.find("<-100"), std::string::npos);
    std::istringstream rows(table.out);
    for (std::string row; std::getline(rows, row);) {
        std::istringstream cells(row);
        for (std::string cell; cells >> cell;) {
            if (cell.find_first_not_of("-0123456789*") != std::string::npos ||
                cell.find_first_of("0123456789") == std::string::npos)
                continue;
            EXPECT_GE(std::stof(cell), -100.0f) << row;
        }
    }
}

TEST(PredictHours, HelpNamesTheNewOptions) {
    TestStation station(false);
    const ProgramRun run = station.run("predict --help");
    EXPECT_EQ(run.status, 0);
    for (const char* word : {"--hours", "--csv", "--chart", "--explain"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace skyhop::test
