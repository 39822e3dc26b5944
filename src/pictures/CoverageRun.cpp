#include "pictures/CoverageRun.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "base/HomeClock.h"
#include "base/HourList.h"
#include "core/MonthNames.h"
#include "core/StationLimits.h"
#include "coverage/CoverageFrame.h"
#include "coverage/CoverageHour.h"
#include "coverage/CoverageSweep.h"
#include "coverage/CoverageText.h"
#include "frontend/IndexedPng.h"
#include "geo/DateTimeText.h"
#include "geography/MainMap.h"
#include "geography/SeaMask.h"
#include "service/Predictions.h"
#include "service/Station.h"

namespace skyhop {

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kSheetColumns = 6;  // the day as a sheet of 6 × 4 frames
// The most cells whose paths a day keeps: a 0.6° grid, about 80 MB of paths.
constexpr std::size_t kMaxCachedPaths = 300000;

std::string homeText(const GeoPoint& home) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f%c %.1f%c", static_cast<double>(std::fabs(home.lat)),
                  home.lat < 0 ? 'S' : 'N', static_cast<double>(std::fabs(home.lon)),
                  home.lon < 0 ? 'W' : 'E');
    return text;
}

struct Frame {
    CoverageHour hour;
    MapMarks marks;
    std::string title[2];
};

class CoverageRun {
public:
    CoverageRun(const CoverageRequest& request, const Station& station, const LocalTime& now,
                std::vector<std::uint8_t>* memory = nullptr)
        : request_(request),
          memory_(memory),
          station_(station),
          mode_(request.longPath ? PathMode::Long : PathMode::Short),
          grid_(request.stepDeg),
          legend_(legendBins(request.choice)) {
        modelDefaults_ = withinLimits(station.defaults);  // as a prediction run takes them
        const StationDefaults& d = modelDefaults_;
        const SelectedDateTime texts =
            withHomeClock(selectedTexts(request.when, now, d.homeLongitude), now, d.homeLongitude);
        date_ = texts.dateText;
        time_ = texts.timeText;
        home_ = {d.homeLatitude, d.homeLongitude};
        year_ =
            request.when.date && request.when.date->year > 0 ? request.when.date->year : now.year;
        const int month = deriveDateTime({date_, time_}).monthIndex + 1;
        SSN_ = chooseSunspots(request.ssn, d.sunspotNumber, year_, month).ssn;
    }

    int run() {
        std::optional<CoverageTextWriter> text;
        if (request_.csv || request_.json) {
            text.emplace(std::cout,
                         request_.csv ? CoverageTextFormat::Csv : CoverageTextFormat::Json, grid_,
                         request_.choice.quantity, request_.hours);
        }
        if (!request_.hours) {
            Frame frame = sweep(time_);
            if (text) text->add(frame.hour);
            if (picture()) writeSingle(frame);
        } else {
            writeDay(text);
        }
        if (text) text->finish();
        return 0;
    }

    // One time's picture into memory.
    void drawSingle() { writeSingle(sweep(time_)); }
    // One time's cells, without a picture.
    CoverageCells cells() { return {grid_, sweep(time_).hour, date_, SSN_}; }

private:
    bool picture() const { return memory_ != nullptr || !request_.pngPath.empty(); }

    Frame sweep(const std::string& time) {
        // The picture takes the terminator from the map as the main screen draws it; the text
        // needs only the date and time that drawing would read.
        const DerivedDateTime when = deriveDateTime({date_, time});
        CoverageInputs inputs;
        inputs.home = home_;
        inputs.mode = mode_;
        inputs.month = static_cast<std::int16_t>(when.monthIndex + 1);
        inputs.day = when.day;
        inputs.localTime = when.hours;
        inputs.SSN = SSN_;
        inputs.defaults = &modelDefaults_;
        inputs.seaTest = station_.seaMask.get();
        Frame frame;
        if (request_.sweeper) {
            frame.hour = request_.sweeper(grid_, date_, time, SSN_);
        } else {
            // A day works the paths out once; a fine grid's paths would take more memory than
            // they save time.
            if (request_.hours && !paths_ && grid_.size() <= kMaxCachedPaths)
                paths_.emplace(grid_, inputs, request_.threads);
            const CoverageSweep cells =
                sweepCoverage(grid_, inputs, request_.threads, paths_ ? &*paths_ : nullptr);
            frame.hour = coverageHour(cells, request_.choice, when.hours);
        }
        datedMoment(frame.hour, when);
        if (picture()) {
            if (!geography_)
                geography_ = drawGeography(station_.mapImage, station_.seaMask->homeLongitude());
            // Only the map area counts: the status line's number outside it makes no mark.
            const Screen map = drawMainMap(station_.mapImage, station_.defaults.homeLongitude,
                                           {date_, time}, station_.defaults.sunspotNumber);
            frame.marks = mapMarks(map, *geography_);
            frame.title[0] = quantityTitle(request_.choice, request_.modeName) + " from " +
                             (request_.call.empty() ? "" : request_.call + " ") + homeText(home_);
            if (request_.longPath) frame.title[0] += ", long path";
            char line[80];
            const int month = when.monthIndex;
            std::snprintf(line, sizeof line, "%02d %s %s local, %s UTC, SSN %.0f",
                          static_cast<int>(when.day),
                          month >= 0 && month < 12 ? MonthNames[month].c_str() : "???",
                          frame.hour.localTime.c_str(), frame.hour.utcTime.c_str(),
                          static_cast<double>(inputs.SSN));
            frame.title[1] = line;
        }
        return frame;
    }

