#include "pictures/HoursChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <span>
#include <variant>

#include "core/BandTable.h"
#include "core/MonthNames.h"
#include "core/SummerHour.h"
#include "frontend/PngWriter.h"
#include "service/ClassicEngine.h"
#include "service/ItuEngine.h"
#include "surface/ColourRoles.h"
#include "surface/DrawingOnlyPlatform.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

// Plot area, inclusive pixel bounds: text columns 9 … 75, rows 3 … 22.
constexpr int kLeftPx = 64;
constexpr int kRightPx = 599;
constexpr int kTopPx = 28;
constexpr int kBottomPx = 307;
constexpr int kHours = 24;
// The legend's line: the middle of text row 25.
constexpr int kLegendMiddlePx = 24 * kCellHeightPx + kCellHeightPx / 2;

struct Axes {
    float topMHz;
    // pixel column of hour h (the middle of its slot)
    float x(float h) const {
        return kLeftPx + (h + 0.5f) * static_cast<float>(kRightPx - kLeftPx) / kHours;
    }
    float y(float f) const {
        return kBottomPx - f * static_cast<float>(kBottomPx - kTopPx) / topMHz;
    }
};

int columnAt(float xPx) {
    return static_cast<int>(xPx) / kCellWidthPx + 1;
}
int rowAt(float yPx) {
    return static_cast<int>(yPx) / kCellHeightPx + 1;
}

void printAt(Surface& surface, int row, int column, const std::string& text, int colour) {
    surface.setColour(colour);
    surface.moveCursor(row, column);
    surface.print(text);
}

// A polyline through one value per hour, two pixels thick; a NaN leaves its hour out.
void drawCurve(Surface& surface, const Axes& axes, const std::vector<float>& values, int colour) {
    for (std::size_t h = 1; h < values.size(); ++h) {
        if (std::isnan(values[h - 1]) || std::isnan(values[h])) continue;
        const auto hour = static_cast<float>(h);
        for (float dy = 0; dy < 2; ++dy) {
            surface.drawLine(axes.x(hour - 1.0f), axes.y(values[h - 1]) - dy, axes.x(hour),
                             axes.y(values[h]) - dy, colour);
        }
    }
}

// The ITU engine's middle state: below the usable reliability, still on this share of days.
constexpr double kSomeDaysPercent = 10;

enum class BandState { Open, SomeDays, Shut };

// Frequency i at hour h: the classic model's open or shut; the ITU engine's usable for the
// mode, some days (reliability of 10 % and more) or shut.
BandState bandState(const PathPrediction& p, std::size_t i) {
    if (p.frequencies[i].usable) return BandState::Open;
    if (const ItuDetail* itu = std::get_if<ItuDetail>(&p.detail);
        itu != nullptr && itu->frequencies[i].outlook.reliabilityPercent >= kSomeDaysPercent)
        return BandState::SomeDays;
    return BandState::Shut;
}

void drawBands(Surface& surface, const Axes& axes, const std::vector<HourOfDay>& hours) {
    if (hours.empty()) return;
    for (std::size_t i = 0; i < hours.front().prediction.frequencies.size(); ++i) {
        const float f = hours.front().prediction.frequencies[i].frequencyMhz;
        const float y = std::round(axes.y(f));
        for (std::size_t h = 0; h < hours.size(); ++h) {
            const BandState state = bandState(hours[h].prediction, i);
            const auto hour = static_cast<float>(h);
            const float x1 = std::round(axes.x(hour - 0.5f)),
                        x2 = std::round(axes.x(hour + 0.5f)) - 1;
            if (state == BandState::Open) {
                for (float dy = -1; dy <= 1; ++dy)
                    surface.drawLine(x1, y + dy, x2, y + dy, colour::kChartOpen);
            } else if (state == BandState::SomeDays) {
                for (float dy = 0; dy <= 1; ++dy)
                    surface.drawLine(x1, y + dy, x2, y + dy, colour::kChartSomeDays);
            } else {
                surface.drawLine(x1, y, x2, y, colour::kChartShut);
            }
        }
    }
}

void drawFrequencyAxis(Surface& surface, const Axes& axes, const std::vector<float>& bandsMhz) {
    const int step = axes.topMHz > 50.0f ? 10 : 5;
    for (int f = 0; f <= static_cast<int>(axes.topMHz); f += step) {
        const float y = std::round(axes.y(static_cast<float>(f)));
        surface.drawLine(kLeftPx - 5, y, kLeftPx - 2, y, colour::kChartFrame);
        char label[16];
        std::snprintf(label, sizeof label, "%3d", f);
        printAt(surface, rowAt(y), 5, label, colour::kChartText);
    }
    printAt(surface, 2, 5, "MHz", colour::kChartText);
    for (const float mhz : bandsMhz) {
        char label[8];
        std::snprintf(label, sizeof label, "%4.1f", static_cast<double>(mhz));
        printAt(surface, rowAt(axes.y(mhz)), 77, label, colour::kChartText);
    }
}

