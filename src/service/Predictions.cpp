#include "service/Predictions.h"

#include <cstdio>

#include "base/HomeClock.h"
#include "service/Station.h"

namespace skyhop {

namespace {

constexpr int kHoursPerDay = 24;

std::string hourText(int hour) {
    char time[8];
    std::snprintf(time, sizeof time, "%02d:00", hour);
    return time;
}

}  // namespace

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

std::vector<HourOfDay> predictDay(const Station& station, const Engine& engine, GeoPoint dx,
                                  PathMode mode, const std::string& dateText, float sunspotNumber) {
    // The date is the same for every hour: one query, the times beside it.
    return predictDay(station, engine,
                      predictionQuery(station, dx, mode, {dateText, hourText(0)}, sunspotNumber),
                      dateText);
}

std::vector<HourOfDay> predictDay(const Station& station, const Engine& engine,
                                  const PredictionQuery& q, const std::string& dateText) {
    std::vector<float> times;
    std::vector<std::string> texts;
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        texts.push_back(hourText(hour));
        times.push_back(deriveDateTime({dateText, texts.back()}).hours);
    }
    std::vector<PathPrediction> predictions = engine.predictTimes(station, q, times);
    std::vector<HourOfDay> day;
    day.reserve(predictions.size());
    for (std::size_t i = 0; i < predictions.size(); ++i)
        day.push_back({texts[i], std::move(predictions[i])});
    return day;
}

}  // namespace skyhop
