/*
 * Writes ITU predictions as JSON, for one moment or for a list of hours, and as lines of text.
 * Both forms take their figures from the prediction's ItuDetail; ituDetail fetches it with
 * std::get, which throws when the prediction holds another engine's detail. For a frequency the
 * signal is written here first, then addOutlookJson or outlookCells adds the judgement. Both
 * ituPredictionText functions collect pointers and hand them to predictionLines, where a non-empty
 * day line makes UTC lead in each hour's line.
 */
#include "service/ItuPredictionFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/FixedText.h"
#include "propagation/SMeter.h"
#include "service/GmtText.h"
#include "service/ItuEngine.h"
#include "service/ItuModeOutput.h"
#include "service/PredictionJson.h"

namespace skyhop {

namespace {

// dBW of 0.5 µV across 50 Ω, the reference of the S-meter readings: 5e-15 W
constexpr double kMeterReferenceDbw = -143.0;
constexpr double kDegreesPerRadian = 180 / 3.14159265358979;

// A layer other than E or F2 gives empty text, so the mode then shows its hop count alone.
const char* layerName(itu::Layer layer) {
    return layer == itu::Layer::E ? "E" : layer == itu::Layer::F2 ? "F2" : "";
}

// value to `decimals` places, as JSON writes the nearest double
double rounded(double value, int decimals) {
    // For example, 21.347 to two places is scaled to 2134.7, rounded to 2135 and divided back to
    // 21.35.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// A single-precision figure as every JSON of the program writes it: the double nearest its
// shortest text, so that 41.72917f is 41.72917 and not 41.72917175292969.
double asWritten(float value) {
    char text[32];
    // to_chars without a precision writes the shortest text that reads back as the same float, and
    // it adds no terminating zero, so the parse must stop at written.ptr. If the parse failed,
    // read would keep the plain widened value.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double read = value;
    std::from_chars(text, written.ptr, read);
    return read;
}

nlohmann::ordered_json positionJson(GeoPoint p) {
    return {{"lat", asWritten(p.lat)}, {"lon", asWritten(p.lon)}};
}

// The moment as every output gives it: utc (ISO 8601), the local date and time, and the GMT
// within the day.
void addMomentJson(nlohmann::ordered_json& j, const PathPrediction& p, int year) {
    const PredictionQuery& q = p.query;
    // This time may run past the day: 22:00 at a home five hours behind UTC is 27. Only gmtHours
    // is brought within the day, to 3 here; utcIsoText gets the time as it is, along with the
    // local date.
    const auto gmt = static_cast<float>(ituDetail(p).utcHours);
    const int day = static_cast<int>(q.day);
    j["utc"] = utcIsoText(year, q.month, day, q.localTimeHours, q.home.lon, gmt);
    j["localDate"] = localDateIso(year, q.month, day);
    j["localTime"] = localTimeIso(q.localTimeHours);
    j["gmtHours"] = gmtWithinDay(gmt);
}

nlohmann::ordered_json frequencyJson(const ItuDetail::Frequency& frequency) {
    const itu::FrequencySignal& s = frequency.signal;
    nlohmann::ordered_json f;
    f["mhz"] = s.frequencyMhz;
    if (s.hasSignal) {
        f["fieldStrength"] = rounded(s.fieldDbuV, 1);
        f["powerDbw"] = rounded(s.powerDbw, 1);
        // The S-meter takes decibels above the reference: -103 dBW gives -103 + 143 = 40. The
        // engine subtracts the same -143 for the prediction's own frequency list, so the two
        // constants must stay equal for both to agree.
        f["sMeter"] = sMeterReading(static_cast<float>(s.powerDbw - kMeterReferenceDbw));
        // Each inner brace is a pair led by a string, which the JSON library reads as a key and
        // value, so mode becomes an object and not an array.
        f["mode"] = {{"layer", layerName(s.dominant.layer)},
                     {"hops", s.dominant.hops},
                     {"elevationDeg", rounded(s.dominant.elevationRad * kDegreesPerRadian, 1)}};
    } else {
        // Without a signal these two are null, but sMeter and mode are left out altogether, so a
        // reader must check that those keys exist.
        f["fieldStrength"] = nullptr;
        f["powerDbw"] = nullptr;
    }
    addOutlookJson(f, frequency.outlook);
    return f;
}

// An hour's line: "14:00 local (18:00Z)  MUF …", or UTC first, "18:00Z (14:00 local)  MUF …" with
// the home clock's reading (empty: the engine's local time).
std::string hourLine(const PathPrediction& p, bool utcFirst, const std::string& clockText) {
    const ItuDetail& d = ituDetail(p);
    const itu::MufSpread& m = d.muf;
    const std::string local = clockText.empty() ? localTimeIso(p.query.localTimeHours) : clockText;
    const std::string utc = localTimeIso(gmtWithinDay(static_cast<float>(d.utcHours)));
    char line[200];
    // Both formats take the same types in the same order and differ only in the words around the
    // first two strings, which are swapped in the arguments to match. A change to one format must
    // keep to that list.
    std::snprintf(line, sizeof line,
                  utcFirst ? "%sZ (%s local)  MUF %.1f MHz (90%% %.1f, 10%% %.1f), basic %.1f"
                           : "%s local (%sZ)  MUF %.1f MHz (90%% %.1f, 10%% %.1f), basic %.1f",
                  utcFirst ? utc.c_str() : local.c_str(), utcFirst ? local.c_str() : utc.c_str(),
                  m.operationalMhz, m.operationalLowerMhz, m.operationalUpperMhz, m.basicMhz);
    // The text is copied out here because the LUF below is formatted into the same buffer.
    std::string text = line;
    if (d.lufMhz) {
        std::snprintf(line, sizeof line, ", LUF %.1f MHz", *d.lufMhz);
        text += line;
    } else {
        text += ", no LUF";
    }
    return text;
}

std::string frequencyLine(const ItuDetail::Frequency& frequency) {
    const itu::FrequencySignal& s = frequency.signal;
    // "  %6.3f  %6.1f  %6.1f  %-7s  %-12s", the mode "%d%s %.1f deg"
    std::string text = "  ";
    appendFixed(text, s.frequencyMhz, 3, 6);
    if (!s.hasSignal) {
        // These 27 characters take the place of the field strength, power and S-meter columns with
        // their gaps, 8 + 8 + 9 + 2, so that the mode column starts where it does with a signal.
        text += "       -       -  -        ";
        appendPadded(text, "no mode", 12);
    } else {
        text += "  ";
        appendFixed(text, s.fieldDbuV, 1, 6);
        text += "  ";
        appendFixed(text, s.powerDbw, 1, 6);
        text += "  ";
        appendPadded(text, sMeterReading(static_cast<float>(s.powerDbw - kMeterReferenceDbw)), 7);
        text += "  ";
        // A mode such as "2F2 12.3 deg" fills the 12-character column exactly.
        std::string mode = std::to_string(s.dominant.hops) + layerName(s.dominant.layer);
        mode += ' ';
        appendFixed(mode, s.dominant.elevationRad * kDegreesPerRadian, 1);
        mode += " deg";
        appendPadded(text, mode, 12);
    }
    return text + outlookCells(frequency.outlook);
}

}  // namespace

// The caller gives the year, which is used only for the dates of the moment; month and day come
// from the query.
nlohmann::ordered_json ituPredictionJson(const PathPrediction& prediction, int year) {
    const ItuDetail& d = ituDetail(prediction);
    const PredictionQuery& q = prediction.query;
    const itu::MufSpread& m = d.muf;
    nlohmann::ordered_json j;
    j["schemaVersion"] = kSchemaVersion;
    j["engine"] = "itu";
    addModeJson(j, q.operating);
    j["home"] = positionJson(q.home);
    j["dx"] = positionJson(q.dx);
    j["path"] = q.mode == PathMode::Long ? "long" : "short";
    addMomentJson(j, prediction, year);
    j["distanceKm"] = rounded(d.distanceKm, 1);
    j["mufMhz"] = rounded(m.operationalMhz, 2);
    j["mufLowerMhz"] = rounded(m.operationalLowerMhz, 2);
    j["mufUpperMhz"] = rounded(m.operationalUpperMhz, 2);
    j["basicMufMhz"] = rounded(m.basicMhz, 2);
    j["basicMufLowerMhz"] = rounded(m.basicLowerMhz, 2);
    j["basicMufUpperMhz"] = rounded(m.basicUpperMhz, 2);
    // Called at this point so that lufMhz follows the MUF keys, as keys appear in the order they
    // are added.
    addLufJson(j, d.lufMhz);
    j["frequencies"] = nlohmann::ordered_json::array();
    for (const ItuDetail::Frequency& f : d.frequencies)
        j["frequencies"].push_back(frequencyJson(f));
    return j;
}

nlohmann::ordered_json ituHoursJson(const std::vector<HourOfDay>& hours) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const HourOfDay& h : hours) {
        // Each hour brings the year of its own local date, so a list that crosses New Year has the
        // right year on both sides.
        list.push_back(ituPredictionJson(h.prediction, h.hour.local.year));
        // A UTC day's local readings are the home clock's (the engine may run an hour past it).
        if (h.hour.day == HourDay::Utc) {
            // Assigning to keys that ituPredictionJson has already written replaces their values
            // and leaves their place in the object unchanged.
            list.back()["localDate"] = h.hour.localDateIso();
            list.back()["localTime"] = h.hour.localTimeText();
        }
    }
    return {{"schemaVersion", kSchemaVersion}, {"engine", "itu"}, {"hours", list}};
}

