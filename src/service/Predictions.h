#pragma once
// The questions the doors beside the window ask, answered from explicit arguments: one
// prediction, a day of whole hours. Each returns results; texts come from the formatters.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/HourList.h"
#include "base/LocalTime.h"
#include "core/GeoPoint.h"
#include "geo/DateTimeText.h"
#include "service/Engine.h"

namespace skyhop {

struct Station;

// The texts with an empty date or time text taken from the home's clock, as the window's
// Dat/Tim dialog takes them: clock is the machine's (or a request's) Greenwich time.
SelectedDateTime withHomeClock(SelectedDateTime texts, const LocalTime& clock,
                               float homeLongitudeEast);

// The query from the station's home to dx (degrees, longitude positive East) for a date and time
// as the Dat/Tim dialog takes them ("MM-DD" or "MM-DD-YYYY", "HH:MM" or "HH:MM:SS") and a
// sunspot number.
PredictionQuery predictionQuery(const Station& station, GeoPoint dx, PathMode mode,
                                const SelectedDateTime& when, float sunspotNumber);

PathPrediction predictPath(const Station& station, const Engine& engine, GeoPoint dx, PathMode mode,
                           const SelectedDateTime& when, float sunspotNumber);

struct HourOfDay {
    ListedHour hour;       // the moment, UTC and local
    std::string timeText;  // "HH:MM", the home's local time the engine was given
    PathPrediction prediction;
};

// The path at each hour of the list (base/HourList.h), each predicted for its own local date and
// time at home; the path worked out once per local date where the engine can.
std::vector<HourOfDay> predictDay(const Station& station, const Engine& engine, GeoPoint dx,
                                  PathMode mode, const std::vector<ListedHour>& hours,
                                  float sunspotNumber);
// The same for a query (its date and time taken from each hour), with what it carries beside the
// path.
std::vector<HourOfDay> predictDay(const Station& station, const Engine& engine,
                                  const PredictionQuery& query,
                                  const std::vector<ListedHour>& hours);

// Runs of consecutive hours of the list on one local date, as [begin, end) index pairs: the
// engines take a date and times of day, and a UTC day spans two local dates.
std::vector<std::pair<std::size_t, std::size_t>> localDateRuns(
    const std::vector<ListedHour>& hours);

// The local time of day the engines take for an hour (hours + minutes / 60, as a time text reads,
// and the hour's engineLeadMinutes: 24 for the October hour without a summer reading).
float localHoursOf(const ListedHour& hour);

}  // namespace skyhop
