#pragma once
// The summer hour of the home's clock: from April to October the clock runs one hour ahead of
// the sun. The sun's place on the map and the Greenwich time of a prediction both take it, so
// that the terminator and the prediction agree.

namespace skyhop {

// 1 in months 4 … 10 (1 = January), else 0; months outside 1 … 12 have none.
constexpr float summerHours(int month) {
    return month >= 4 && month <= 10 ? 1.0f : 0.0f;
}

}  // namespace skyhop
