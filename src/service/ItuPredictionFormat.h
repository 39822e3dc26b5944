#pragma once
// The ITU engine's predictions as `predict --engine itu` and the API give them: the JSON object
// of one hour (or of the hours, each with its moment) and the text lines of one or more hours
// of a path, per frequency the field strength, received power with its S-meter reading and the
// mode that sets it, the noise, signal-to-noise ratio, reliability and verdict for the operating
// mode, and each hour's MUF with its spread and the mode's LUF.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "service/Engine.h"
#include "service/Predictions.h"

namespace skyhop {

// schemaVersion, engine, mode, requiredSnr, requiredSnrDb, bandwidthHz, noise, minReliability,
// home, dx, path, utc, localDate, localTime, gmtHours, distanceKm, mufMhz with its deciles,
// basicMufMhz with its deciles, lufMhz and frequencies. year: the local date's. An ITU
// prediction.
nlohmann::ordered_json ituPredictionJson(const PathPrediction& prediction, int year);
// {schemaVersion, engine, hours}: each hour's ituPredictionJson (the year its local date's).
nlohmann::ordered_json ituHoursJson(const std::vector<HourOfDay>& hours);
// The heading (distance, path, R12, the mode line), then per prediction its hour's line and
// table. Predictions of one path, from the ITU engine.
std::vector<std::string> ituPredictionText(const std::vector<PathPrediction>& predictions);
// The same for the hours of a day: a UTC day's hours labelled UTC first with the local time
// beside, after the line of utcDayLine; a local day's as above.
std::vector<std::string> ituPredictionText(const std::vector<HourOfDay>& hours);

}  // namespace skyhop
