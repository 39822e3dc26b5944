#pragma once
// `skyhop predict --hours`: one path for every hour of a day (the 24 UTC hours of a UTC date, or
// with --local the home's local hours), as an aligned table, CSV or a JSON list of the objects of
// `skyhop predict --json`, optionally drawn as a chart.

#include <optional>
#include <string>
#include <vector>

#include "options/StationLookup.h"
#include "options/SunspotOption.h"
#include "service/Predictions.h"

namespace skyhop {

enum class HoursFormat { Table, Json, Csv };

struct HoursRequest {
    DxOption dx;  // as --to gave it: slot 1 is filled from it, and a named DX is the JSON's "to"
    bool longPath = false;
    std::optional<OptionDate> date;  // none: the clock's
    HourDay day = HourDay::Utc;      // the UTC date's hours, or the local date's (--local)
    HoursFormat format = HoursFormat::Table;
    std::string chartPath;             // empty: no chart
    std::optional<SunspotOption> ssn;  // --ssn; none: SKYHOP.DEF's
    std::optional<GeoPoint> home;      // --home; none: SKYHOP.DEF's
    std::string call;                  // the station's call for the headers; empty: none
};

// Columns: the UTC hour (HH:00Z) and the local time beside it (for a local day: local time, then
// GMT), hops, ELEV, Fmuf, F.LUF, E.CUTOFF, then PR per band with "*" where the band is feasible;
// numbers rounded as the screen shows them. A line "Station CALL" before them when the call is
// known, and for a UTC day the line of utcDayLine.
std::string hoursTable(const std::vector<HourOfDay>& hours, const std::string& call = {});
// Header row, then one row per hour: the moment as the JSON schema writes it (utc as ISO 8601,
// localDate, localTime), then the numbers as the shortest text that reads back to the float.
std::string hoursCsv(const std::vector<HourOfDay>& hours);

// Prints the chosen format and writes the chart; returns the exit status. FatalError propagates.
int runHours(const HoursRequest& request);

}  // namespace skyhop
