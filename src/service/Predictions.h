#pragma once
// The questions the doors beside the window ask, answered from explicit arguments: one
// prediction, a day of whole hours. Each returns results; texts come from the formatters.

#include <string>
#include <vector>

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
    std::string timeText;  // "HH:00", the home's local time
    PathPrediction prediction;
};

// Hours 00:00 … 23:00 of a date text, the path worked out once where the engine can.
std::vector<HourOfDay> predictDay(const Station& station, const Engine& engine, GeoPoint dx,
                                  PathMode mode, const std::string& dateText, float sunspotNumber);
// The same for a query of the date (its time ignored), with what it carries beside the path.
std::vector<HourOfDay> predictDay(const Station& station, const Engine& engine,
                                  const PredictionQuery& query, const std::string& dateText);

}  // namespace skyhop
