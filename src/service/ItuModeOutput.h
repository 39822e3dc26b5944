#pragma once
// The ITU engine's frequencies judged for an operating mode, as predict shows them: the JSON
// keys and the text cells of the noise, signal-to-noise ratio, reliability and verdict.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "itu/PathReliability.h"
#include "options/ModeOptions.h"

namespace skyhop {

// The step's request for the options' mode and noise.
itu::ModeRequest modeRequest(const ModeChoice& choice);

// At the top: "mode", "requiredSnr" (dB-Hz), "requiredSnrDb" in "bandwidthHz", "noise",
// "minReliability" (percent).
void addModeJson(nlohmann::ordered_json& top, const itu::ModeRequest& request);
// Per frequency: "noiseDbw" (in the mode's bandwidth), "noiseSMeter", "noiseSource"; "snr",
// "snrLower", "snrUpper" (dB-Hz; null without a signal), "reliability" (percent), "usable",
// "verdict".
void addOutlookJson(nlohmann::ordered_json& frequency, const itu::FrequencyOutlook& outlook);
// "lufMhz" of the hour: the mode's lowest usable frequency, null when none.
void addLufJson(nlohmann::ordered_json& hour, const std::optional<double>& lufMhz);

// "Mode SSB: 44.0 dB-Hz (10.0 dB in 2500 Hz), residential noise, usable from 50 %".
std::string modeLine(const itu::ModeRequest& request);
// The column heads of outlookCells.
std::string outlookHeader();
// " -128.8 S5  man-made    28.8 (11.1 … 39.5)   3 %  FT8 only": noise dBW, its S-meter reading
// and source, SNR median (lower … upper decile) in dB-Hz, reliability and verdict.
std::string outlookCells(const itu::FrequencyOutlook& outlook);

}  // namespace skyhop
