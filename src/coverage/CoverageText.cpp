#include "coverage/CoverageText.h"

#include <charconv>

#include "core/JsonSchema.h"

namespace skyhop {

namespace {

constexpr std::size_t kFlushBytes = 1 << 16;

std::string number(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

CoverageTextWriter::CoverageTextWriter(std::ostream& out, CoverageTextFormat format,
                                       const CoverageGrid& grid, CoverageQuantity quantity,
                                       bool withTimes)
    : out_(out), format_(format), grid_(grid), quantity_(quantity), withTimes_(withTimes) {
    if (format_ == CoverageTextFormat::Csv) {
        put(withTimes_ ? "utc,localDate,localTime,lat,lon," : "lat,lon,");
        put(std::string(quantityKey(quantity_)) + "\n");
    } else {
        put("{\"schemaVersion\": " + std::to_string(kJsonSchemaVersion) + ", \"quantity\": \"" +
            quantityKey(quantity_) + (withTimes_ ? "\", \"hours\": [" : "\", \"cells\": "));
    }
}

CoverageTextWriter::~CoverageTextWriter() {
    flush();
}

void CoverageTextWriter::put(const std::string& text) {
    buffer_ += text;
    if (buffer_.size() >= kFlushBytes) flush();
}

void CoverageTextWriter::flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

void CoverageTextWriter::add(const CoverageHour& hour) {
    if (format_ == CoverageTextFormat::Csv) {
        csvHour(hour);
    } else if (withTimes_) {
        put(hoursWritten_ == 0 ? "\n" : ",\n");
        put("  {\"localTime\": \"" + hour.localTime + "\", \"utcTime\": \"" + hour.utcTime +
            "\", \"cells\": ");
        jsonCells(hour, "  ");
        put("}");
    } else {
        jsonCells(hour, "");
    }
    ++hoursWritten_;
}

void CoverageTextWriter::finish() {
    if (format_ == CoverageTextFormat::Json) put(withTimes_ ? "\n]}\n" : "}\n");
    flush();
}

void CoverageTextWriter::csvHour(const CoverageHour& hour) {
    const std::string times =
        withTimes_ ? hour.utc + "," + hour.localDate + "," + hour.localTime + "," : "";
    std::size_t cell = 0;
    for (int row = 0; row < grid_.rows(); ++row) {
        const std::string lat = times + number(grid_.latitude(row)) + ",";
        for (int column = 0; column < grid_.columns(); ++column, ++cell) {
            put(lat + number(grid_.longitude(column)) + "," +
                valueText(hour.values[cell], quantity_) + "\n");
        }
    }
}

void CoverageTextWriter::jsonCells(const CoverageHour& hour, const std::string& indent) {
    const std::string key = std::string(", \"") + quantityKey(quantity_) + "\": ";
    put("[");
    std::size_t cell = 0;
    for (int row = 0; row < grid_.rows(); ++row) {
        const std::string lat =
            indent + "  {\"lat\": " + number(grid_.latitude(row)) + ", \"lon\": ";
        for (int column = 0; column < grid_.columns(); ++column, ++cell) {
            std::string line = cell == 0 ? "\n" : ",\n";
            line.append(lat)
                .append(number(grid_.longitude(column)))
                .append(key)
                .append(valueText(hour.values[cell], quantity_))
                .append("}");
            put(line);
        }
    }
    put("\n" + indent + "]");
}

}  // namespace skyhop
