// The doors' words for a frequency, and S-meter readings.

#include <gtest/gtest.h>

#include <cmath>

#include "itu/noise/BandVerdict.h"

namespace skyhop::itu {
namespace {

TEST(BandVerdict, OpenFT8OnlyAboveTheMufAndNoise) {
    const OperatingMode ssb = *findOperatingMode("ssb");
    const OperatingMode ft8 = *findOperatingMode("ft8");
    struct Case {
        const OperatingMode* mode;
        double reliability, ft8Reliability, freqMhz;
        BandState state;
        const char* text;
    };
    for (const Case& c : {Case{&ssb, 82.4, 99, 14.1, BandState::Open, "SSB 82 %"},
                          Case{&ssb, 50, 90, 14.1, BandState::Open, "SSB 50 %"},
                          Case{&ssb, 49.9, 90, 14.1, BandState::FT8Only, "FT8 only"},
                          Case{&ssb, 10, 40, 14.1, BandState::Noise, "closed: noise"},
                          Case{&ft8, 40, 40, 14.1, BandState::Noise, "closed: noise"},
                          Case{&ssb, 95, 99, 21.3, BandState::AboveMuf, "closed: above the MUF"},
                          Case{&ft8, 95, 95, 20.0, BandState::Open, "FT8 95 %"}}) {
        const BandVerdict v =
            bandVerdict(*c.mode, c.reliability, c.ft8Reliability, c.freqMhz, 20.0);
        EXPECT_EQ(v.state, c.state) << c.text;
        EXPECT_EQ(v.text, c.text);
    }
    EXPECT_EQ(bandVerdict(ssb, 60, 90, 14.1, 20.0, 70).text, "FT8 only");
}

// Noise and signal read on the one meter of every output: S9 at −103 dBW, a unit from its lower
// edge up, whole tens over S9, "<S1" below S1.
TEST(SMeter, UnitsOfSixDbAndTensOverS9) {
    struct Case {
        double dbw;
        const char* reading;
    };
    for (const Case c : {Case{-103, "S9"}, Case{-93.1, "S9"}, Case{-93, "S9+10"},
                         Case{-91, "S9+10"}, Case{-70, "S9+30"}, Case{-103.3, "S8"},
                         Case{-109, "S8"}, Case{-110.8, "S7"}, Case{-133, "S4"}, Case{-151, "S1"},
                         Case{-151.1, "<S1"}, Case{-250, "<S1"}, Case{std::nan(""), "<S1"}}) {
        EXPECT_EQ(sMeterReading(c.dbw), c.reading) << c.dbw;
    }
}

}  // namespace
}  // namespace skyhop::itu
