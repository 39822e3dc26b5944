// The command-line predictions skip the map drawing they do not need: for a table of homes,
// paths, dates and path modes, every hour of the day predicted as the window predicts it (the map
// redrawn in full, the texts read off its screen) and by the service (the station read once, the
// path planned once, the texts from the formatters) gives the same numbers, texts, tables, chart
// and JSON; the open stations are the same with the map redrawn and with prediction work only.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/HoursCommand.h"
#include "app/OpenCommand.h"
#include "data/DefaultsFile.h"
#include "data/DxAtlas.h"
#include "frontend/ClockPlatform.h"
#include "pictures/HoursChart.h"
#include "propagation/FeasibleBand.h"
#include "propagation/report/SignalReport.h"
#include "service/ClassicEngine.h"
#include "service/Engines.h"
#include "service/OpenList.h"
#include "service/PredictionJson.h"
#include "service/PredictionText.h"
#include "service/Predictions.h"
#include "service/Station.h"
#include "shell/LatLonDialog.h"
#include "shell/OffscreenStation.h"
#include "shell/Program.h"
#include "support/ScratchDirectory.h"
#include "surface/DialogPanel.h"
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
    MovedHome(float latitude, float longitudeEast) {
        dir_.copyFixtureFolder("station");
        StationDefaults defaults;
        readDefaults(defaults);
        defaults.homeLatitude = latitude;
        defaults.homeLongitude = longitudeEast;
        writeDefaults(defaults);
    }
    const fs::path& dir() const { return dir_.path(); }

private:
    ScratchDirectory dir_{ScratchDirectory::Entered};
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

