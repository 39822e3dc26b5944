#pragma once
// Who can be worked in a mode, by the ITU engine: every distinct position of the atlas judged
// from home at one time or at each whole hour of a date; the stations with a usable band
// (reliability for the mode at or above the minimum), most reliable first; and the JSON of
// `open --engine itu` and of the API's open with engine=itu.

#include <string>
#include <vector>

#include "base/FloatJson.h"
#include "base/HourList.h"
#include "data/DxAtlas.h"
#include "geo/DateTimeText.h"
#include "options/SunspotOption.h"
#include "service/ItuReach.h"

namespace skyhop {

struct Station;

struct ItuOpenBand {
    int band = 0;  // 1 … 8
    ItuBandReach reach;
};

struct ItuOpenStation {
    std::vector<const AtlasEntry*> entries;  // the atlas entries at this position, in file order
    float rangeKm = 0, rangeNm = 0, azimuthDeg = 0;
    double mufMhz = 0;
    std::vector<ItuOpenBand> bands;  // usable bands, highest frequency first
    double bestReliabilityPercent = 0;
};

struct ItuOpenHour {
    ListedHour hour;                       // with the hours of a day: the moment, UTC and local
    std::string timeText;                  // "HH:MM", local time at home
    std::string gmt;                       // "HH:MMZ"
    std::vector<ItuOpenStation> stations;  // most reliable first, ties in atlas order
};

struct ItuOpenQuery {
    bool longPath = false;
    std::string dateText;                // the home's local date, as the time options give it
    std::vector<std::string> timeTexts;  // local times "HH:MM"; ignored with hours
    std::vector<ListedHour> hours;       // the hours of a day (base/HourList) instead
    int onlyBand = 0;                    // 1 … 8: usable on that band, and only it listed
    int threads = 0;                     // 0: every hardware thread; the same for any count
};

// The hours asked, each with its open stations; the entries point into station.atlas.
std::vector<ItuOpenHour> findItuOpen(const Station& station, const ItuReach& reach,
                                     const ItuOpenQuery& query);

// {schemaVersion, engine, mode, requiredSnr (dB-Hz), noise, minReliability, ssn, ssnSource and
// stations, or with byHour utcDate and hours [{utc, localDate, localTime, gmtHours, stations}]
// (a local day: localDate and hours [{localTime, utc, gmtHours, stations}])}; per
// station prefix, prefixes, country, lat, lon, rangeKm, rangeNm, azimuth, mufMhz,
// bestReliability and the usable frequencies [{mhz, band, reliability, snr, snrLower,
// snrUpper}]; each moment's year its local date's.
FloatJson ituOpenJson(const Station& station, const ItuReach& reach,
                      const std::vector<ItuOpenHour>& hours, const SunspotUsed& sunspots,
                      bool byHour);

// The question of open --engine itu as both doors ask it: the home's local date and time texts
// (ignored with hours), the path, the band (0: any) and the mode.
struct ItuOpenAsk {
    SelectedDateTime texts;
    bool longPath = false;
    int band = 0;
    bool hours = false;
    std::vector<ListedHour> day;  // with hours: the hours of the day (base/HourList)
    itu::ModeRequest mode;
    int threads = 0;
};
// The query of the ask: its date and time, or the hours of its day.
ItuOpenQuery ituOpenQuery(const ItuOpenAsk& ask);
// The month 1 … 12 of the ask's date (with hours, of the date the day's list runs over).
int ituOpenMonth(const ItuOpenAsk& ask);
// The whole answer of `open --engine itu --json` (and of the API's open with engine=itu): the
// month's ITU data read (FatalError when missing or damaged), every position judged.
FloatJson ituOpenAnswer(const Station& station, const ItuOpenAsk& ask, const SunspotUsed& sunspots);

}  // namespace skyhop
