#pragma once
// `skyhop open --engine itu` as text: the table of one hour, or of the hours of a date, of the
// stations the ITU engine finds workable in a mode (service/ItuOpenList).

#include <string>
#include <vector>

#include "options/SunspotOption.h"
#include "service/ItuOpenList.h"

namespace skyhop {

struct Station;

// The table of one hour, or with several hours one row per station open at some hour (most
// hours first) and a column per hour with its most reliable band in metres.
std::string ituOpenText(const Station& station, const ItuReach& reach, const ItuOpenQuery& query,
                        const std::vector<ItuOpenHour>& hours, const SunspotUsed& sunspots,
                        const std::string& call, bool byHour);
}  // namespace skyhop
