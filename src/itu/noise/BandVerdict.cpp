#include "itu/noise/BandVerdict.h"

#include <cmath>

#include "core/SMeter.h"

namespace skyhop::itu {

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
    return sMeterText(levelDbw - kS9Dbw);
}

}  // namespace skyhop::itu
