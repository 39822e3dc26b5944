#include "pictures/ItuCoverage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

#include "core/StationLimits.h"
#include "coverage/RowPool.h"
#include "geo/DateTimeText.h"
#include "propagation/HopGeometry.h"
#include "service/ItuData.h"
#include "service/Station.h"

namespace skyhop {

namespace {

float cellValueOf(const ItuPathReach& reach, const CoverageChoice& choice) {
    switch (choice.quantity) {
        case CoverageQuantity::Reliability:
            return static_cast<float>(reach.bands[choice.band - 1].reliabilityPercent);
        case CoverageQuantity::Snr: {
            const ItuBandReach& b = reach.bands[choice.band - 1];
            return b.hasSignal ? static_cast<float>(b.snrDbHz)
                               : std::numeric_limits<float>::quiet_NaN();
        }
        case CoverageQuantity::BestBand: {
            int best = 0;
            for (int i = 0; i < kBandCount; ++i) {
                const ItuBandReach& b = reach.bands[static_cast<std::size_t>(i)];
                if (b.usable &&
                    (best == 0 || b.reliabilityPercent >= reach.bands[best - 1].reliabilityPercent))
                    best = i + 1;
            }
            return static_cast<float>(best);
        }
        case CoverageQuantity::BandsOpen: {
            int open = 0;
            for (const ItuBandReach& b : reach.bands) open += b.usable ? 1 : 0;
            return static_cast<float>(open);
        }
        case CoverageQuantity::Muf:
            return static_cast<float>(reach.mufMhz);
        case CoverageQuantity::Pr:
            return 0;
    }
    return 0;
}

// Only the bands the quantity looks at are worked out.
unsigned bandsNeeded(const CoverageChoice& choice) {
    switch (choice.quantity) {
        case CoverageQuantity::Reliability:
        case CoverageQuantity::Snr:
            return 1u << (choice.band - 1);
        case CoverageQuantity::Muf:
            return 0;
        default:
            return 0xFFu;
    }
}

}  // namespace

std::vector<CoverageHour> ituCoverageHours(const ItuReach& reach, const CoverageGrid& grid,
                                           GeoPoint home, bool longPath,
                                           const CoverageChoice& choice,
                                           const std::string& dateText,
                                           const std::vector<std::string>& timeTexts, int threads) {
    std::vector<CoverageHour> out;
    std::vector<double> hours;
    for (const std::string& time : timeTexts) {
        const DerivedDateTime when = deriveDateTime({dateText, time});
        const float gmt = gmtFromLocalTime(when.hours, home.lon, reach.settings().month);
        const double utc = std::fmod(std::fmod(static_cast<double>(gmt), 24.0) + 24.0, 24.0);
        out.push_back({clockText(when.hours), clockText(static_cast<float>(utc)), {}, {}});
        out.back().values.resize(grid.size());
        out.back().bins.resize(grid.size());
        hours.push_back(utc);
    }
    const unsigned mask = bandsNeeded(choice);
    // Each cell's path is planned once for all the hours.
    forEachRow(grid.rows(), threads, [&](int row) {
        const std::size_t first = static_cast<std::size_t>(row) * grid.columns();
        for (int column = 0; column < grid.columns(); ++column) {
            const GeoPoint cell{grid.latitude(row), grid.longitude(column)};
            const std::vector<ItuPathReach> r = reach.predict(home, cell, longPath, hours, mask);
            const std::size_t index = first + static_cast<std::size_t>(column);
            for (std::size_t h = 0; h < out.size(); ++h) {
                const float value = cellValueOf(r[h], choice);
                out[h].values[index] = value;
                out[h].bins[index] = static_cast<std::uint8_t>(valueBin(value, choice.quantity));
            }
        }
    });
    return out;
}

CoverageHour ituCoverageHour(const ItuReach& reach, const CoverageGrid& grid, GeoPoint home,
                             bool longPath, const CoverageChoice& choice,
                             const std::string& dateText, const std::string& timeText,
                             int threads) {
    return std::move(
        ituCoverageHours(reach, grid, home, longPath, choice, dateText, {timeText}, threads)
            .front());
}

CoverageSweeper ituCoverageSweeper(const Station& station, bool longPath, CoverageChoice choice,
                                   const itu::ModeRequest& mode, int threads, bool wholeDay) {
    struct State {
        std::unique_ptr<ItuReach> reach;
        std::string dayDate;
        std::vector<CoverageHour> day;  // with wholeDay: the hours 00:00 … 23:00 of dayDate
    };
    auto state = std::make_shared<State>();
    return [&station, longPath, choice, mode, threads, wholeDay, state](
               const CoverageGrid& grid, const std::string& dateText, const std::string& timeText,
               float SSN) {
        const int month = ((deriveDateTime({dateText, timeText}).monthIndex % 12) + 12) % 12 + 1;
        const ItuReach* reach = state->reach.get();
        if (reach == nullptr || reach->settings().month != month ||
            reach->settings().sunspotNumber != SSN) {
            state->reach = std::make_unique<ItuReach>(processItuData(),
                                                      ituReachSettings(station, month, SSN, mode));
            state->day.clear();
        }
        const StationDefaults d = withinLimits(station.defaults);
        const GeoPoint home{d.homeLatitude, d.homeLongitude};
        const bool wholeHour = timeText.size() == 5 && timeText.substr(2) == ":00";
        const int hour = wholeHour ? std::atoi(timeText.c_str()) : -1;
        if (!wholeDay || hour < 0 || hour > 23)
            return ituCoverageHour(*state->reach, grid, home, longPath, choice, dateText, timeText,
                                   threads);
        if (state->day.empty() || state->dayDate != dateText) {
            std::vector<std::string> times;
            for (int h = 0; h < 24; ++h) {
                char text[16];
                std::snprintf(text, sizeof text, "%02d:00", h);
                times.push_back(text);
            }
            state->day = ituCoverageHours(*state->reach, grid, home, longPath, choice, dateText,
                                          times, threads);
            state->dayDate = dateText;
        }
        return state->day[static_cast<std::size_t>(hour)];
    };
}

}  // namespace skyhop
