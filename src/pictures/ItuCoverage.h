#pragma once
// map --engine itu: one time's cells of a coverage grid judged by the ITU engine for a mode,
// each cell the path from home to its centre as `open --engine itu` judges a station there.
// Reliability and S/N on one band, the best band by reliability, the usable bands' count or
// the operational MUF; the rows shared over threads, the same for any thread count.

#include <string>
#include <vector>

#include "coverage/CoverageGrid.h"
#include "coverage/CoverageHour.h"
#include "coverage/CoverageQuantity.h"
#include "itu/PathReliability.h"
#include "pictures/CoverageRun.h"
#include "service/ItuReach.h"

namespace skyhop {

// The home (degrees, longitude positive East) at the local date and time texts; the UTC hour
// and the month are the reach's. Best band: the usable band of highest reliability (the
// higher band on a tie), 0 for none; S/N: NaN where no mode reaches the cell.
CoverageHour ituCoverageHour(const ItuReach& reach, const CoverageGrid& grid, GeoPoint home,
                             bool longPath, const CoverageChoice& choice,
                             const std::string& dateText, const std::string& timeText, int threads);

// The same for several local times of the date, each cell's path planned once for them all.
std::vector<CoverageHour> ituCoverageHours(const ItuReach& reach, const CoverageGrid& grid,
                                           GeoPoint home, bool longPath,
                                           const CoverageChoice& choice,
                                           const std::string& dateText,
                                           const std::vector<std::string>& timeTexts, int threads);

struct Station;

// The sweeper of a coverage run for the station (which must outlive it): the ITU data read at
// its first call, for the month of the date it is given, and every call then as
// ituCoverageHour; with wholeDay, the first whole hour asked sweeps the date's 24 whole hours
// at once and the others are answered from them (the same cells). FatalError for missing or
// damaged ITU data.
CoverageSweeper ituCoverageSweeper(const Station& station, bool longPath, CoverageChoice choice,
                                   const itu::ModeRequest& mode, int threads,
                                   bool wholeDay = false);

}  // namespace skyhop
