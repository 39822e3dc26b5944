#pragma once
// The computed answers of the web service, each on a program of its own drawn for one request
// moment: predictions, the hours of a path, the open stations, the station and the pictures.

#include "server/ApiReply.h"
#include "server/RequestMoment.h"
#include "server/RequestParameters.h"
#include "server/StationSnapshot.h"

namespace skyhop {

struct AnswerContext {
    const StationSnapshot& station;
    const RequestMoment& moment;
};

// The parameters each answer accepts, for RequestParameters.
// Wherever "to" is taken, "as" is too: how to read it, as --as on the command line.
// engine, mode, snr, bandwidth and noise where the ITU engine may answer (open also
// min-reliability).
inline const std::vector<std::string_view> kPredictParams = {
    "to",      "as",     "long", "date", "time",      "utc",  "ssn",
    "explain", "engine", "mode", "snr",  "bandwidth", "noise"};
inline const std::vector<std::string_view> kHoursParams = {"to",   "as",    "long",      "date",
                                                           "utc",  "local", "ssn",       "engine",
                                                           "mode", "snr",   "bandwidth", "noise"};
inline const std::vector<std::string_view> kOpenParams = {
    "long",   "date", "time", "utc",       "ssn",   "band",
    "engine", "mode", "snr",  "bandwidth", "noise", "min-reliability"};
inline const std::vector<std::string_view> kMapParams = {"to",   "as",  "long", "date",
                                                         "time", "utc", "ssn"};
inline const std::vector<std::string_view> kLookupParams = {"q", "as", "date", "utc", "ssn"};

// With explain, the explain list of predict --json --explain.
ApiReply predictAnswer(const AnswerContext& context, const RequestParameters& params);
ApiReply hoursAnswer(const AnswerContext& context, const RequestParameters& params);
ApiReply openAnswer(const AnswerContext& context, const RequestParameters& params);
// What `skyhop lookup --json` tells of q, at the request's moment.
ApiReply lookupAnswer(const AnswerContext& context, const RequestParameters& params);
ApiReply stationAnswer(const AnswerContext& context);
// The main screen as the window shows it: map, terminator, status and soft-key lines; with to,
// after the prediction run for that position (title, frequency line, report and path).
ApiReply mapPicture(const AnswerContext& context, const RequestParameters& params);
ApiReply chartPicture(const AnswerContext& context, const RequestParameters& params);

}  // namespace skyhop
