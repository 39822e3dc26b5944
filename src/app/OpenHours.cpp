#include "app/OpenHours.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>

#include "app/OpenCommand.h"
#include "core/BandTable.h"
#include "options/SunspotOption.h"

namespace skyhop {

namespace {

constexpr int kHoursPerDay = 24;
constexpr std::size_t kCountryWidth = 16;
// The bands 1 … 8 by their wavelength in metres, as hams name them.
constexpr std::array<const char*, kBandCount> kBandMetres = {"80", "40", "30", "20",
                                                             "17", "15", "12", "10"};

std::string shortest(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

// The strongest open band of a station in one hour.
const OpenBand& strongest(const OpenStation& s) {
    return *std::max_element(s.bands.begin(), s.bands.end(),
                             [](const OpenBand& a, const OpenBand& b) { return a.PR < b.PR; });
}

// A station over the day: its hours open, its best PR and, per hour, the strongest band (0: shut).
struct StationDay {
    const OpenStation* first = nullptr;  // its listing in the first hour it is open
    int hoursOpen = 0;
    float bestPR = 0;
    std::array<int, kHoursPerDay> band{};
};

std::vector<StationDay> stationDays(const std::vector<OpenHour>& hours) {
    std::map<const AtlasEntry*, StationDay> days;  // by the position's first atlas entry
    for (std::size_t h = 0; h < hours.size(); ++h) {
        for (const OpenStation& s : hours[h].stations) {
            StationDay& day = days[s.entries.front()];
            if (day.first == nullptr) {
                day.first = &s;
                day.bestPR = s.bestPR;
            }
            ++day.hoursOpen;
            day.bestPR = std::max(day.bestPR, s.bestPR);
            day.band[h] = strongest(s).band;
        }
    }
    std::vector<StationDay> list;
    list.reserve(days.size());
    for (auto& [entry, day] : days) list.push_back(day);
    std::sort(list.begin(), list.end(), [](const StationDay& a, const StationDay& b) {
        if (a.hoursOpen != b.hoursOpen) return a.hoursOpen > b.hoursOpen;
        if (a.bestPR != b.bestPR) return a.bestPR > b.bestPR;
        return a.first->entries.front() < b.first->entries.front();  // atlas order
    });
    return list;
}

}  // namespace

std::string hourTableHeading(const ListedHour& first, const std::string& firstGmt) {
    if (first.day == HourDay::Utc)
        return " path, hour by hour (UTC; " + first.utcLabel() + " is " + first.localTimeText() +
               " at home on " + first.localDateIso().substr(5) + ")";
    return " path, hour by hour (local; 00:00 is " + firstGmt + ")";
}

std::string hourTableDate(const ListedHour& first) {
    return first.listed().dateText().substr(0, 5);
}

std::string openHoursTable(GeoPoint home, PathMode mode, const std::vector<OpenHour>& hours,
                           int positions, const SunspotUsed& sunspots, const std::string& call) {
    const std::vector<StationDay> days = stationDays(hours);
    std::string text =
        openTableHeading(home, hours.empty() ? "" : hourTableDate(hours.front().hour), call);
    text.append(", ")
        .append(mode == PathMode::Short ? "short" : "long")
        .append(hours.empty() ? "" : hourTableHeading(hours.front().hour, hours.front().gmt))
        .append(": ")
        .append(std::to_string(days.size()))
        .append(" of ")
        .append(std::to_string(positions))
        .append(" positions open at some hour; ")
        .append(sunspotsLine(sunspots))
        .append("\n");
    std::vector<ListedHour> listed;
    listed.reserve(hours.size());
    for (const OpenHour& h : hours) listed.push_back(h.hour);
    text += hourTableColumns(listed);
    for (const StationDay& day : days)
        text += hourTableRow(*day.first->entries.front(),
                             std::span<const int>(day.band.data(), hours.size()), day.hoursOpen);
    text +=
        "Each hour: the strongest feasible band in metres (. none); feasible: PR > -20, "
        "f > 0.8 x F.LUF, f < 1.2 x Fmuf\n";
    return text;
}

std::string hourTableColumns(const std::vector<ListedHour>& hours) {
    if (hours.empty() || hours.front().day != HourDay::Utc) {
        std::string text = "Prefix Country         ";
        for (const ListedHour& h : hours) text.append(" ").append(h.localTimeText().substr(0, 2));
        return text + "  Hours\n";
    }
    std::string utc = "Prefix Country      UTC";
    std::string local = "                  Local";
    for (const ListedHour& h : hours) {
        utc.append(" ").append(h.utcLabel().substr(0, 2));
        local.append(" ").append(h.localTimeText().substr(0, 2));
    }
    return utc + "  Hours\n" + local + "\n";
}

std::string hourTableRow(const AtlasEntry& first, std::span<const int> bands, int hoursOpen) {
    char head[32];
    std::snprintf(head, sizeof head, "%-6s %-16s", first.prefix.substr(0, 6).c_str(),
                  first.country.substr(0, kCountryWidth).c_str());
    std::string text = head;
    for (int band : bands) text.append(" ").append(band == 0 ? " ." : kBandMetres[band - 1]);
    char count[16];
    std::snprintf(count, sizeof count, "  %5d\n", hoursOpen);
    return text + count;
}

std::string openHoursCsv(const std::vector<OpenHour>& hours) {
    std::string csv =
        "utc,localDate,localTime,prefix,country,lat,lon,rangeKm,azimuth,hops,Fmuf,F.LUF,bestPR";
    for (int i = 0; i < kBandCount; ++i)
        csv.append(",PR_").append(shortest(BandTable[i].frequencyMHz));
    csv += '\n';
    for (const OpenHour& h : hours) {
        for (const OpenStation& s : h.stations) {
            const AtlasEntry& first = *s.entries.front();
            std::string country = first.country;
            std::replace(country.begin(), country.end(), ',', ' ');
            csv.append(h.utc)
                .append(",")
                .append(h.hour.localDateIso())
                .append(",")
                .append(h.timeText)
                .append(",")
                .append(first.prefix);
            csv.append(",").append(country);
            for (float value : {first.latitude, -first.longitude, s.rangeKm, s.azimuthDeg})
                csv.append(",").append(shortest(value));
            csv.append(",").append(std::to_string(s.hops));
            for (float value : {s.Fmuf, s.F_LUF, s.bestPR}) csv.append(",").append(shortest(value));
            std::array<std::string, kBandCount> pr;
            for (const OpenBand& b : s.bands) pr[b.band - 1] = shortest(b.PR);
            for (const std::string& value : pr) csv.append(",").append(value);
            csv += '\n';
        }
    }
    return csv;
}

}  // namespace skyhop
