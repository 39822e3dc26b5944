/*
 * Judges the distinct atlas positions from home at the hours asked, keeps those with a usable band
 * and writes them as JSON. findItuOpen turns the question into two parallel lists, the output
 * hours and their Greenwich times, lets threads fill one slot per position, then gathers the slots
 * hour by hour on the calling thread. One index stands for the same hour in both lists and in each
 * slot. The reach must be built for the month of the same question, since findItuOpen takes from
 * it the month for plain time texts. ituOpenAnswer runs the whole chain.
 */
#include "service/ItuOpenList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "base/TakenItems.h"
#include "core/StationLimits.h"
#include "geo/DateTimeText.h"
#include "geo/GreatCircle.h"
#include "itu/noise/ManMadeNoise.h"
#include "lookup/BandName.h"
#include "propagation/HopGeometry.h"
#include "service/GmtText.h"
#include "service/ItuData.h"
#include "service/OpenList.h"
#include "service/PredictionJson.h"
#include "service/Predictions.h"
#include "service/Station.h"

namespace skyhop {

namespace {

// The search and the JSON both take home from here, so their Greenwich times rest on the same
// clamped longitude.
GeoPoint homeOf(const Station& station) {
    const StationDefaults d = withinLimits(station.defaults);
    return {d.homeLatitude, d.homeLongitude};
}

// The open station of one hour's reach, usable bands highest first: nothing when none is.
std::optional<ItuOpenStation> openStation(const ItuPathReach& reach, int onlyBand) {
    // Bands are numbered from 1 and the reach's array from 0, so band 8 is bands[7].
    ItuOpenStation s;
    for (int band = kBandCount; band >= 1; --band) {
        if (onlyBand != 0 && band != onlyBand) continue;
        const ItuBandReach& b = reach.bands[static_cast<std::size_t>(band - 1)];
        if (!b.usable) continue;
        // Only bands that passed both tests count, so with onlyBand set this is that band's own
        // figure, and the stations are later sorted by it.
        s.bestReliabilityPercent = std::max(s.bestReliabilityPercent, b.reliabilityPercent);
        s.bands.push_back({band, b});
    }
    if (s.bands.empty()) return std::nullopt;
    s.mufMhz = reach.mufMhz;
    return s;
}

// With no stations the result is an empty array, not null.
FloatJson stationsJson(const std::vector<ItuOpenStation>& stations) {
    FloatJson list = FloatJson::array();
    for (const ItuOpenStation& s : stations) {
        FloatJson frequencies = FloatJson::array();
        for (const ItuOpenBand& b : s.bands) {
            const ItuBandReach& r = b.reach;
            frequencies.push_back({{"mhz", static_cast<float>(r.frequencyMhz)},
                                   {"band", bandMetresName(b.band)},
                                   {"reliability", static_cast<float>(r.reliabilityPercent)},
                                   {"snr", static_cast<float>(r.snrDbHz)},
                                   {"snrLower", static_cast<float>(r.snrLowerDbHz)},
                                   {"snrUpper", static_cast<float>(r.snrUpperDbHz)}});
        }
        FloatJson station = openPositionJson(s.entries, s.rangeKm, s.rangeNm, s.azimuthDeg);
        station["mufMhz"] = static_cast<float>(s.mufMhz);
        station["bestReliability"] = static_cast<float>(s.bestReliabilityPercent);
        station["frequencies"] = frequencies;
        list.push_back(std::move(station));
    }
    return list;
}

}  // namespace

std::vector<ItuOpenHour> findItuOpen(const Station& station, const ItuReach& reach,
                                     const ItuOpenQuery& query) {
    const GeoPoint home = homeOf(station);
    const int month = reach.settings().month;
    std::vector<ItuOpenHour> hours;
    std::vector<double> utc;
    // Fills both lists together, so that hours[h] and utc[h] are the same moment.
    const auto addHour = [&](const ListedHour& listed, const std::string& time, float gmt) {
        hours.push_back({listed, time.substr(0, 5), gmtText(gmt), {}});
        // Brings the time into 0 up to but not including 24. The second fmod is for negative
        // times: -1.5 becomes 22.5, while 25.5 becomes 1.5.
        utc.push_back(std::fmod(std::fmod(static_cast<double>(gmt), 24.0) + 24.0, 24.0));
    };
    if (!query.hours.empty()) {
        // Each hour's Greenwich time by the summer hour of its own local date.
        for (const ListedHour& h : query.hours)
            addHour(h, h.localTimeText(),
                    gmtFromLocalTime(localHoursOf(h), home.lon, h.local.month));
    } else {
        for (const std::string& time : query.timeTexts) {
            const DerivedDateTime when = deriveDateTime({query.dateText, time});
            addHour({}, time, gmtFromLocalTime(when.hours, home.lon, month));
        }
    }
    const std::vector<std::vector<const AtlasEntry*>> positions = distinctPositions(station.atlas);
    const PathMode mode = query.longPath ? PathMode::Long : PathMode::Short;
    // One bit per band, the lowest bit for band 1: 0xFF asks for all eight, and band 3 gives 1 <<
    // 2 = 4. onlyBand must be 0 to 8, or the shift goes wrong.
    const unsigned mask = query.onlyBand == 0 ? 0xFFu : 1u << (query.onlyBand - 1);
    // Each position's hours into its own slot, so the result is the same for any thread count.
    std::vector<std::vector<std::optional<ItuOpenStation>>> slots(positions.size());
    const auto judge = [&](std::size_t i) {
        const AtlasEntry& first = *positions[i].front();
        // The entries of a group share one position, so the first stands for them all. The atlas
        // counts longitude with the opposite sign to GeoPoint: 75 there is -75 here.
        const GeoPoint dx{first.latitude, -first.longitude};
        // Range and azimuth depend on the path and not on the hour, so they are worked out once
        // and copied to each open hour.
        const PathSummary summary = pathSummary(dx, mode, home);
        for (const ItuPathReach& r : reach.predict(home, dx, query.longPath, utc, mask)) {
            std::optional<ItuOpenStation> s = openStation(r, query.onlyBand);
            if (s) {
                s->rangeKm = summary.rangeKm;
                s->rangeNm = summary.rangeNm;
                s->azimuthDeg = summary.azimuthDeg;
            }
            // An hour without a usable band is stored too, as an empty optional. Skipping it would
            // shift the later hours, and slots[i][h] would no longer be hour h.
            slots[i].push_back(std::move(s));
        }
    };
    // A negative count is turned into 0 before the cast, which would otherwise make it an enormous
    // unsigned number.
    forEachItem(positions.size(), query.threads <= 0 ? 0 : static_cast<std::size_t>(query.threads),
                judge);
    // Relies on reach.predict having given one result for each entry of utc, in the same order.
    for (std::size_t h = 0; h < hours.size(); ++h) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            std::optional<ItuOpenStation>& s = slots[i][h];
            if (!s) continue;
            s->entries = positions[i];
            hours[h].stations.push_back(std::move(*s));
        }
        // Stations were appended in the order of positions, and the stable sort leaves equal
        // reliabilities that way, whichever thread finished first.
        std::stable_sort(hours[h].stations.begin(), hours[h].stations.end(),
                         [](const ItuOpenStation& a, const ItuOpenStation& b) {
                             return a.bestReliabilityPercent > b.bestReliabilityPercent;
                         });
    }
    return hours;
}