// Row 1 … 25 of the text grid without its trailing blanks.
std::string rowText(const Screen& screen, int row) {
    std::string text = screen.rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// MUF, LUF and each band's PR as exact float texts.
std::string figures(float Fmuf, float F_LUF, const PropagationResults& results) {
    std::string line = std::to_string(Fmuf) + " " + std::to_string(F_LUF);
    char pr[32];
    for (const BandPrediction& b : results.bands) {
        std::snprintf(pr, sizeof pr, " %a", static_cast<double>(b.PR));
        line += pr;
    }
    return line;
}

// The whole local hours of the case's date in 2026, as the window is asked for them.
std::vector<ListedHour> localDay(const Case& c) {
    const std::string date = c.date;
    return hourList(HourDay::Local, {2026, std::stoi(date.substr(0, 2)), std::stoi(date.substr(3))},
                    c.homeLonEast);
}

// One hour as the window gives it: its rows 1 … 3 and the dialog panel's rows off the screen, and
// its results in the service's result type.
struct WindowHour {
    HourOfDay hour;
    std::vector<std::string> summaryRows;
    std::vector<std::string> report;
};

class Window {
public:
    explicit Window(MapWork work)
        : surface_(platform_), program_(std::make_unique<Program>(surface_)) {
        loadStationOffscreen(*program_);
        work_ = work;
    }
    // Each hour as F4 (time "HH:00") followed by F3 gives it.
    std::vector<WindowHour> hours(const Case& c) {
        fillTypedPosition(program_->candidates, c.dxLat, c.dxLonWest);
        program_->pathMode = c.longPath ? PathMode::Long : PathMode::Short;
        std::vector<WindowHour> hours;
        for (int hour = 0; hour < 24; ++hour) {
            char time[8];
            std::snprintf(time, sizeof time, "%02d:00", hour);
            drawMapAt(*program_, c.date, time, work_);
            clearDialogPanel(surface_);
            const PredictionOutcome o = runPredictionFor(*program_, 1, work_);
            WindowHour h;
            h.hour.hour = localDay(c)[static_cast<std::size_t>(hour)];
            h.hour.timeText = time;
            PathPrediction& p = h.hour.prediction;
            p.query.home = o.home;
            p.query.dx = o.dx;
            p.query.mode = o.mode;
            p.query.month = o.month;
            p.query.day = o.day;
            p.query.localTimeHours = o.localTime;
            p.query.sunspotNumber = o.SSN;
            p.sunspotNumberAsked = program_->defaults.sunspotNumber;
            p.summary = o.summary;
            ClassicDetail detail{o.hops, o.Fmuf, o.F_LUF, o.E_CUTOFF, program_->prediction};
            for (int i = 0; i < kBandCount; ++i) {
                const float f = BandTable[i].frequencyMHz, PR = detail.results.bands[i].PR;
                p.frequencies.push_back({f, PR, bandFeasible(f, PR, o.Fmuf, o.F_LUF)});
            }
            p.detail = detail;
            for (int row = 1; row <= 3; ++row)
                h.summaryRows.push_back(rowText(surface_.screen(), row));
            for (int row = 5; row <= 24; ++row) h.report.push_back(rowText(surface_.screen(), row));
            while (!h.report.empty() && h.report.back().empty()) h.report.pop_back();
            hours.push_back(std::move(h));
        }
        return hours;
    }
    // Every distinct atlas position predicted on the map drawn for the time, as F3 at its
    // position would predict it: each one's MHz, PR and whether it is usable, one line each.
    std::vector<std::string> atlasPredictions(const Case& c, const SelectedDateTime& when) {
        loadAtlas(surface_, program_->atlas);
        program_->pathMode = c.longPath ? PathMode::Long : PathMode::Short;
        drawMapAt(*program_, when.dateText, when.timeText, work_);
        std::vector<std::string> lines;
        for (const auto& group : distinctPositions(program_->atlas)) {
            const AtlasEntry& e = *group.front();
            const PredictionOutcome o =
                predictPath(*program_, {e.prefix, e.country, e.latitude, -e.longitude});
            lines.push_back(figures(o.Fmuf, o.F_LUF, program_->prediction));
        }
        return lines;
    }

private:
    ClockPlatform platform_;
    Surface surface_;
    std::unique_ptr<Program> program_;
    MapWork work_;
};

std::vector<std::string> serviceAtlasPredictions(const Case& c, const SelectedDateTime& when) {
    const Station station = readStation(AtlasPart::With);
    std::vector<std::string> lines;
    for (const auto& group : distinctPositions(station.atlas)) {
        const AtlasEntry& e = *group.front();
        const PathPrediction p = predictPath(station, classicEngine(), {e.latitude, -e.longitude},
                                             c.longPath ? PathMode::Long : PathMode::Short, when,
                                             station.defaults.sunspotNumber);
        const ClassicDetail& classic = classicDetail(p);
        lines.push_back(figures(classic.Fmuf, classic.F_LUF, classic.results));
    }
    return lines;
}

std::vector<HourOfDay> serviceHours(const Case& c) {
    const Station station = readStation();
    CandidateList slots;
    fillTypedPosition(slots, c.dxLat, c.dxLonWest);
    const DxStation& dx = slots.slot(1);
    return predictDay(station, classicEngine(), {dx.latitude, dx.longitude},
                      c.longPath ? PathMode::Long : PathMode::Short, localDay(c),
                      station.defaults.sunspotNumber);
}

class MapWorkCases : public testing::TestWithParam<Case> {};

std::vector<HourOfDay> onlyHours(const std::vector<WindowHour>& window) {
    std::vector<HourOfDay> hours;
    for (const WindowHour& h : window) hours.push_back(h.hour);
    return hours;
}

TEST_P(MapWorkCases, EveryHourOfTheServiceIsTheWindows) {
    const Case& c = GetParam();
    const MovedHome home(c.homeLat, c.homeLonEast);
    const std::vector<WindowHour> window = Window(MapWork::FullRedraw).hours(c);
    const std::vector<HourOfDay> service = serviceHours(c);
    ASSERT_EQ(window.size(), 24u);
    ASSERT_EQ(service.size(), 24u);
    CandidateList slots;
    fillTypedPosition(slots, c.dxLat, c.dxLonWest);
    for (std::size_t i = 0; i < service.size(); ++i) {
        const WindowHour& expected = window[i];
        const HourOfDay& actual = service[i];
        SCOPED_TRACE(expected.hour.timeText);
        EXPECT_EQ(actual.timeText, expected.hour.timeText);
        const SummaryRows rows = classicSummaryRows(actual.prediction, slots.slot(1));
        EXPECT_EQ((std::vector<std::string>{rows.row1, rows.row2, rows.row3}),
                  expected.summaryRows);
        const ClassicDetail& classic = classicDetail(actual.prediction);
        const std::vector<std::string> report =
            signalReportRows(classic.results, classic.Fmuf, classic.F_LUF);
        EXPECT_EQ(report, expected.report);
        EXPECT_EQ(
            predictionJson(actual.prediction, report, "SKYHOP.DEF", 2026).dump(),
            predictionJson(expected.hour.prediction, expected.report, "SKYHOP.DEF", 2026).dump());
    }
    const std::vector<HourOfDay> expected = onlyHours(window);
    EXPECT_EQ(hoursTable(service), hoursTable(expected));
    EXPECT_EQ(hoursCsv(service), hoursCsv(expected));
    EXPECT_EQ(hoursJson(service, "SKYHOP.DEF", std::nullopt).dump(),
              hoursJson(expected, "SKYHOP.DEF", std::nullopt).dump());
    writeHoursChart(expected, "chart", home.dir() / "window.png");
    writeHoursChart(service, "chart", home.dir() / "service.png");
    EXPECT_EQ(fileBytes(home.dir() / "service.png"), fileBytes(home.dir() / "window.png"));
}

TEST_P(MapWorkCases, EveryHourIsTheSameWithoutTheRedraw) {
    const Case& c = GetParam();
    const MovedHome home(c.homeLat, c.homeLonEast);
    const std::vector<WindowHour> full = Window(MapWork::FullRedraw).hours(c);
    const std::vector<WindowHour> quick = Window(MapWork::PredictionOnly).hours(c);
    ASSERT_EQ(quick.size(), full.size());
    for (std::size_t i = 0; i < quick.size(); ++i) {
        SCOPED_TRACE(full[i].hour.timeText);
        EXPECT_EQ(quick[i].summaryRows, full[i].summaryRows);
        EXPECT_EQ(quick[i].report, full[i].report);
    }
    EXPECT_EQ(hoursCsv(onlyHours(quick)), hoursCsv(onlyHours(full)));
}

// The open list's predictions are the window's on the map drawn for the time, drawn in full or
// not; the hour-by-hour list is the one-hour list at each hour.
TEST_P(MapWorkCases, TheOpenStationsAreTheWindowsPredictions) {
    const Case& c = GetParam();
    const MovedHome home(c.homeLat, c.homeLonEast);
    for (const char* time : {"03:00", "15:30"}) {
        SCOPED_TRACE(time);
        const SelectedDateTime when{std::string(c.date) + "-2026", time};
        const std::vector<std::string> service = serviceAtlasPredictions(c, when);
        EXPECT_EQ(Window(MapWork::FullRedraw).atlasPredictions(c, when), service);
        EXPECT_EQ(Window(MapWork::PredictionOnly).atlasPredictions(c, when), service);
    }
    const Station station = readStation(AtlasPart::With);
    const PathMode mode = c.longPath ? PathMode::Long : PathMode::Short;
    const std::vector<OpenHour> hours =
        findOpenEveryHour(station, classicEngine(), mode, localDay(c), 100, 0, 3);
    ASSERT_EQ(hours.size(), 24u);
    for (const OpenHour& h : hours) {
        SCOPED_TRACE(h.timeText);
        const std::vector<OpenStation> alone =
            findOpenStations(station, classicEngine(), mode, {c.date, h.timeText}, 100, 0);
        EXPECT_EQ(openStationsList(h.stations).dump(), openStationsList(alone).dump());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MapWorkCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace skyhop::test
