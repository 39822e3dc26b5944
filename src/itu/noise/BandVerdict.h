#pragma once
// A frequency's answer in a few words for the doors: "SSB 82 %", "FT8 only", "closed: above the
// MUF" or "closed: noise", and a level's S-meter reading.

#include <string>

#include "itu/noise/OperatingModes.h"

namespace skyhop::itu {

enum class BandState {
    Open,      // the mode's reliability reaches the minimum
    FT8Only,   // it does not, but FT8's does
    AboveMuf,  // above the upper decile of the operational MUF: no mode is reliable there
    Noise,     // below the MUF, but no ratio reaches the mode's nor FT8's
};

struct BandVerdict {
    BandState state = BandState::Noise;
    std::string text;
};

// The verdict for a mode at one frequency (MHz) from its reliability and FT8's (percent), the
// upper decile of the path's operational MUF (MHz) and the minimum reliability that counts
// (percent, default 50). Open: "<MODE> <reliability, whole percent> %".
BandVerdict bandVerdict(const OperatingMode& mode, double reliabilityPercent,
                        double ft8ReliabilityPercent, double freqMhz, double operationalMufUpperMhz,
                        double minReliabilityPercent = 50);

// The S-meter reading of a level in dBW, as every output reads it (core/SMeter.h): S9 at
// −103 dBW (−73 dBm), 6 dB to the S unit, "<S1" below S1, "S9+10", "S9+20", … above S9.
std::string sMeterReading(double levelDbw);

}  // namespace skyhop::itu
