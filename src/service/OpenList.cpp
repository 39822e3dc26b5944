/*
 * Predicts every distinct place in a station's atlas, keeps those with a usable band, for one
 * moment or a list of hours, and filters, orders and writes them as JSON. Both searches start from
 * distinctPositions, reduce each prediction to an OpenStation through openStation and sort by
 * bestPR; the hourly one shares the positions among threads and gathers the results afterwards.
 * The stations hold pointers into the atlas, so its entries must stay in place until the JSON is
 * written. Both searches need a classic engine, because openStation reads the classic detail.
 */
#include "service/OpenList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "base/TakenItems.h"
#include "lookup/BandName.h"
#include "propagation/HopGeometry.h"
#include "service/ClassicEngine.h"
#include "service/GmtText.h"
#include "service/Predictions.h"
#include "service/Station.h"

namespace skyhop {

namespace {

// The position an atlas group stands for: its first entry, the atlas's positive-West longitude
// negated to positive East.
GeoPoint atlasPoint(const AtlasEntry& first) {
    return {first.latitude, -first.longitude};
}

// The position as an open station from one prediction, highest band first: nothing when no band
// (with onlyBand 1 … 8: not that band) is usable.
std::optional<OpenStation> openStation(const PathPrediction& p, int onlyBand) {
    const ClassicDetail& classic = classicDetail(p);
    OpenStation s;
    // The index is signed so that counting down can end below zero; band numbers are the index
    // plus one.
    for (int i = static_cast<int>(p.frequencies.size()) - 1; i >= 0; --i) {
        if (onlyBand != 0 && i + 1 != onlyBand) continue;
        const FrequencyResult& f = p.frequencies[static_cast<std::size_t>(i)];
        if (!f.usable) continue;
        // The first usable band sets bestPR whatever its value, because the initial 0 would beat
        // negative levels: −20 and then −12 must give −12, not 0.
        if (s.bands.empty() || f.receivedPowerDb > s.bestPR) s.bestPR = f.receivedPowerDb;
        s.bands.push_back({i + 1, f.frequencyMhz, f.receivedPowerDb});
    }
    if (s.bands.empty()) return std::nullopt;
    s.rangeKm = p.summary.rangeKm;
    s.rangeNm = p.summary.rangeNm;
    s.azimuthDeg = p.summary.azimuthDeg;
    s.hops = classic.hops;
    s.Fmuf = classic.Fmuf;
    s.F_LUF = classic.F_LUF;
    return s;
}

// Strongest first; stations of equal strength keep the atlas's order.
void sortStrongestFirst(std::vector<OpenStation>& open) {
    std::stable_sort(open.begin(), open.end(), [](const OpenStation& a, const OpenStation& b) {
        return a.bestPR > b.bestPR;
    });
}

}  // namespace

std::vector<std::vector<const AtlasEntry*>> distinctPositions(const DxAtlas& atlas) {
    // Entries at A, B, A give the groups {A, A} and {B}. No group is ever empty, which lets
    // callers take front() without a check.
    std::vector<std::vector<const AtlasEntry*>> groups;
    // Each position's group by its coordinates, compared as numbers (0 and -0 are one position);
    // a coordinate that is not a number equals nothing, so its entry stands alone.
    std::map<std::pair<float, float>, std::size_t> groupAt;
    for (const AtlasEntry& entry : atlas.entries) {
        // Such an entry must stay out of the map: a NaN key breaks the ordering that the map's
        // search relies on.
        if (std::isnan(entry.latitude) || std::isnan(entry.longitude)) {
            groups.push_back({&entry});
            continue;
        }
        // groups.size() is the index the new group is about to get; for a known position it is
        // ignored and the stored index is used. Indices stay valid when groups reallocates, where
        // pointers to its elements would not.
        const auto [at, isNew] =
            groupAt.try_emplace({entry.latitude, entry.longitude}, groups.size());
        if (isNew) {
            groups.push_back({&entry});
        } else {
            groups[at->second].push_back(&entry);
        }
    }
    return groups;
}

std::vector<OpenStation> findOpenStations(const Station& station, const Engine& engine,
                                          PathMode mode, const SelectedDateTime& when,
                                          float sunspotNumber, int onlyBand) {
    std::vector<OpenStation> open;
    for (std::vector<const AtlasEntry*>& group : distinctPositions(station.atlas)) {
        // The group's front is needed here, before the group is moved into the station below.
        const PathPrediction p =
            predictPath(station, engine, atlasPoint(*group.front()), mode, when, sunspotNumber);
        std::optional<OpenStation> s = openStation(p, onlyBand);
        if (!s) continue;
        s->entries = std::move(group);
        open.push_back(std::move(*s));
    }
    sortStrongestFirst(open);
    return open;
}

// Runs in three stages: the labels of each hour, the predictions by position and local date, and
// the regrouping by hour. The slot order set in the second stage is what the third depends on.
std::vector<OpenHour> findOpenEveryHour(const Station& station, const Engine& engine, PathMode mode,
                                        const std::vector<ListedHour>& listed, float sunspotNumber,
                                        int onlyBand, unsigned threadCount) {
    std::vector<OpenHour> hours(listed.size());
    std::vector<float> times;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // hours, times and listed share one index throughout, and the runs below are ranges of
        // that same index.
        OpenHour& h = hours[i];
        h.hour = listed[i];
        h.timeText = listed[i].localTimeText();
        times.push_back(localHoursOf(listed[i]));
        const LocalTime& local = listed[i].local;
        const float lon = station.defaults.homeLongitude;
        const float gmt = gmtFromLocalTime(times.back(), lon, local.month);
        h.gmt = gmtText(gmt);
        h.utc = utcIsoText(local.year, local.month, local.day, times.back(), lon, gmt);
    }
    // Each run is a half-open range of hours with one local date; a UTC day can span two such
    // dates and so need two runs.
    const std::vector<std::pair<std::size_t, std::size_t>> runs = localDateRuns(listed);
    std::vector<PredictionQuery> bases;
    bases.reserve(runs.size());
    // One query per run, dated by its first hour. The DX position is left blank here and filled in
    // for each position later.
    for (const auto& [begin, end] : runs)
        bases.push_back(predictionQuery(
            station, {}, mode, {listed[begin].localDateText(), listed[begin].localTimeText()},
            sunspotNumber));
    std::vector<std::vector<const AtlasEntry*>> positions = distinctPositions(station.atlas);
    // Each position's day into its own slot, so the result is the same for any thread count.
    std::vector<std::vector<std::optional<OpenStation>>> days(positions.size());
    // Appending run after run puts hour h of the list at days[i][h]. With runs [0, 5) and [5, 24),
    // the second run's first prediction lands at index 5. This needs runs that cover the list in
    // order without gaps, and one prediction for each time asked.
    const auto predictDayOf = [&](std::size_t i) {
        days[i].reserve(listed.size());
        for (std::size_t r = 0; r < runs.size(); ++r) {
            // A copy, because bases is read by all the threads and must not change.
            PredictionQuery q = bases[r];
            q.dx = atlasPoint(*positions[i].front());
            const std::vector<float> runTimes(
                times.begin() + static_cast<std::ptrdiff_t>(runs[r].first),
                times.begin() + static_cast<std::ptrdiff_t>(runs[r].second));
            for (const PathPrediction& p : engine.predictTimes(station, q, runTimes))
                days[i].push_back(openStation(p, onlyBand));
        }
    };
    // Must finish before the loop below reads days; each call writes only to its own days[i], so
    // no lock is needed.
    forEachItem(positions.size(), threadCount, predictDayOf);
    // Positions are added in atlas order, whichever thread finished first, so the stable sort
    // leaves ties in that order.
    for (std::size_t hour = 0; hour < hours.size(); ++hour) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            std::optional<OpenStation>& s = days[i][hour];
            if (!s) continue;
            // Copied rather than moved, because the same position may be open at other hours too.
            s->entries = positions[i];
            hours[hour].stations.push_back(std::move(*s));
        }
        sortStrongestFirst(hours[hour].stations);
    }
    return hours;
}

