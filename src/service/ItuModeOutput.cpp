/*
 * Turns a mode's request and a frequency's judgement under it into output: JSON keys added to the
 * caller's object, and fixed-width text. ordered_json keeps the order of insertion, so the order
 * of the assignments is the order of the keys in the output. outlookHeader and outlookCells share
 * their column widths, with 66 characters before the verdict in each, so a width changed in one
 * must change in the other.
 */
#include "service/ItuModeOutput.h"

#include <cmath>
#include <cstdio>

#include "base/FixedText.h"

namespace skyhop {
namespace {

// Halves go away from zero: -0.25 to one place is scaled to -2.5, rounded to -3 and gives -0.3.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

// The 50 is the minimum reliability in percent; it is fixed here and not taken from the choice.
itu::ModeRequest modeRequest(const ModeChoice& choice) {
    return {choice.mode, choice.noise, 50};
}

void addModeJson(nlohmann::ordered_json& top, const itu::ModeRequest& request) {
    top["mode"] = request.mode.name;
    top["requiredSnr"] = rounded(request.mode.requiredSnrDbHz, 1);
    top["requiredSnrDb"] = rounded(request.mode.requiredSnrDb(), 1);
    top["bandwidthHz"] = rounded(request.mode.bandwidthHz, 1);
    top["noise"] = std::string(itu::noiseEnvironmentName(request.noise));
    top["minReliability"] = request.minReliabilityPercent;
}

void addOutlookJson(nlohmann::ordered_json& frequency, const itu::FrequencyOutlook& o) {
    frequency["noiseDbw"] = rounded(o.noiseDbw, 1);
    frequency["noiseSMeter"] = o.noiseSMeter;
    frequency["noiseSource"] = std::string(itu::noiseSourceName(o.dominantNoise));
    if (o.hasSignal) {
        frequency["snr"] = rounded(o.snr.medianDbHz, 1);
        frequency["snrLower"] = rounded(o.snr.lowerDecileDbHz(), 1);
        frequency["snrUpper"] = rounded(o.snr.upperDecileDbHz(), 1);
    } else {
        // Null keeps the three keys present, so a frequency has the same set of keys with or
        // without a signal.
        frequency["snr"] = nullptr;
        frequency["snrLower"] = nullptr;
        frequency["snrUpper"] = nullptr;
    }
    frequency["reliability"] = rounded(o.reliabilityPercent, 1);
    frequency["usable"] = o.usable;
    frequency["verdict"] = o.verdict.text;
}

void addLufJson(nlohmann::ordered_json& hour, const std::optional<double>& lufMhz) {
    if (lufMhz)
        hour["lufMhz"] = rounded(*lufMhz, 2);
    else
        hour["lufMhz"] = nullptr;
}

std::string modeLine(const itu::ModeRequest& request) {
    // A mode name too long for the buffer cuts the line at 159 characters and does not overrun it.
    char line[160];
    std::snprintf(line, sizeof line,
                  "Mode %s: %.1f dB-Hz (%.1f dB in %.0f Hz), %s noise, usable "
                  "from %.0f %%",
                  request.mode.name.c_str(), request.mode.requiredSnrDbHz,
                  request.mode.requiredSnrDb(), request.mode.bandwidthHz,
                  std::string(itu::noiseEnvironmentName(request.noise)).c_str(),
                  request.minReliabilityPercent);
    return line;
}

std::string outlookHeader() {
    char head[160];
    std::snprintf(head, sizeof head, "  %9s  %-5s %-11s %-26s  %5s  %s", "noise dBW", "S", "source",
                  "SNR dB-Hz (90% ... 10%)", "rel", "verdict");
    return head;
}

std::string outlookCells(const itu::FrequencyOutlook& o) {
    // "  %9.1f  %-5s %-11s %-26s  %3.0f %%  %s", the ratio "%6.1f (%6.1f ... %6.1f)" or "-"
    std::string snr = "-";
    if (o.hasSignal) {
        snr.clear();
        // The ratio fills its 26-character column exactly: 6 + 2 + 6 + 5 + 6 + 1. A wider figure
        // would push the reliability and verdict to the right.
        appendFixed(snr, o.snr.medianDbHz, 1, 6);
        snr += " (";
        appendFixed(snr, o.snr.lowerDecileDbHz(), 1, 6);
        snr += " ... ";
        appendFixed(snr, o.snr.upperDecileDbHz(), 1, 6);
        snr += ')';
    }
    std::string cells = "  ";
    cells.reserve(96);
    appendFixed(cells, o.noiseDbw, 1, 9);
    cells += "  ";
    appendPadded(cells, o.noiseSMeter, 5);
    cells += ' ';
    appendPadded(cells, itu::noiseSourceName(o.dominantNoise), 11);
    cells += ' ';
    appendPadded(cells, snr, 26);
    cells += "  ";
    appendFixed(cells, o.reliabilityPercent, 0, 3);
    cells += " %  ";
    cells += o.verdict.text;
    return cells;
}

}  // namespace skyhop
