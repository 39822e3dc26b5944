#include "service/Predictions.h"

#include "base/HomeClock.h"
#include "service/Station.h"

namespace skyhop {

SelectedDateTime withHomeClock(SelectedDateTime texts, const LocalTime& clock,
                               float homeLongitudeEast) {
    if (!texts.dateText.empty() && !texts.timeText.empty()) return texts;
    const LocalTime home = asHomeClock(clock, homeLongitudeEast);
    if (texts.dateText.empty()) texts.dateText = home.dateText();
    if (texts.timeText.empty()) texts.timeText = home.timeText();
    return texts;
}

PredictionQuery predictionQuery(const Station& station, GeoPoint dx, PathMode mode,
                                const SelectedDateTime& when, float sunspotNumber) {
    const DerivedDateTime derived = deriveDateTime(when);
    PredictionQuery q;
    q.home = {station.defaults.homeLatitude, station.defaults.homeLongitude};
    q.dx = dx;
    q.mode = mode;
    q.month = static_cast<std::int16_t>(derived.monthIndex + 1);
    q.day = derived.day;
    q.localTimeHours = derived.hours;
    q.sunspotNumber = sunspotNumber;
    return q;
}

PathPrediction predictPath(const Station& station, const Engine& engine, GeoPoint dx, PathMode mode,
                           const SelectedDateTime& when, float sunspotNumber) {
    return engine.predict(station, predictionQuery(station, dx, mode, when, sunspotNumber));
}

std::vector<std::pair<std::size_t, std::size_t>> localDateRuns(
    const std::vector<ListedHour>& hours) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const LocalTime& at = hours[i].local;
        if (runs.empty() || hours[runs.back().first].local.day != at.day ||
            hours[runs.back().first].local.month != at.month ||
            hours[runs.back().first].local.year != at.year)
            runs.emplace_back(i, i);
        runs.back().second = i + 1;
    }
    return runs;
}

float localHoursOf(const ListedHour& hour) {
    const float hours = deriveDateTime({hour.localDateText(), hour.localTimeText()}).hours;
    return hour.engineLeadMinutes == 0 ? hours
                                       : hours + static_cast<float>(hour.engineLeadMinutes) / 60.0f;
}

std::vector<HourOfDay> predictDay(const Station& station, const Engine& engine, GeoPoint dx,
                                  PathMode mode, const std::vector<ListedHour>& hours,
                                  float sunspotNumber) {
    PredictionQuery q;
    q.home = {station.defaults.homeLatitude, station.defaults.homeLongitude};
    q.dx = dx;
    q.mode = mode;
    q.sunspotNumber = sunspotNumber;
    return predictDay(station, engine, q, hours);
}

std::vector<HourOfDay> predictDay(const Station& station, const Engine& engine,
                                  const PredictionQuery& query,
                                  const std::vector<ListedHour>& hours) {
    std::vector<std::pair<std::size_t, std::size_t>> runs = localDateRuns(hours);
    if (!engine.dependsOnDayOfMonth()) {
        // The month alone matters: the local dates of one month are one run.
        std::vector<std::pair<std::size_t, std::size_t>> months;
        for (const auto& run : runs) {
            if (!months.empty() &&
                hours[months.back().first].local.month == hours[run.first].local.month)
                months.back().second = run.second;
            else
                months.push_back(run);
        }
        runs = std::move(months);
    }
    std::vector<HourOfDay> day;
    day.reserve(hours.size());
    for (const auto& [begin, end] : runs) {
        // One query, the times beside it.
        const DerivedDateTime dated =
            deriveDateTime({hours[begin].localDateText(), hours[begin].localTimeText()});
        PredictionQuery q = query;
        q.month = static_cast<std::int16_t>(dated.monthIndex + 1);
        q.day = dated.day;
        q.localTimeHours = dated.hours;
        std::vector<float> times;
        for (std::size_t i = begin; i < end; ++i) times.push_back(localHoursOf(hours[i]));
        std::vector<PathPrediction> predictions = engine.predictTimes(station, q, times);
        for (std::size_t i = begin; i < end; ++i) {
            PathPrediction& p = predictions[i - begin];
            p.query.day = deriveDateTime({hours[i].localDateText(), hours[i].localTimeText()}).day;
            day.push_back({hours[i], hours[i].localTimeText(), std::move(p)});
        }
    }
    return day;
}

}  // namespace skyhop
