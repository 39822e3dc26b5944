#pragma once
// Who can be worked: every distinct position of the station's atlas predicted from home, at one
// date and time or at each whole hour of a date, and the stations with a usable band, strongest
// first; with their JSON, which the commands and the web service share.

#include <optional>
#include <string>
#include <vector>

#include "base/HourList.h"
#include "data/DxAtlas.h"
#include "geo/DateTimeText.h"
#include "lookup/LookupReport.h"
#include "lookup/Target.h"
#include "service/Engine.h"
#include "service/PredictionJson.h"

namespace skyhop {

struct Station;

struct OpenBand {
    int band = 0;  // 1 … 8
    float frequencyMHz = 0;
    float PR = 0;  // dB
};

struct OpenStation {
    std::vector<const AtlasEntry*> entries;  // the atlas entries at this position, in file order
    float rangeKm = 0, rangeNm = 0, azimuthDeg = 0;
    int hops = 0;
    float Fmuf = 0, F_LUF = 0;    // MHz
    std::vector<OpenBand> bands;  // usable bands, highest frequency first
    float bestPR = 0;             // the best PR among them
};

// The atlas entries grouped by position (latitude and longitude equal), in order of first
// appearance.
std::vector<std::vector<const AtlasEntry*>> distinctPositions(const DxAtlas& atlas);

// The positions of station.atlas with a usable band (onlyBand 1 … 8: usable on that band, and only
// it listed), sorted by best PR, strongest first (ties in atlas order). The entries point into
// station.atlas. A classic engine.
std::vector<OpenStation> findOpenStations(const Station& station, const Engine& engine,
                                          PathMode mode, const SelectedDateTime& when,
                                          float sunspotNumber, int onlyBand);

struct OpenHour {
    ListedHour hour;                    // the moment, UTC and local
    std::string timeText;               // "HH:MM", local time at home
    std::string gmt;                    // "HH:MMZ", the model's GMT
    std::string utc;                    // "YYYY-MM-DDTHH:MMZ" of the same
    std::vector<OpenStation> stations;  // as findOpenStations lists them
};

// Each hour of the list (base/HourList.h) at its own local date and time: each path worked out
// once per local date where the engine can, the paths shared among threadCount threads (0: every
// hardware thread); the same for any count.
std::vector<OpenHour> findOpenEveryHour(const Station& station, const Engine& engine, PathMode mode,
                                        const std::vector<ListedHour>& hours, float sunspotNumber,
                                        int onlyBand, unsigned threadCount = 0);

// What open keeps and in which order: --min-km, --continent, --cq-zone and --sort.
struct OpenChoice {
    float minKm = 0;                // only stations at least this far
    std::string continent;          // only those of this continent (AF … SA); empty: any
    int cqZone = 0;                 // only those of this CQ zone; 0: any
    std::string sort = "distance";  // distance (farthest first), name (by country) or signal
};

// The stations the choice keeps, in its order; ties keep the order found (strongest first).
// Continent and zone go by the entity of a position's first prefix in the country file
// (countries null: none is known, and a filter by them keeps nothing).
void chooseOpenStations(std::vector<OpenStation>& stations, const OpenChoice& choice,
                        const LookupData* countries);

// What an open station's JSON object begins with, whatever the engine: prefix, prefixes,
// country, lat, lon (positive East) of its atlas entries (those at one position, in file
// order), rangeKm, rangeNm and azimuth; the engine's own keys follow.
FloatJson openPositionJson(const std::vector<const AtlasEntry*>& entries, float rangeKm,
                           float rangeNm, float azimuthDeg);
// The stations as a JSON list: prefix, prefixes, country, lat, lon (positive East), rangeKm,
// rangeNm, azimuth, hops, fMuf, fLuf, bestPr and the usable frequencies {mhz, band, pr}.
FloatJson openStationsList(const std::vector<OpenStation>& stations);
// `skyhop open --json`: {schemaVersion, ssn, ssnSource, stations}.
FloatJson openStationsJson(const std::vector<OpenStation>& stations, const SunspotUsed& sunspots);
// `skyhop open --hours --json`: {schemaVersion, ssn, ssnSource, utcDate, hours}, each hour
// {utc, localDate, localTime, gmtHours, stations}; for a local day {…, localDate, hours}, each
// hour {localTime, utc, gmtHours, stations}. The home longitude degrees East.
FloatJson openHoursJson(const std::vector<OpenHour>& hours, const SunspotUsed& sunspots,
                        float homeLongitudeEast);

// One hour of an open list over a day, as putOpenDay takes it: the hour, its UTC moment
// ("YYYY-MM-DDTHH:MMZ"), its GMT in hours and the JSON of its stations.
struct OpenHourJson {
    ListedHour hour;
    std::string utc;
    float gmtHours = 0;
    FloatJson stations;
};
// The day's date and `hours` into j, as open --hours --json gives them whatever the engine: a
// UTC day spans two local dates, so it gives utcDate and each hour names its own (utc,
// localDate, localTime, gmtHours, stations); a local day keeps its date beside the list
// (localDate; each hour localTime, utc, gmtHours, stations).
void putOpenDay(FloatJson& j, const std::vector<OpenHourJson>& hours);

}  // namespace skyhop