void drawHourAxis(Surface& surface, const Axes& axes, float gmtOffsetHours) {
    for (int h = 0; h < kHours; ++h) {
        const float x = std::round(axes.x(static_cast<float>(h)));
        const float tickEnd = kBottomPx + (h % 3 == 0 ? 6.0f : 3.0f);
        surface.drawLine(x, kBottomPx + 2.0f, x, tickEnd, colour::kChartFrame);
        if (h % 3 != 0) continue;
        char label[16];
        std::snprintf(label, sizeof label, "%02d", h);
        printAt(surface, 23, columnAt(x), label, colour::kChartText);
    }
    char text[80];
    std::snprintf(text, sizeof text, "Local time at home, hours (GMT = local %+.1f h)",
                  static_cast<double>(gmtOffsetHours));
    const std::string axis = text;
    printAt(surface, 24, 42 - static_cast<int>(axis.size()) / 2, axis, colour::kChartText);
}

// A UTC day's axis: every third hour ticked and labelled "HHZ" with the home's local hour beside
// it (a label that wide covers the hours between, which get no tick), and the offset of local
// time from UTC (that of the day's first hour).
void drawUtcHourAxis(Surface& surface, const Axes& axes, const std::vector<HourOfDay>& hours) {
    for (int h = 0; h < kHours; h += 3) {
        const float x = std::round(axes.x(static_cast<float>(h)));
        surface.drawLine(x, kBottomPx + 2.0f, x, kBottomPx + 6.0f, colour::kChartFrame);
        if (static_cast<std::size_t>(h) >= hours.size()) continue;
        const ListedHour& at = hours[static_cast<std::size_t>(h)].hour;
        char label[16];
        std::snprintf(label, sizeof label, "%02dZ %02d", at.utc.hour, at.local.hour);
        printAt(surface, 23, columnAt(x), label, colour::kChartText);
    }
    const std::string axis = "UTC hours, the local hour at home beside (local = " +
                             hours.front().hour.localOffsetText() + ")";
    printAt(surface, 24, 42 - static_cast<int>(axis.size()) / 2, axis, colour::kChartText);
}

struct LegendEntry {
    const char* name;
    int colour;
};
const LegendEntry kClassicLegend[] = {{"Fmuf", colour::kChartMuf},
                                      {"F.LUF", colour::kChartLuf},
                                      {"E.CUTOFF", colour::kChartCutoff},
                                      {"band open", colour::kChartOpen},
                                      {"band shut", colour::kChartShut}};
const LegendEntry kItuLegend[] = {{"MUF", colour::kChartMuf},
                                  {"MUF 10%", colour::kChartCutoff},
                                  {"LUF", colour::kChartLuf},
                                  {"usable", colour::kChartOpen},
                                  {"some days", colour::kChartSomeDays},
                                  {"shut", colour::kChartShut}};

// Row 25: a sample line beside each name.
void drawLegend(Surface& surface, std::span<const LegendEntry> entries) {
    int column = 4;
    for (const LegendEntry& e : entries) {
        const float x1 = static_cast<float>((column - 1) * kCellWidthPx);
        const auto y = static_cast<float>(kLegendMiddlePx);
        for (float dy = -1; dy <= 0; ++dy) surface.drawLine(x1, y + dy, x1 + 21, y + dy, e.colour);
        const std::string name = e.name;
        printAt(surface, 25, column + 4, name, e.colour);
        column += 4 + static_cast<int>(name.size()) + 3;
    }
}

// The curves: the classic model's Fmuf, F.LUF and E.CUTOFF; the ITU engine's operational MUF,
// its upper decile and the operating mode's LUF (left out at hours without one).
struct Curves {
    std::vector<float> muf, luf, third;
};