FloatJson openPositionJson(const std::vector<const AtlasEntry*>& entries, float rangeKm,
                           float rangeNm, float azimuthDeg) {
    // entries must not be empty: the first one gives the prefix, country and coordinates for the
    // whole position. Adding 0.0f to the negated longitude turns −0 into 0 for a place on the
    // Greenwich meridian.
    const AtlasEntry& first = *entries.front();
    FloatJson prefixes = FloatJson::array();
    for (const AtlasEntry* e : entries) prefixes.push_back(e->prefix);
    return {{"prefix", first.prefix}, {"prefixes", prefixes},           {"country", first.country},
            {"lat", first.latitude},  {"lon", -first.longitude + 0.0f}, {"rangeKm", rangeKm},
            {"rangeNm", rangeNm},     {"azimuth", azimuthDeg}};
}

FloatJson openStationsList(const std::vector<OpenStation>& stations) {
    FloatJson list = FloatJson::array();
    for (const OpenStation& s : stations) {
        FloatJson frequencies = FloatJson::array();
        for (const OpenBand& b : s.bands)
            frequencies.push_back(
                {{"mhz", b.frequencyMHz}, {"band", bandMetresName(b.band)}, {"pr", b.PR}});
        FloatJson station = openPositionJson(s.entries, s.rangeKm, s.rangeNm, s.azimuthDeg);
        station["hops"] = s.hops;
        station["fMuf"] = s.Fmuf;
        station["fLuf"] = s.F_LUF;
        station["bestPr"] = s.bestPR;
        station["frequencies"] = frequencies;
        list.push_back(std::move(station));
    }
    return list;
}

