#include "itu/noise/BandVerdict.h"

#include <cmath>

namespace skyhop::itu {
namespace {

constexpr double kS9Dbw = -103;  // −73 dBm
constexpr double kDbPerSUnit = 6;

}  // namespace

BandVerdict bandVerdict(const OperatingMode& mode, double reliabilityPercent,
                        double ft8ReliabilityPercent, double freqMhz, double operationalMufUpperMhz,
                        double minReliabilityPercent) {
    if (freqMhz > operationalMufUpperMhz) return {BandState::AboveMuf, "closed: above the MUF"};
    if (reliabilityPercent >= minReliabilityPercent) {
        return {BandState::Open,
                mode.name + " " +
                    std::to_string(static_cast<int>(std::lround(reliabilityPercent))) + " %"};
    }
    if (ft8ReliabilityPercent >= minReliabilityPercent) return {BandState::FT8Only, "FT8 only"};
    return {BandState::Noise, "closed: noise"};
}

std::string sMeterReading(double levelDbw) {
    const double overS9 = levelDbw - kS9Dbw;  // dB over S9
    if (!(overS9 >= -8 * kDbPerSUnit)) return "<S1";
    if (overS9 >= 10) {
        const double tens = std::floor(std::fmin(overS9, 990.0) / 10);
        return "S9+" + std::to_string(static_cast<int>(tens) * 10);
    }
    if (overS9 >= 0) return "S9";
    return "S" + std::to_string(9 + static_cast<int>(std::floor(overS9 / kDbPerSUnit)));
}

}  // namespace skyhop::itu