Curves curvesOf(const std::vector<HourOfDay>& hours) {
    Curves c;
    for (const HourOfDay& h : hours) {
        if (const ItuDetail* itu = std::get_if<ItuDetail>(&h.prediction.detail)) {
            c.muf.push_back(static_cast<float>(itu->muf.operationalMhz));
            c.luf.push_back(itu->lufMhz ? static_cast<float>(*itu->lufMhz)
                                        : std::numeric_limits<float>::quiet_NaN());
            c.third.push_back(static_cast<float>(itu->muf.operationalUpperMhz));
        } else {
            const ClassicDetail& classic = classicDetail(h.prediction);
            c.muf.push_back(classic.Fmuf);
            c.luf.push_back(classic.F_LUF);
            c.third.push_back(classic.E_CUTOFF);
        }
    }
    return c;
}

bool isItu(const std::vector<HourOfDay>& hours) {
    return !hours.empty() && std::holds_alternative<ItuDetail>(hours.front().prediction.detail);
}

}  // namespace

float chartTopMHz(const std::vector<HourOfDay>& hours) {
    float highest = 0;
    const bool itu = isItu(hours);
    const Curves curves = curvesOf(hours);
    for (const float f : itu ? curves.third : curves.muf) highest = std::max(highest, f);
    if (highest <= 28.0f) return 30.0f;
    return std::ceil((highest + 2.0f) / 5.0f) * 5.0f;
}

void drawHoursChart(Surface& surface, const std::vector<HourOfDay>& hours,
                    const std::string& title) {
    surface.setGraphicsMode();
    const Axes axes{chartTopMHz(hours)};
    std::string heading = title;
    const bool utcDay = !hours.empty() && hours.front().hour.day == HourDay::Utc;
    if (utcDay) {
        const PredictionQuery& o = hours.front().prediction.query;
        const LocalTime& d = hours.front().hour.utc;
        char text[96];
        std::snprintf(text, sizeof text, "   %s path   %02d %s UTC   SSN %.0f",
                      o.mode == PathMode::Short ? "Short" : "Long", d.day,
                      d.month >= 1 && d.month <= 12 ? MonthNames[d.month - 1].c_str() : "?",
                      static_cast<double>(o.sunspotNumber));
        heading += text;
    } else if (!hours.empty()) {
        const PredictionQuery& o = hours.front().prediction.query;
        char text[96];
        std::snprintf(text, sizeof text, "   %s path   %02d %s   SSN %.0f",
                      o.mode == PathMode::Short ? "Short" : "Long", static_cast<int>(o.day),
                      o.month >= 1 && o.month <= 12 ? MonthNames[o.month - 1].c_str() : "?",
                      static_cast<double>(o.sunspotNumber));
        heading += text;
    }
    if (isItu(hours)) heading += "   ITU " + hours.front().prediction.query.operating.mode.name;
    heading = heading.substr(0, kTextColumns);
    printAt(surface, 1, 1 + (kTextColumns - static_cast<int>(heading.size())) / 2, heading,
            colour::kChartTitle);
    std::vector<float> bandsMhz;
    if (!hours.empty())
        for (const FrequencyResult& f : hours.front().prediction.frequencies)
            bandsMhz.push_back(f.frequencyMhz);
    drawFrequencyAxis(surface, axes, bandsMhz);
    // The offset the model applies: the home longitude, and the summer hour in months 4 … 10.
    const float gmtOffset = hours.empty() ? 0.0f
                                          : -hours.front().prediction.query.home.lon / 15.0f -
                                                summerHours(hours.front().prediction.query.month);
    if (utcDay) {
        drawUtcHourAxis(surface, axes, hours);
    } else {
        drawHourAxis(surface, axes, gmtOffset);
    }
    if (isItu(hours))
        drawLegend(surface, kItuLegend);
    else
        drawLegend(surface, kClassicLegend);

    surface.drawBox(kLeftPx - 1, kTopPx - 1, kRightPx + 1, kBottomPx + 1, colour::kChartFrame);
    surface.setViewport(kLeftPx, kTopPx, kRightPx, kBottomPx);
    drawBands(surface, axes, hours);
    const Curves curves = curvesOf(hours);
    drawCurve(surface, axes, curves.third, colour::kChartCutoff);
    drawCurve(surface, axes, curves.luf, colour::kChartLuf);
    drawCurve(surface, axes, curves.muf, colour::kChartMuf);
    surface.clearViewportSetting();
}

Screen hoursChartScreen(const std::vector<HourOfDay>& hours, const std::string& title) {
    DrawingOnlyPlatform platform;
    Surface surface(platform);
    drawHoursChart(surface, hours, title);
    return surface.screen();
}

void writeHoursChart(const std::vector<HourOfDay>& hours, const std::string& title,
                     const std::string& path) {
    writeScreenPng(hoursChartScreen(hours, title), path);
}

}  // namespace skyhop