FloatJson openStationsJson(const std::vector<OpenStation>& stations, const SunspotUsed& sunspots) {
    FloatJson j;
    j["schemaVersion"] = kSchemaVersion;
    j["ssn"] = sunspots.ssn;
    j["ssnSource"] = sunspots.source;
    j["stations"] = openStationsList(stations);
    return j;
}

// The hour keeps its GMT only as text, so the number is worked out again here. The longitude must
// be the one the hours were made with, or gmtHours will disagree with utc.
FloatJson openHoursJson(const std::vector<OpenHour>& hours, const SunspotUsed& sunspots,
                        float homeLongitudeEast) {
    std::vector<OpenHourJson> day;
    day.reserve(hours.size());
    for (const OpenHour& h : hours) {
        const float gmt =
            gmtFromLocalTime(localHoursOf(h.hour), homeLongitudeEast, h.hour.local.month);
        day.push_back({h.hour, h.utc, gmt, openStationsList(h.stations)});
    }
    FloatJson j;
    j["schemaVersion"] = kSchemaVersion;
    j["ssn"] = sunspots.ssn;
    j["ssnSource"] = sunspots.source;
    putOpenDay(j, day);
    return j;
}

void putOpenDay(FloatJson& j, const std::vector<OpenHourJson>& hours) {
    // The first hour decides the form for the whole list, so UTC and local hours must not be
    // mixed.
    const bool utcDay = !hours.empty() && hours.front().hour.day == HourDay::Utc;
    FloatJson list = FloatJson::array();
    for (const OpenHourJson& h : hours) {
        if (utcDay) {
            list.push_back({{"utc", h.utc},
                            {"localDate", h.hour.localDateIso()},
                            {"localTime", h.hour.localTimeText()},
                            {"gmtHours", gmtWithinDay(h.gmtHours)},
                            {"stations", h.stations}});
        } else {
            list.push_back({{"localTime", localTimeIso(localHoursOf(h.hour))},
                            {"utc", h.utc},
                            {"gmtHours", gmtWithinDay(h.gmtHours)},
                            {"stations", h.stations}});
        }
    }
    // An empty list has no hour to take a date from, so the object then gets an empty hours list
    // and no date key.
    if (!hours.empty()) {
        const ListedHour& first = hours.front().hour;
        if (utcDay) {
            // The first ten characters of the ISO text are the date, YYYY-MM-DD.
            j["utcDate"] = first.utcIso().substr(0, 10);
        } else {
            j["localDate"] = first.localDateIso();
        }
    }
    j["hours"] = list;
}

void chooseOpenStations(std::vector<OpenStation>& stations, const OpenChoice& choice,
                        const LookupData* countries) {
    // The cheap distance test comes first, and without a continent or zone filter the country data
    // is never touched, so it may be null then. With such a filter, a station whose prefix cannot
    // be resolved is dropped.
    std::erase_if(stations, [&](const OpenStation& s) {
        if (s.rangeKm < choice.minKm) return true;
        if (choice.continent.empty() && choice.cqZone == 0) return false;
        if (countries == nullptr) return true;
        const CallSignMatch entity =
            resolveCallSign(countries->countries, countries->areas, s.entries.front()->prefix);
        return !entity.error.empty() || entity.entity == nullptr ||
               (!choice.continent.empty() && entity.continent != choice.continent) ||
               (choice.cqZone != 0 && entity.cqZone != choice.cqZone);
    });
    // Any other value, "signal" included, leaves the stations as they came. The stable sorts
    // likewise keep the incoming order among equals, so the list should arrive strongest first.
    if (choice.sort == "distance") {
        std::stable_sort(
            stations.begin(), stations.end(),
            [](const OpenStation& a, const OpenStation& b) { return a.rangeKm > b.rangeKm; });
    } else if (choice.sort == "name") {
        std::stable_sort(stations.begin(), stations.end(),
                         [](const OpenStation& a, const OpenStation& b) {
                             return a.entries.front()->country < b.entries.front()->country;
                         });
    }
}

}  // namespace skyhop
