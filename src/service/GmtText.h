#pragma once
// Greenwich time as the text outputs print it beside the home's local time.

#include <string>
#include <vector>

#include "base/HourList.h"

namespace skyhop {

// "HH:MMZ" for GMT in hours, rounded to the minute and brought into 00:00 … 23:59.
std::string gmtText(float gmtHours);

// The line that heads a UTC day's table: the UTC date and, for each local date (and offset) the
// hours fall on, its offset from UTC and the first UTC hour on it ("UTC day 2026-06-21; local time
// at home: 06-20 (UTC-04:00) from 00:00Z, 06-21 (UTC-04:00) from 04:00Z"). Empty for a local day.
std::string utcDayLine(const std::vector<ListedHour>& hours);

// The summary row with "HH:MMZ" after its "Local": "14:00 Local" becomes "14:00 Local 18:00Z".
// A row without "Local" is returned as it is.
std::string withGmtBesideLocal(const std::string& row, float gmtHours);

}  // namespace skyhop
