#include "app/HourlySweep.h"

#include <cstdio>

#include "app/PredictionJson.h"
#include "geo/DateTimeText.h"
#include "propagation/report/SignalReport.h"
#include "shell/DateTimeDialog.h"
#include "shell/OffscreenStation.h"
#include "shell/Program.h"
#include "surface/DialogPanel.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kSummaryRowCount = 3;

std::string hourText(int hour) {
    char time[8];
    std::snprintf(time, sizeof time, "%02d:00", hour);
    return time;
}

std::string dateOrClock(Program& program, const std::string& dateText) {
    return dateText.empty()
               ? homeClockTexts(program.surface, program.defaults.homeLongitude).dateText
               : dateText;
}

}  // namespace

std::vector<HourPrediction> predictEveryHour(Program& program, const std::string& dateText,
                                             MapWork work) {
    Surface& surface = program.surface;
    const std::string date = dateOrClock(program, dateText);
    std::vector<HourPrediction> hours;
    hours.reserve(kHoursPerDay);
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        HourPrediction h;
        h.timeText = hourText(hour);
        drawMapAt(program, date, h.timeText, work);
        clearDialogPanel(surface);
        h.outcome = runPredictionFor(program, 1, work);
        h.results = program.prediction;
        for (int row = 1; row <= kSummaryRowCount; ++row)
            h.summaryRows.push_back(rowText(surface.screen(), row));
        h.report = reportRows(surface.screen());
        hours.push_back(std::move(h));
    }
    return hours;
}

std::vector<HourPrediction> predictPlannedHours(Program& program, const std::string& dateText,
                                                HourTexts texts) {
    const std::string date = dateOrClock(program, dateText);
    const PlannedPath path = planPath(program, program.candidates.slot(1));
    std::vector<HourPrediction> hours(kHoursPerDay);
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        HourPrediction& h = hours[static_cast<std::size_t>(hour)];
        h.timeText = hourText(hour);
        program.selected = {date, h.timeText};
        program.derived = deriveDateTime(program.selected);
        h.outcome = predictPlanned(program, program.derived, path, h.results);
        if (texts == HourTexts::Report)
            h.report = signalReportRows(h.results, h.outcome.Fmuf, h.outcome.F_LUF);
    }
    return hours;
}

}  // namespace skyhop
