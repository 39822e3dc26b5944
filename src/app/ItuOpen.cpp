#include "app/ItuOpen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/OpenCommand.h"
#include "app/OpenHours.h"
#include "core/StationLimits.h"
#include "itu/noise/ManMadeNoise.h"
#include "service/OpenList.h"
#include "service/Station.h"

namespace skyhop {

namespace {

GeoPoint homeOf(const Station& station) {
    const StationDefaults d = withinLimits(station.defaults);
    return {d.homeLatitude, d.homeLongitude};
}

std::string modeLine(const ItuReach& reach) {
    const itu::ModeRequest& m = reach.settings().mode;
    char text[160];
    std::snprintf(text, sizeof text, "ITU engine, %s (%s noise, reliability >= %.0f %%)",
                  m.mode.name.c_str(), std::string(itu::noiseEnvironmentName(m.noise)).c_str(),
                  m.minReliabilityPercent);
    return text;
}

std::string hourTable(const Station& station, const ItuReach& reach, const ItuOpenQuery& query,
                      const ItuOpenHour& hour, std::size_t positions, const SunspotUsed& sunspots,
                      const std::string& call) {
    const GeoPoint home = homeOf(station);
    std::string text = openTableHeading(home, query.dateText, call);
    text.append(" at ")
        .append(hour.timeText.substr(0, 5))
        .append(" local ")
        .append(hour.gmt)
        .append(", ")
        .append(query.longPath ? "long" : "short")
        .append(" path, ")
        .append(modeLine(reach))
        .append(": ")
        .append(std::to_string(hour.stations.size()))
        .append(" of ")
        .append(std::to_string(positions))
        .append(" positions; ")
        .append(sunspotsLine(sunspots))
        .append("\n");
    text += "Prefix Country                    Range km   Az  Bands MHz:reliability %\n";
    for (const ItuOpenStation& s : hour.stations) {
        char line[96];
        std::snprintf(line, sizeof line, "%-6s %-26s %9.0f %4.0f ",
                      s.entries.front()->prefix.substr(0, 6).c_str(),
                      s.entries.front()->country.substr(0, 26).c_str(),
                      static_cast<double>(s.rangeKm), static_cast<double>(s.azimuthDeg));
        text += line;
        for (const ItuOpenBand& b : s.bands) {
            std::snprintf(line, sizeof line, " %.1f:%.0f", b.reach.frequencyMhz,
                          std::floor(b.reach.reliabilityPercent));
            text += line;
        }
        text += '\n';
    }
    return text;
}

// A station over the day: hours open, best reliability, and per hour the most reliable band.
struct StationDay {
    const ItuOpenStation* first = nullptr;
    int hoursOpen = 0;
    double best = 0;
    std::vector<int> band;
};

std::string dayTable(const Station& station, const ItuReach& reach, const ItuOpenQuery& query,
                     const std::vector<ItuOpenHour>& hours, std::size_t positions,
                     const SunspotUsed& sunspots, const std::string& call) {
    std::map<const AtlasEntry*, StationDay> byEntry;
    for (std::size_t h = 0; h < hours.size(); ++h) {
        for (const ItuOpenStation& s : hours[h].stations) {
            StationDay& day = byEntry[s.entries.front()];
            if (day.first == nullptr) {
                day.first = &s;
                day.band.assign(hours.size(), 0);
            }
            ++day.hoursOpen;
            day.best = std::max(day.best, s.bestReliabilityPercent);
            const auto most = std::max_element(
                s.bands.begin(), s.bands.end(), [](const ItuOpenBand& a, const ItuOpenBand& b) {
                    return a.reach.reliabilityPercent < b.reach.reliabilityPercent;
                });
            day.band[h] = most->band;
        }
    }
    std::vector<StationDay> days;
    days.reserve(byEntry.size());
    for (auto& [entry, day] : byEntry) days.push_back(day);
    std::sort(days.begin(), days.end(), [](const StationDay& a, const StationDay& b) {
        if (a.hoursOpen != b.hoursOpen) return a.hoursOpen > b.hoursOpen;
        if (a.best != b.best) return a.best > b.best;
        return a.first->entries.front() < b.first->entries.front();  // atlas order
    });
    std::string text = openTableHeading(
        homeOf(station), hours.empty() ? query.dateText : hourTableDate(hours.front().hour), call);
    text.append(", ")
        .append(query.longPath ? "long" : "short")
        .append(hours.empty() ? "" : hourTableHeading(hours.front().hour, hours.front().gmt))
        .append(", ")
        .append(modeLine(reach))
        .append(": ")
        .append(std::to_string(days.size()))
        .append(" of ")
        .append(std::to_string(positions))
        .append(" positions open at some hour; ")
        .append(sunspotsLine(sunspots))
        .append("\n");
    std::vector<ListedHour> listed;
    listed.reserve(hours.size());
    for (const ItuOpenHour& h : hours) listed.push_back(h.hour);
    text += hourTableColumns(listed);
    for (const StationDay& day : days)
        text += hourTableRow(*day.first->entries.front(), day.band, day.hoursOpen);
    text += "Each hour: the band in metres with the highest reliability for the mode (. none)\n";
    return text;
}

}  // namespace

std::string ituOpenText(const Station& station, const ItuReach& reach, const ItuOpenQuery& query,
                        const std::vector<ItuOpenHour>& hours, const SunspotUsed& sunspots,
                        const std::string& call, bool byHour) {
    const std::size_t positions = distinctPositions(station.atlas).size();
    if (!byHour) return hourTable(station, reach, query, hours.front(), positions, sunspots, call);
    return dayTable(station, reach, query, hours, positions, sunspots, call);
}

}  // namespace skyhop