namespace {

// The predictions are pointed at, not copied: a day's are many.
std::vector<std::string> predictionLines(const std::vector<const PathPrediction*>& predictions,
                                         const std::string& dayLine,
                                         const std::vector<std::string>& clockTexts) {
    std::vector<std::string> lines;
    // No predictions give no lines at all, not even the title; the return also protects front()
    // below.
    if (predictions.empty()) return lines;
    // The title and mode line are taken from the first prediction alone, so the list must share
    // one path, sunspot number and operating mode.
    const PathPrediction& first = *predictions.front();
    char line[200];
    std::snprintf(line, sizeof line, "ITU engine (P.533): %.0f km%s, R12 %.0f",
                  ituDetail(first).distanceKm,
                  first.query.mode == PathMode::Long ? " long path" : "",
                  static_cast<double>(first.query.sunspotNumber));
    lines.push_back(line);
    lines.push_back(modeLine(first.query.operating));
    if (!dayLine.empty()) lines.push_back(dayLine);
    // Each prediction takes an hour line, a heading and one line per frequency: 24 hours of ten
    // frequencies add 24 * 12 = 288 lines.
    lines.reserve(lines.size() + predictions.size() * (2 + first.frequencies.size()));
    const std::string heading =
        "     MHz  dBuV/m     dBW  S-meter  mode         " + outlookHeader();
    for (std::size_t i = 0; i < predictions.size(); ++i) {
        const PathPrediction& p = *predictions[i];
        // A missing or empty clock text makes hourLine fall back on the engine's local time.
        lines.push_back(hourLine(p, !dayLine.empty(), i < clockTexts.size() ? clockTexts[i] : ""));
        lines.push_back(heading);
        for (const ItuDetail::Frequency& f : ituDetail(p).frequencies)
            lines.push_back(frequencyLine(f));
    }
    return lines;
}

}  // namespace

std::vector<std::string> ituPredictionText(const std::vector<PathPrediction>& predictions) {
    std::vector<const PathPrediction*> pointed;
    pointed.reserve(predictions.size());
    // The pointers lead into the caller's vector and are used only during this call, so nothing
    // has to outlive it.
    for (const PathPrediction& p : predictions) pointed.push_back(&p);
    return predictionLines(pointed, {}, {});
}

std::vector<std::string> ituPredictionText(const std::vector<HourOfDay>& hours) {
    std::vector<const PathPrediction*> predictions;
    std::vector<ListedHour> listed;
    std::vector<std::string> clockTexts;
    predictions.reserve(hours.size());
    listed.reserve(hours.size());
    clockTexts.reserve(hours.size());
    for (const HourOfDay& h : hours) {
        predictions.push_back(&h.prediction);
        listed.push_back(h.hour);
        // An hour that is not of a UTC day still gets an empty entry, because predictionLines
        // matches clock texts to predictions by index.
        clockTexts.push_back(h.hour.day == HourDay::Utc ? h.timeText : std::string());
    }
    return predictionLines(predictions, utcDayLine(listed), clockTexts);
}

}  // namespace skyhop
