#pragma once
// A prediction as the JSON object of `skyhop predict --json` and of the API, the hours as their
// list, and what a DX text named.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/FloatJson.h"
#include "core/JsonSchema.h"
#include "lookup/Target.h"
#include "service/Engine.h"

namespace skyhop {

inline constexpr int kSchemaVersion = kJsonSchemaVersion;  // core/JsonSchema.h

// "YYYY-MM-DDTHH:MMZ" of a local date and time at home (year, month 1 ... 12, day 1 ... 31, hours
// 0 ... 24, home longitude degrees East): the time of day the model's GMT (hours, rounded to the
// minute), the date the local one moved by the days that local − longitude/15 − the summer hour
// falls before or after it.
std::string utcIsoText(int year, int month, int day, float localHours, float homeLongitudeEast,
                       float gmtHours);
// utcIsoText of a classic prediction: its query's local date (in year) and time, its model GMT.
std::string predictionUtcIso(const PathPrediction& prediction, int year);

// "YYYY-MM-DD" and "HH:MM" of a local date and time.
std::string localDateIso(int year, int month, int day);
std::string localTimeIso(float localHours);
// The year of a date text as the Dat/Tim dialog takes it ("MM-DD-YYYY"), else fallbackYear
// (a text "MM-DD" means this year).
int dateTextYear(const std::string& dateText, int fallbackYear);
// The model's GMT brought within 0 <= hours < 24.
float gmtWithinDay(float gmtHours);

// schemaVersion, engine, home, dx, path, utc, localDate, localTime, gmtHours, ssn, ssnSource,
// hops, d, fMuf, fLuf, eCutoff, elev, rSlant, phid, pathLoss, rangeKm, rangeNm, azimuth,
// controlPoints, reflectionPoints, frequencies, report. home and dx also carry their 6-character
// locator; ssnSource says where the sunspot number came from. year is the local date's (the
// query holds month and day). A classic prediction.
FloatJson predictionJson(const PathPrediction& prediction, const std::vector<std::string>& report,
                         const std::string& ssnSource, int year);

struct HourOfDay;

// The hours as predict --hours --json gives them: {schemaVersion, hours}, each hour's
// predictionJson with its signal report (the year its local date's), with the DX's "to" when it
// was named.
FloatJson hoursJson(const std::vector<HourOfDay>& hours, const std::string& ssnSource,
                    const std::optional<Target>& named);

// What a DX text named when it was not a LAT,LON: text, kind, label and, for calls, prefixes and
// countries, the entity {name, prefix, cqZone, ituZone, continent} (the "to" of predict --json).
FloatJson namedDxJson(const Target& named);

}  // namespace skyhop
