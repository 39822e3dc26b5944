#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "coverage/CoverageText.h"

namespace skyhop::test {
namespace {

// A 30° grid (7 × 12 cells) whose values count the cells from the north-west.
CoverageHour countingHour(const CoverageGrid& grid, const std::string& local) {
    CoverageHour hour{local, "16:00", {}, {}, "2026-06-21T16:00Z", "2026-06-21"};
    for (std::size_t i = 0; i < grid.size(); ++i) hour.values.push_back(static_cast<float>(i) / 4);
    hour.bins.assign(grid.size(), 0);
    return hour;
}

std::string written(CoverageTextFormat format, CoverageQuantity quantity, int hours) {
    const CoverageGrid grid(30.0f);
    std::ostringstream out;
    CoverageTextWriter writer(out, format, grid, quantity, hours > 1);
    for (int h = 0; h < hours; ++h) writer.add(countingHour(grid, h == 0 ? "00:00" : "01:00"));
    writer.finish();
    return out.str();
}

TEST(CoverageText, CsvRowsFromTheNorthWestWithLongitudePositiveEast) {
    std::istringstream in(written(CoverageTextFormat::Csv, CoverageQuantity::Muf, 1));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "lat,lon,mufMhz");
    std::getline(in, line);
    EXPECT_EQ(line, "90,-180,0");
    std::getline(in, line);
    EXPECT_EQ(line, "90,-150,0.25");
    int rows = 2;
    std::string last;
    while (std::getline(in, line)) last = line, ++rows;
    EXPECT_EQ(rows, 84);  // data rows after the header
    EXPECT_EQ(last, "-90,150,20.75");

    const std::string day = written(CoverageTextFormat::Csv, CoverageQuantity::BandsOpen, 2);
    EXPECT_EQ(day.substr(0, day.find('\n')), "utc,localDate,localTime,lat,lon,bandsOpen");
    // the moment as the schema writes it; counts as integers
    EXPECT_NE(day.find("\n2026-06-21T16:00Z,2026-06-21,01:00,90,-150,0\n"), std::string::npos);
}

TEST(CoverageText, JsonCellsAndHours) {
    const auto one =
        nlohmann::json::parse(written(CoverageTextFormat::Json, CoverageQuantity::Pr, 1));
    EXPECT_EQ(one["schemaVersion"], 1);
    EXPECT_EQ(one["quantity"], "pr");
    const auto& cells = one["cells"];
    ASSERT_TRUE(cells.is_array());
    ASSERT_EQ(cells.size(), 84u);
    EXPECT_EQ(cells[13], nlohmann::json({{"lat", 60}, {"lon", -150}, {"pr", 3.25}}));

    const auto day =
        nlohmann::json::parse(written(CoverageTextFormat::Json, CoverageQuantity::BestBand, 2));
    EXPECT_EQ(day["quantity"], "bestBand");
    const auto& hours = day["hours"];
    ASSERT_EQ(hours.size(), 2u);
    EXPECT_EQ(hours[1]["localTime"], "01:00");
    EXPECT_EQ(hours[1]["utcTime"], "16:00");
    ASSERT_EQ(hours[1]["cells"].size(), 84u);
    EXPECT_EQ(hours[1]["cells"][8], nlohmann::json({{"lat", 90}, {"lon", 60}, {"bestBand", 2}}));
}

}  // namespace
}  // namespace skyhop::test
