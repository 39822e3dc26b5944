#pragma once
// predict --engine itu: the command line's request for the ITU engine (service/ItuEngine) and
// its answer through the service's formatters, one hour or the 24 whole hours of the date; the
// antenna pattern files it names are read here.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/HourList.h"
#include "core/GeoPoint.h"
#include "geo/DateTimeText.h"
#include "options/ModeOptions.h"
#include "service/ItuEngine.h"
#include "service/Predictions.h"

namespace skyhop {

struct Station;

struct ItuPredictRequest {
    GeoPoint home;  // degrees, east positive
    GeoPoint dx;
    bool longPath = false;
    SelectedDateTime when;  // the home's local date and time texts
    float sunspotNumber = 0;
    std::vector<double> frequenciesMhz = ituDefaultFrequencies();
    std::optional<double> powerWatts;  // default SKYHOP.DEF's
    std::string antennas = "station";  // station, isotropic, FILE or FILE,FILE
    bool hours = false;                // the hours of a day instead of the one time
    std::vector<ListedHour> day;       // with hours: those (base/HourList); empty: the local date's
    ModeChoice mode;                   // --mode (or --snr, --bandwidth) and --noise
};

// The engine's query for the request: FatalError for an antenna file that cannot be read or
// parsed (file and line).
PredictionQuery ituQuery(const Station& station, const ItuPredictRequest& request);
// The hours asked: the one time, or with hours those of the day (each at its own local date and
// time).
std::vector<HourOfDay> ituPredictHours(const Station& station, const ItuPredictRequest& request);

// The prediction as JSON (an object, or with hours one whose `hours` lists them, each with its
// moment) and as text lines.
nlohmann::ordered_json ituPredictionJson(const Station& station, const ItuPredictRequest& request);
std::vector<std::string> ituPredictionText(const Station& station,
                                           const ItuPredictRequest& request);

// "--freq 7.1,14.175": each 1.6 … 30 MHz; BadArgument otherwise.
std::vector<double> parseFrequencies(const std::string& text);

}  // namespace skyhop
