#include "service/ItuModeOutput.h"

#include <cmath>
#include <cstdio>

namespace skyhop {
namespace {

double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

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
    char snr[32] = "-";
    if (o.hasSignal) {
        std::snprintf(snr, sizeof snr, "%6.1f (%6.1f ... %6.1f)", o.snr.medianDbHz,
                      o.snr.lowerDecileDbHz(), o.snr.upperDecileDbHz());
    }
    char cells[160];
    std::snprintf(cells, sizeof cells, "  %9.1f  %-5s %-11s %-26s  %3.0f %%  %s", o.noiseDbw,
                  o.noiseSMeter.c_str(), std::string(itu::noiseSourceName(o.dominantNoise)).c_str(),
                  snr, o.reliabilityPercent, o.verdict.text.c_str());
    return cells;
}

}  // namespace skyhop
