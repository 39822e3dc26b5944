#pragma once
// A coverage grid as CSV or JSON, written hour by hour as the hours are swept (a day of a fine
// grid is large).
//
// CSV: a header row "lat,lon,<key>" (with hours: "utc,localDate,localTime,lat,lon,<key>", the
// moment as the JSON schema and every CSV of the program write it), then one row per cell. JSON: a
// list of cells {"lat", "lon", "<key>"}; with hours, a list of
// {"local", "utc", "cells"}. Longitude positive East; cells row by row from the north-west.

#include <ostream>
#include <string>

#include "coverage/CoverageGrid.h"
#include "coverage/CoverageHour.h"

namespace skyhop {

enum class CoverageTextFormat { Csv, Json };

class CoverageTextWriter {
public:
    CoverageTextWriter(std::ostream& out, CoverageTextFormat format, const CoverageGrid& grid,
                       CoverageQuantity quantity, bool withTimes);
    ~CoverageTextWriter();
    CoverageTextWriter(const CoverageTextWriter&) = delete;
    CoverageTextWriter& operator=(const CoverageTextWriter&) = delete;
    CoverageTextWriter(CoverageTextWriter&&) = delete;
    CoverageTextWriter& operator=(CoverageTextWriter&&) = delete;

    void add(const CoverageHour& hour);  // once without times, once per hour with them
    void finish();                       // closes the JSON list

private:
    void put(const std::string& text);
    void flush();
    void csvHour(const CoverageHour& hour);
    void jsonCells(const CoverageHour& hour, const std::string& indent);

    std::ostream& out_;
    CoverageTextFormat format_;
    const CoverageGrid& grid_;
    CoverageQuantity quantity_;
    bool withTimes_;
    int hoursWritten_ = 0;
    std::string buffer_;
};

}  // namespace skyhop
