#include "coverage/CoverageGrid.h"

#include <algorithm>
#include <cmath>

namespace skyhop {

namespace {

constexpr float kLatSpanDeg = 180.0f;
constexpr float kLonSpanDeg = 360.0f;
// Slack for steps that float holds inexactly (0.3: 600 steps of it reach 90° S).
constexpr float kSlack = 1e-4f;

}  // namespace

CoverageGrid::CoverageGrid(float stepDeg)
    : step_(stepDeg),
      rows_(static_cast<int>(std::floor(kLatSpanDeg / stepDeg + kSlack)) + 1),
      columns_(static_cast<int>(std::ceil(kLonSpanDeg / stepDeg - kSlack))) {}

float CoverageGrid::latitude(int row) const {
    return std::max(90.0f - static_cast<float>(row) * step_, -90.0f);
}

float CoverageGrid::longitude(int column) const {
    return -180.0f + static_cast<float>(column) * step_;
}

std::size_t CoverageGrid::nearestCell(float latDeg, float lonDeg) const {
    const int row =
        std::clamp(static_cast<int>(std::lround((90.0f - latDeg) / step_)), 0, rows_ - 1);
    float east = std::fmod(lonDeg + 180.0f, kLonSpanDeg);  // 0 … 360 from the date line
    if (east < 0) east += kLonSpanDeg;
    const int below = std::min(static_cast<int>(east / step_), columns_ - 1);
    // The column above, or past the last one the first column a turn on; a tie goes below.
    int above = below + 1;
    float abovePos = static_cast<float>(above) * step_;
    if (above >= columns_) {
        above = 0;
        abovePos = kLonSpanDeg;
    }
    const bool up = abovePos - east < east - static_cast<float>(below) * step_;
    return static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(up ? above : below);
}

}  // namespace skyhop
