// The command-line predictions skip the map drawing they do not need: for a table of homes,
// paths, dates and path modes, every hour of the day predicted with the map redrawn in full and
// with prediction work only gives the same numbers, texts, tables, chart and open stations; so does
// the path planned once with each hour only the model's time step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ClockPlatform.h"
#include "app/HourlySweep.h"
#include "app/HoursChart.h"
#include "app/HoursCommand.h"
#include "app/OpenCommand.h"
#include "app/PredictionJson.h"
#include "data/DefaultsFile.h"
#include "data/DxAtlas.h"
#include "shell/LatLonDialog.h"
#include "shell/OffscreenStation.h"
#include "shell/Program.h"
#include "surface/Surface.h"

namespace skyhop::test {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture station in a fresh working directory, its home moved to the case's, no saved map.
class MovedHome {
public:
    MovedHome(float latitude, float longitudeEast) : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "skyhop-mapwork-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        for (const auto& entry : fs::directory_iterator(fs::path(SKYHOP_FIXTURES) / "station"))
            fs::copy_file(entry.path(), dir_ / entry.path().filename());
        fs::current_path(dir_);
        StationDefaults defaults;
        readDefaults(defaults);
        defaults.homeLatitude = latitude;
        defaults.homeLongitude = longitudeEast;
        writeDefaults(defaults);
    }
    ~MovedHome() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    MovedHome(const MovedHome&) = delete;
    MovedHome& operator=(const MovedHome&) = delete;
    const fs::path& dir() const { return dir_; }

private:
    fs::path previous_, dir_;
};

struct Case {
    const char* name;
    float homeLat, homeLonEast;
    float dxLat, dxLonWest;  // as typed at F3
    const char* date;
    bool longPath;
};

const Case kCases[] = {
    {"PhiladelphiaToTokyoJune", 40, -75, 35.7f, -139.7f, "06-21", false},
    {"PhiladelphiaToLondonDecemberLong", 40, -75, 51.5f, 0, "12-21", true},
    {"LondonToSydneyEquinox", 51.5f, 0, -33.9f, -151.2f, "03-20", false},
    {"SydneyToMidPacificJune", -33.9f, 151.2f, 0, 160, "06-21", false},
    {"ReykjavikToCapeTownSeptemberLong", 64.1f, -21.9f, -33.9f, -18.4f, "09-22", true},
    {"TokyoToBuenosAiresNovember", 35.7f, 139.7f, -34.6f, 58.4f, "11-05", false},
};

class Ways {
public:
    explicit Ways(MapWork work)
        : surface_(platform_), program_(std::make_unique<Program>(surface_)) {
        loadStationOffscreen(*program_);
        work_ = work;
    }
    std::vector<HourPrediction> hours(const Case& c) {
        fillTypedPosition(program_->candidates, c.dxLat, c.dxLonWest);
        program_->pathMode = c.longPath ? PathMode::Long : PathMode::Short;
        return predictEveryHour(*program_, c.date, work_);
    }
    std::vector<HourPrediction> plannedHours(const Case& c, HourTexts texts) {
        fillTypedPosition(program_->candidates, c.dxLat, c.dxLonWest);
        program_->pathMode = c.longPath ? PathMode::Long : PathMode::Short;
        return predictPlannedHours(*program_, c.date, texts);
    }
    std::string openJson(const Case& c, const std::string& time) {
        loadAtlas(surface_, program_->atlas);
        program_->pathMode = c.longPath ? PathMode::Long : PathMode::Short;
        drawMapAt(*program_, std::string(c.date) + "-2026", time, work_);
        return openStationsJson(findOpenStations(*program_, 0)).dump();
    }
    Program& program() { return *program_; }

private:
    ClockPlatform platform_;
    Surface surface_;
    std::unique_ptr<Program> program_;
    MapWork work_;
};

class MapWorkCases : public testing::TestWithParam<Case> {};

// The hours' outputs against the full redraw's: per hour its time, report and JSON object (where
// the way gives texts), then the table, the CSV and the chart's bytes.
void expectSameOutputs(const std::vector<HourPrediction>& actual,
                       const std::vector<HourPrediction>& expected, bool withTexts,
                       const fs::path& dir) {
    ASSERT_EQ(actual.size(), 24u);
    ASSERT_EQ(expected.size(), 24u);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(expected[i].timeText);
        EXPECT_EQ(actual[i].timeText, expected[i].timeText);
        if (!withTexts) continue;
        EXPECT_EQ(actual[i].report, expected[i].report);
        EXPECT_EQ(
            predictionJson(actual[i].outcome, actual[i].results, actual[i].report).dump(),
            predictionJson(expected[i].outcome, expected[i].results, expected[i].report).dump());
    }
    EXPECT_EQ(hoursTable(actual), hoursTable(expected));
    EXPECT_EQ(hoursCsv(actual), hoursCsv(expected));
    writeHoursChart(expected, "chart", dir / "full.png");
    writeHoursChart(actual, "chart", dir / "quick.png");
    EXPECT_EQ(fileBytes(dir / "quick.png"), fileBytes(dir / "full.png"));
}

TEST_P(MapWorkCases, EveryHourIsTheSameWithoutTheRedraw) {
    const Case& c = GetParam();
    const MovedHome home(c.homeLat, c.homeLonEast);
    Ways full(MapWork::FullRedraw), quick(MapWork::PredictionOnly);
    const std::vector<HourPrediction> expected = full.hours(c);
    const std::vector<HourPrediction> actual = quick.hours(c);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i].summaryRows, expected[i].summaryRows) << expected[i].timeText;
    expectSameOutputs(actual, expected, true, home.dir());
}

TEST_P(MapWorkCases, EveryHourIsTheSameOnThePathPlannedOnce) {
    const Case& c = GetParam();
    const MovedHome home(c.homeLat, c.homeLonEast);
    Ways full(MapWork::FullRedraw), planned(MapWork::PredictionOnly);
    const std::vector<HourPrediction> expected = full.hours(c);
    {
        SCOPED_TRACE("with the report");
        expectSameOutputs(planned.plannedHours(c, HourTexts::Report), expected, true, home.dir());
    }
    {
        SCOPED_TRACE("numbers only");
        expectSameOutputs(planned.plannedHours(c, HourTexts::None), expected, false, home.dir());
    }
}

TEST_P(MapWorkCases, TheOpenStationsAreTheSameWithoutTheRedraw) {
    const Case& c = GetParam();
    const MovedHome home(c.homeLat, c.homeLonEast);
    for (const char* time : {"03:00", "15:30"}) {
        SCOPED_TRACE(time);
        Ways full(MapWork::FullRedraw), quick(MapWork::PredictionOnly);
        EXPECT_EQ(quick.openJson(c, time), full.openJson(c, time));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MapWorkCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace skyhop::test
