/*
 * Turns classic predictions into the JSON of one hour or of several, and holds the date, time and
 * longitude conversions this takes. hoursJson has predictionJson build each hour's object and then
 * adjusts it; predictionJson gets its UTC moment from predictionUtcIso, which hands the work to
 * utcIsoText. The year is passed in by the caller, and the UTC date is worked out from the local
 * one. Nothing here keeps state between calls.
 */
#include "service/PredictionJson.h"

#include <cmath>

#include "base/CivilDate.h"
#include "core/BandTable.h"
#include "lookup/BandName.h"
#include "lookup/Maidenhead.h"
#include "propagation/ModelConstants.h"
#include "propagation/SMeter.h"
#include "propagation/report/SignalReport.h"
#include "service/ClassicEngine.h"
#include "service/Predictions.h"

namespace skyhop {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Holds for 0 to 99 only: 7 gives "07", but from 100 on the first character is no longer a digit.
std::string twoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

std::string dateIso(const CivilDate& d) {
    return std::to_string(d.year) + "-" + twoDigits(d.month) + "-" + twoDigits(d.day);
}

std::string hourMinuteIso(int minutes) {
    return twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

FloatJson placeJson(GeoPoint p) {
    return {{"lat", p.lat}, {"lon", p.lon}, {"locator", locatorOf(p.lat, p.lon, 6)}};
}

// A longitude of the model's traces (positive West) as the schema's: positive East, −180 … 180.
float eastOfWest(float lonWest) {
    // fmod keeps the sign, so the result lies between −360 and 360 and one turn either way is
    // enough: 200 West becomes −200 and then 160 East.
    float east = std::fmod(-lonWest, 360.0f);
    if (east > 180.0f) east -= 360.0f;
    if (east < -180.0f) east += 360.0f;
    return east + 0.0f;  // no −0
}

}  // namespace

// Takes the year from characters 6 to 9, as in "12-05-2024". Text that is too short or has a
// non-digit there gives the fallback; the characters before and after are not looked at.
int dateTextYear(const std::string& dateText, int fallbackYear) {
    if (dateText.size() < 10) return fallbackYear;
    int year = 0;
    for (std::size_t i = 6; i < 10; ++i) {
        if (dateText[i] < '0' || dateText[i] > '9') return fallbackYear;
        year = year * 10 + (dateText[i] - '0');
    }
    return year;
}

float gmtWithinDay(float gmtHours) {
    // fmod keeps the sign: −3.5 stays −3.5 and becomes 20.5, while 25 becomes 1. Adding 0.0f turns
    // the −0 that −24 leaves into 0.
    const float within = std::fmod(gmtHours, 24.0f);
    return within < 0.0f ? within + 24.0f : within + 0.0f;
}

std::string localDateIso(int year, int month, int day) {
    return dateIso({year, month, day});
}

std::string localTimeIso(float localHours) {
    // Rounds to the nearest minute before wrapping, so 23.995 h is 1440 minutes and reads "00:00";
    // the date is not moved on. The hours must not be negative.
    return hourMinuteIso(static_cast<int>(std::lround(localHours * 60.0f)) % kMinutesPerDay);
}

// gmtHours gives the time of day, and the local time only settles which date it falls on. On 1
// January at 20:00 local and 90° West, raw is 26; a GMT of 2 is one day short, so days is 1 and
// the result is 2 January, 02:00Z. A GMT passed as 26 gives days 0 and the same text.
std::string utcIsoText(int year, int month, int day, float localHours, float homeLongitudeEast,
                       float gmtHours) {
    // April to October count as summer time, wherever the home is.
    const float summerHour = month >= 4 && month <= 10 ? 1.0f : 0.0f;
    const float raw = localHours - homeLongitudeEast / 15.0f - summerHour;
    // Rounding to whole days absorbs small differences between raw and gmtHours; only a gap of
    // twelve hours or more moves the date.
    const long long days = std::llround(static_cast<double>(raw - gmtHours) / 24.0);
    const long long minutes =
        std::llround(static_cast<double>(gmtHours) * 60.0) + days * kMinutesPerDay;
    // Division rounded down, since C++ truncates towards zero: −120 minutes must give day −1 and
    // 1320 minutes, 22:00 the day before, not day 0 with a negative time.
    const long long dayShift = minutes >= 0 ? minutes / kMinutesPerDay
                                            : -((-minutes + kMinutesPerDay - 1) / kMinutesPerDay);
    const int inDay = static_cast<int>(minutes - dayShift * kMinutesPerDay);
    // Going through a day count carries the shift over the ends of months and years.
    const CivilDate date = civilFromDays(daysFromCivil(year, month, day) + dayShift);
    return dateIso(date) + "T" + hourMinuteIso(inDay) + "Z";
}

std::string predictionUtcIso(const PathPrediction& prediction, int year) {
    const PredictionQuery& q = prediction.query;
    return utcIsoText(year, q.month, static_cast<int>(q.day), q.localTimeHours, q.home.lon,
                      classicDetail(prediction).results.GMT);
}

// Needs a prediction with classic detail; the report rows are taken ready-made and stored as
// given.
FloatJson predictionJson(const PathPrediction& prediction, const std::vector<std::string>& report,
                         const std::string& ssnSource, int year) {
    const PredictionQuery& out = prediction.query;
    const ClassicDetail& classic = classicDetail(prediction);
    const PropagationResults& results = classic.results;
    const int day = static_cast<int>(out.day);
    FloatJson j;
    j["schemaVersion"] = kSchemaVersion;
    j["engine"] = "classic";
    j["home"] = placeJson(out.home);
    j["dx"] = placeJson(out.dx);
    j["path"] = out.mode == PathMode::Short ? "short" : "long";
    j["utc"] = predictionUtcIso(prediction, year);
    j["localDate"] = localDateIso(year, out.month, day);
    j["localTime"] = localTimeIso(out.localTimeHours);
    j["gmtHours"] = gmtWithinDay(results.GMT);
    j["ssn"] = out.sunspotNumber;
    j["ssnSource"] = ssnSource;
    j["hops"] = classic.hops;
    j["d"] = results.D;
    j["fMuf"] = classic.Fmuf;
    j["fLuf"] = classic.F_LUF;
    j["eCutoff"] = classic.E_CUTOFF;
    j["elev"] = results.ELEV;
    j["rSlant"] = results.R_SLANT;
    j["phid"] = results.PHID;
    j["pathLoss"] = results.PATH_LOSS;
    j["rangeKm"] = prediction.summary.rangeKm;
    j["rangeNm"] = prediction.summary.rangeNm;
    j["azimuth"] = prediction.summary.azimuthDeg;
    FloatJson controlPoints = FloatJson::array();
    for (const ControlPointTrace& c : results.controlPoints) {
        // Control points are scaled by model::DEG while the reflection points below are used as
        // they are: the two traces come in different units, and eastOfWest expects degrees.
        controlPoints.push_back({{"lat", c.C_LAT * model::DEG},
                                 {"lon", eastOfWest(c.C_LON * model::DEG)},
                                 {"tSun", c.T_SUN},
                                 {"tRise", c.T_RISE},
                                 {"tSet", c.T_SET},
                                 {"muf", c.MUF},
                                 {"eScreen", c.E_SCREEN},
                                 {"eLuf", c.E_LUF}});
    }
    j["controlPoints"] = controlPoints;
    FloatJson reflectionPoints = FloatJson::array();
    for (const ReflectionPointTrace& p : results.reflectionPoints) {
        reflectionPoints.push_back({{"lat", p.R_LAT},
                                    {"lon", eastOfWest(p.R_LON)},
                                    {"x", p.x},
                                    {"y", p.y},
                                    {"sea", p.sea}});
    }
    j["reflectionPoints"] = reflectionPoints;
    FloatJson frequencies = FloatJson::array();
    // BandTable, results.bands and prediction.frequencies are read with the same index, so the
    // prediction must hold all kBandCount frequencies in band order.
    for (int i = 0; i < kBandCount; ++i) {
        const BandPrediction& b = results.bands[i];
        // Losses with the window's sign, as its report shows them: a loss positive, a gain
        // negative (the model keeps antenna and reflection terms as gains).
        frequencies.push_back({{"mhz", BandTable[i].frequencyMHz},
                               {"band", bandMetresName(i + 1)},
                               {"txLoss", -b.TX_LOSS},
                               {"rxLoss", -b.RX_LOSS},
                               {"refLoss", -b.REF_LOSS},
                               {"absorb", b.ABSORB},
                               {"pr", b.PR},
                               {"sMeter", sMeterReading(b.PR)},
                               {"usable", prediction.frequencies[i].usable}});
    }
    j["frequencies"] = frequencies;
    j["report"] = report;
    return j;
}

FloatJson hoursJson(const std::vector<HourOfDay>& hours, const std::string& ssnSource,
                    const std::optional<Target>& named) {
    FloatJson list = FloatJson::array();
    for (const HourOfDay& h : hours) {
        const ClassicDetail& classic = classicDetail(h.prediction);
        list.push_back(predictionJson(
            h.prediction, signalReportRows(classic.results, classic.Fmuf, classic.F_LUF), ssnSource,
            h.hour.local.year));
        // A UTC day's local readings are the home clock's (the engines may run an hour past it).
        if (h.hour.day == HourDay::Utc) {
            // Replaces the values predictionJson has just set; utc and gmtHours stay as the
            // prediction gave them.
            list.back()["localDate"] = h.hour.localDateIso();
            list.back()["localTime"] = h.hour.localTimeText();
        }
        if (named) list.back()["to"] = namedDxJson(*named);
    }
    FloatJson j;
    j["schemaVersion"] = kSchemaVersion;
    j["hours"] = list;
    return j;
}

FloatJson namedDxJson(const Target& named) {
    FloatJson j = {
        {"text", named.text}, {"kind", targetKindName(named.kind)}, {"label", named.label}};
    // Without an entity the key is left out rather than set to null.
    if (named.entity) {
        const CallSignMatch& e = *named.entity;
        // The entity as lookup --json gives it.
        j["entity"] = {{"name", e.entity->name},
                       {"prefix", e.matched},
                       {"cqZone", e.cqZone},
                       {"ituZone", e.ituZone},
                       {"continent", e.continent}};
    }
    return j;
}

}  // namespace skyhop
