#pragma once
// /coverage.png: the coverage map `skyhop map --png` draws, for the same parameters, encoded in
// memory.

#include <string_view>
#include <vector>

#include "server/ApiAnswers.h"

namespace skyhop {

inline const std::vector<std::string_view> kCoverageParams = {
    "show", "band", "step", "scale", "long", "date", "time", "utc", "ssn"};

// The finest grid served: a 1° grid is swept in well under a second, a finer one would let a
// single request hold a worker for seconds.
inline constexpr float kServedMinStepDeg = 1.0f;

ApiReply coveragePicture(const AnswerContext& context, const RequestParameters& params);

}  // namespace skyhop
