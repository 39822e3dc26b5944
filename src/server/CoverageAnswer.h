#pragma once
// /coverage.png: the coverage map `skyhop map --png` draws, for the same parameters, encoded in
// memory; /api/coverage: the same cells as JSON, for the page to draw on its own map:
//
//   {"show": "best-band", "quantity": "bestBand", "stepDeg": 2, "localDate": "MM-DD-YYYY",
//    "localTime": "HH:MM", "utcTime": "HH:MM", "ssn": 100, "long": false,
//    "legend": [{"bin": 0, "label": "none", "rgb": "#rrggbb"}, ...],
//    "cells": [{"lat": 90, "lon": -180, "bestBand": 0, "bin": 0}, ...]}
//
// "band" (1 … 8) follows "show" for pr, reliability and snr; with engine=itu "engine", "mode" and
// "noise" follow, and the cells are those of `map --engine itu --json`. The cells are those of `map
// --json` (row by row from the north-west, longitude positive East, the value under the quantity's
// key), each with its bin of the legend: the colour the picture gives it.

#include <string_view>
#include <vector>

#include "server/ApiAnswers.h"

namespace skyhop {

inline const std::vector<std::string_view> kCoverageParams = {
    "show", "band",   "step", "scale", "long",      "date",  "time",           "utc",
    "ssn",  "engine", "mode", "snr",   "bandwidth", "noise", "min-reliability"};
inline const std::vector<std::string_view> kCoverageJsonParams = {
    "show", "band",   "step", "long", "date",      "time",  "utc",
    "ssn",  "engine", "mode", "snr",  "bandwidth", "noise", "min-reliability"};

// The finest grid served: a 1° grid is swept in well under a second, a finer one would let a
// single request hold a worker for seconds.
inline constexpr float kServedMinStepDeg = 1.0f;

ApiReply coveragePicture(const AnswerContext& context, const RequestParameters& params);
ApiReply coverageCellsAnswer(const AnswerContext& context, const RequestParameters& params);

}  // namespace skyhop
