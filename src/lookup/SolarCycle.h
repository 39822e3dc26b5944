#pragma once
// Monthly sunspot numbers: the import of the observed and the predicted monthly solar cycle as the
// space-weather service of NOAA publishes them (JSON arrays of monthly objects), the station's
// SOLAR.JSON that keeps one value a month, and the smoothed value for a prediction's month.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace skyhop {

enum class SolarSource { Observed, Predicted };

struct SolarValue {
    float ssn = 0;
    SolarSource source = SolarSource::Observed;
};

// Keyed by year × 12 + month − 1.
struct SolarTable {
    std::map<int, SolarValue> months;
};

inline int solarMonthKey(int year, int month) {
    return year * 12 + month - 1;
}
// "YYYY-MM" of a key.
std::string solarMonthText(int key);

struct SolarImport {
    SolarTable table;  // the merged table
    SolarSource kind = SolarSource::Observed;
    int months = 0;     // monthly values the file gave (−1 entries not counted)
    std::string error;  // empty when read; else what was expected
};

// Merges an observed file ("smoothed_ssn") or a predicted file ("predicted_ssn") into existing: an
// observed value wins over a predicted one for the same month, −1 marks a missing value, and a
// newer import of the same kind replaces that kind's values.
SolarImport importSolarCycle(std::string_view json, const SolarTable& existing);

// SOLAR.JSON: {"months": [{"month": "YYYY-MM", "ssn": N, "from": "observed"|"predicted"}, ...]}.
std::string solarJsonText(const SolarTable& table);
struct SolarRead {
    SolarTable table;
    std::string error;
};
SolarRead parseSolarJson(std::string_view json);

struct SolarChoice {
    float ssn = 0;
    int key = 0;         // the month the value is of
    bool exact = false;  // false: the nearest month that has one
    SolarSource source = SolarSource::Observed;
};

// The value of the month, else of the nearest month that has one (the earlier of two as near).
std::optional<SolarChoice> smoothedSunspotNumber(const SolarTable& table, int year, int month);

}  // namespace skyhop
