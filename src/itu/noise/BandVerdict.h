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

// The S-meter reading of a level in dBW, 6 dB to the S unit with S9 at −73 dBm (−103 dBW, the
// IARU Region 1 standard below 30 MHz), read as the classic engine reads its PR: S n from its
// level up to the next unit's, "S9+10", "S9+20" … in whole tens of dB above S9, "<S1" below S1
// (−151 dBW) and for NaN.
std::string sMeterReading(double levelDbw);

}  // namespace skyhop::itu