FloatJson ituOpenJson(const Station& station, const ItuReach& reach,
                      const std::vector<ItuOpenHour>& hours, const SunspotUsed& sunspots,
                      bool byHour) {
    const itu::ModeRequest& m = reach.settings().mode;
    FloatJson j;
    j["schemaVersion"] = kSchemaVersion;
    j["engine"] = "itu";
    j["mode"] = m.mode.name;
    j["requiredSnr"] = static_cast<float>(m.mode.requiredSnrDbHz);
    j["noise"] = std::string(itu::noiseEnvironmentName(m.noise));
    j["minReliability"] = static_cast<float>(m.minReliabilityPercent);
    j["ssn"] = sunspots.ssn;
    j["ssnSource"] = sunspots.source;
    // Without byHour only the first hour is written, and hours must not be empty, since front()
    // needs an element.
    if (!byHour) {
        j["stations"] = stationsJson(hours.front().stations);
        return j;
    }
    const float homeLon = homeOf(station).lon;
    std::vector<OpenHourJson> day;
    day.reserve(hours.size());
    for (const ItuOpenHour& h : hours) {
        const LocalTime& local = h.hour.local;
        const float localHours = localHoursOf(h.hour);
        // Worked out again because ItuOpenHour keeps its Greenwich time only as text. Longitude,
        // local hours and month are those findItuOpen used for a listed hour, so both agree.
        const float gmt = gmtFromLocalTime(localHours, homeLon, local.month);
        day.push_back({h.hour,
                       utcIsoText(local.year, local.month, local.day, localHours, homeLon, gmt),
                       gmt, stationsJson(h.stations)});
    }
    putOpenDay(j, day);
    return j;
}

ItuOpenQuery ituOpenQuery(const ItuOpenAsk& ask) {
    ItuOpenQuery query;
    query.longPath = ask.longPath;
    query.dateText = ask.texts.dateText;
    query.onlyBand = ask.band;
    query.threads = ask.threads;
    // Just one of the two lists is filled. With hours set and an empty day both stay empty, and
    // findItuOpen returns no hours.
    if (ask.hours) {
        query.hours = ask.day;
    } else {
        query.timeTexts.push_back(ask.texts.timeText);
    }
    return query;
}

int ituOpenMonth(const ItuOpenAsk& ask) {
    if (ask.hours && !ask.day.empty()) return ask.day.front().listed().month;
    // Wraps an index counted from 0 into 1 to 12, negative ones included: -1 gives 11 and so month
    // 12, while 12 gives 0 and so month 1.
    return ((deriveDateTime(ask.texts).monthIndex % 12) + 12) % 12 + 1;
}

FloatJson ituOpenAnswer(const Station& station, const ItuOpenAsk& ask,
                        const SunspotUsed& sunspots) {
    const ItuReach reach(processItuData(),
                         ituReachSettings(station, ituOpenMonth(ask), sunspots.ssn, ask.mode));
    const ItuOpenQuery query = ituOpenQuery(ask);
    // When ask.hours is false the query holds exactly one time text, which gives ituOpenJson the
    // one hour it reads.
    return ituOpenJson(station, reach, findItuOpen(station, reach, query), sunspots, ask.hours);
}

}  // namespace skyhop
