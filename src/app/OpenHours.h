#pragma once
// `skyhop open --hours` as text: the hours of service/OpenList.h as a table of stations by hour
// and as CSV.

#include <span>
#include <string>
#include <vector>

#include "core/GeoPoint.h"
#include "lookup/LookupReport.h"
#include "service/OpenList.h"

namespace skyhop {

// One row per station open at some hour (most hours first, then the best PR of the day), one
// column per hour with the strongest open band in metres, "." where none is open; the heading
// names the home (degrees, longitude positive East), the date and the path mode. A UTC day's
// columns are its UTC hours with the local hour beneath.
std::string openHoursTable(GeoPoint home, PathMode mode, const std::vector<OpenHour>& hours,
                           int positions, const SunspotUsed& sunspots,
                           const std::string& call = {});
// What the heading says of the hours after the path mode: " path, hour by hour (UTC; 00:00Z is
// 20:00 at home on 06-20)" or, for a local day, " path, hour by hour (local; 00:00 is 04:00Z)".
// firstGmt: the first hour's "HH:MMZ" as the model works it out.
std::string hourTableHeading(const ListedHour& first, const std::string& firstGmt);
// The date the heading names: the UTC date or the local one, "MM-DD".
std::string hourTableDate(const ListedHour& first);
// The rows of such a table, for either engine: the column heads of the day's hours (a UTC day's
// UTC hours with the home's local hours beneath them, a local day's local hours), and a
// station's row with its band number (1 … 8, 0 for none) at each hour and its hours open.
std::string hourTableColumns(const std::vector<ListedHour>& hours);
std::string hourTableRow(const AtlasEntry& first, std::span<const int> bands, int hoursOpen);
// Header row, then one row per hour and open station: the moment as the JSON schema writes it
// (utc as ISO 8601, localDate, localTime), prefix,
// country, lat, lon (East), range, azimuth, hops, Fmuf, F.LUF, bestPR and the PR of each band,
// empty where shut.
std::string openHoursCsv(const std::vector<OpenHour>& hours);

}  // namespace skyhop
