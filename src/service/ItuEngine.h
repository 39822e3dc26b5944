#pragma once
// The ITU engine behind the Engine interface: Recommendation ITU-R P.533 on the ITU's numerical
// maps (itu/), per frequency of the query the median field strength and receiver power with the
// mode that sets them, judged against the noise for the query's operating mode, and the path's
// MUF with its spread and the mode's LUF. Its data are the process's (processItuData), the
// month's files read at its first question; a missing or damaged file is a FatalError.

#include <vector>

#include "service/Engine.h"

namespace skyhop {

class ItuEngine final : public Engine {
public:
    std::string_view name() const override { return "itu"; }
    PathPrediction predict(const Station& station, const PredictionQuery& query) const override;
    // The path planned once (geometry, magnetic field, the composite method's day), then each
    // time; the UTC hour of each is the home's local time less the longitude and summer hour.
    std::vector<PathPrediction> predictTimes(
        const Station& station, const PredictionQuery& query,
        const std::vector<float>& localTimesHours) const override;
    // The month's maps and the UTC hour decide; the day of the month does not.
    bool dependsOnDayOfMonth() const override { return false; }
};

// The ten amateur bands 160 … 10 m, MHz: the frequencies of a query that names none.
const std::vector<double>& ituDefaultFrequencies();

// The ITU detail of a prediction; the prediction must come from the ITU engine.
const ItuDetail& ituDetail(const PathPrediction& prediction);

}  // namespace skyhop
