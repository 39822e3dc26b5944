#pragma once
// The latitude–longitude grid of a coverage map: rows from 90° N southwards to 90° S, columns
// from 180° W eastwards, one step apart; cells are numbered row by row.

#include <cstddef>

namespace skyhop {

inline constexpr float kDefaultStepDeg = 1.0f;
inline constexpr float kMinStepDeg = 0.25f;
inline constexpr float kMaxStepDeg = 30.0f;

class CoverageGrid {
public:
    // step within kMinStepDeg … kMaxStepDeg (the caller checks): rows for 90, 90 − step, … down
    // to −90 or the last above it; columns for −180, −180 + step, … below 180.
    explicit CoverageGrid(float stepDeg);

    float stepDeg() const { return step_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    std::size_t size() const { return static_cast<std::size_t>(rows_) * columns_; }
    float latitude(int row) const;      // degrees, positive North
    float longitude(int column) const;  // degrees, positive East
    // The cell nearest to a position (longitude positive East, any turn; the last column's
    // neighbour eastwards is the first), as row × columns + column; ties go south and west.
    std::size_t nearestCell(float latDeg, float lonDeg) const;

private:
    float step_;
    int rows_;
    int columns_;
};

}  // namespace skyhop
