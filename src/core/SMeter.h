#pragma once
// The S-meter reading of a level, one convention for every engine and output: S9 is 50 µV into
// 50 Ω (−73 dBm, −103 dBW), each S-unit 6 dB below it, and above S9 the excess in whole tens of
// dB (S9+10, S9+20, …).

#include <cmath>
#include <string>

namespace skyhop {

inline constexpr double kS9Dbw = -103.0;  // 50 µV into 50 Ω
inline constexpr double kDbPerSUnitDb = 6.0;

// overS9Db: the level in dB over S9, any value. "S1" … "S9", "S9+10", "S9+20", …, or "<S1"
// below S1 (more than 48 dB under S9). S n covers −6·(9 − n) up to, not including, the next
// unit; S9 covers 0 to 10 dB over, S9+10 10 to 20 and so on. NaN reads "<S1".
inline std::string sMeterText(double overS9Db) {
    if (!(overS9Db >= -8.0 * kDbPerSUnitDb)) return "<S1";
    if (overS9Db >= 10.0) {
        // Beyond any receiver's meter the figure still reads as the excess, whole tens of dB.
        const double tens = std::floor(std::fmin(overS9Db, 990.0) / 10.0);
        return "S9+" + std::to_string(static_cast<int>(tens) * 10);
    }
    if (overS9Db >= 0.0) return "S9";
    const int unit = 9 + static_cast<int>(std::floor(overS9Db / kDbPerSUnitDb));  // S n
    return "S" + std::to_string(unit);
}

}  // namespace skyhop
