#pragma once
// The signal report's rule for a usable band.

namespace skyhop {

// PR > −20 dB, f > 0.8·F.LUF and f < 1.2·Fmuf, all strict (MHz, dB).
inline bool bandFeasible(float frequencyMHz, float PR, float Fmuf, float F_LUF) {
    return PR > -20.0f && frequencyMHz > 0.8f * F_LUF && frequencyMHz < 1.2f * Fmuf;
}

}  // namespace skyhop