    // The hour's moment as the CSV writes it: UTC by the home clock's rule, and the local date.
    void datedMoment(CoverageHour& hour, const DerivedDateTime& when) const {
        LocalTime local;
        local.year = year_;
        local.month = when.monthIndex + 1;
        local.day = static_cast<int>(when.day);
        const long minutes = std::lround(when.hours * 60.0f);
        local.hour = static_cast<int>(minutes / 60);
        local.minute = static_cast<int>(minutes % 60);
        ListedHour listed{HourDay::Local, utcFromHomeClock(local, home_.lon), local};
        hour.utc = listed.utcIso();
        hour.localDate = listed.localDateIso();
    }

    IndexedImage render(const Frame& frame) const {
        FrameContent content;
        content.grid = &grid_;
        content.bins = &frame.hour.bins;
        content.legend = &legend_;
        content.marks = &frame.marks;
        content.home = home_;
        content.title[0] = frame.title[0];
        content.title[1] = frame.title[1];
        return renderCoverageFrame(content, request_.scale);
    }

    void writeSingle(const Frame& frame) const {
        const IndexedImage image = render(frame);
        IndexedPng png =
            memory_
                ? IndexedPng(*memory_, image.width, image.height, framePalette(legend_))
                : IndexedPng(request_.pngPath, image.width, image.height, framePalette(legend_));
        for (int y = 0; y < image.height; ++y) {
            png.writeRow(std::span(image.pixels)
                             .subspan(static_cast<std::size_t>(y) * image.width, image.width));
        }
        png.finish();
    }

    // Hour by hour; with a picture, one row of the sheet (six hours) is held at a time.
    void writeDay(std::optional<CoverageTextWriter>& text) {
        const bool picture = !request_.pngPath.empty();
        const int width = frameWidthPx(request_.scale), height = frameHeightPx(request_.scale);
        std::optional<IndexedPng> png;
        if (picture) {
            png.emplace(request_.pngPath, width * kSheetColumns,
                        height * (kHoursPerDay / kSheetColumns), framePalette(legend_));
        }
        std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * kSheetColumns);
        for (int first = 0; first < kHoursPerDay; first += kSheetColumns) {
            std::vector<IndexedImage> images;
            for (int hour = first; hour < first + kSheetColumns; ++hour) {
                char time[16];  // room for any int, so that no build warns of truncation
                std::snprintf(time, sizeof time, "%02d:00", hour);
                const Frame frame = sweep(time);
                if (text) text->add(frame.hour);
                if (picture) images.push_back(render(frame));
            }
            if (!picture) continue;
            for (int y = 0; y < height; ++y) {
                for (int f = 0; f < kSheetColumns; ++f) {
                    const std::uint8_t* from =
                        images[f].pixels.data() + static_cast<std::size_t>(y) * width;
                    std::copy(from, from + width,
                              row.begin() + static_cast<std::ptrdiff_t>(f) * width);
                }
                png->writeRow(row);
            }
        }
        if (png) png->finish();
    }

    const CoverageRequest& request_;
    std::vector<std::uint8_t>* memory_;  // the picture goes there instead of request_.pngPath
    const Station& station_;
    PathMode mode_;
    CoverageGrid grid_;
    std::vector<LegendBin> legend_;
    std::optional<CoveragePaths> paths_;  // for a day
    std::optional<Screen> geography_;     // land and sea as drawn, for the pictures
    std::string time_;                    // the one time without hours
    float SSN_ = 0;
    std::string date_;
    int year_ = 0;  // of the date
    StationDefaults modelDefaults_;
    GeoPoint home_;
};

}  // namespace

int runCoverage(const CoverageRequest& request, const Station& station, const LocalTime& clock) {
    CoverageRun run(request, station, clock);
    return run.run();
}

std::vector<std::uint8_t> coveragePng(const CoverageRequest& request, const Station& station,
                                      const LocalTime& clock) {
    CoverageRequest single = request;
    single.hours = false;
    single.csv = single.json = false;
    std::vector<std::uint8_t> bytes;
    CoverageRun run(single, station, clock, &bytes);
    run.drawSingle();
    return bytes;
}

CoverageCells coverageCells(const CoverageRequest& request, const Station& station,
                            const LocalTime& clock) {
    CoverageRequest single = request;
    single.hours = false;
    single.pngPath.clear();
    single.csv = single.json = false;
    CoverageRun run(single, station, clock);
    return run.cells();
}

}  // namespace skyhop
