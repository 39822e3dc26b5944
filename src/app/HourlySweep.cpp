#include "app/HourlySweep.h"

#include <cstdio>

#include "app/PredictionJson.h"
#include "shell/DateTimeDialog.h"
#include "shell/OffscreenStation.h"
#include "shell/Program.h"
#include "surface/DialogPanel.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kSummaryRowCount = 3;

}  // namespace

std::vector<HourPrediction> predictEveryHour(Program& program, const std::string& dateText,
                                             MapWork work) {
    Surface& surface = program.surface;
    const std::string date = dateText.empty()
                                 ? homeClockTexts(surface, program.defaults.homeLongitude).dateText
                                 : dateText;
    std::vector<HourPrediction> hours;
    hours.reserve(kHoursPerDay);
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        HourPrediction h;
        char time[8];
        std::snprintf(time, sizeof time, "%02d:00", hour);
        h.timeText = time;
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

}  // namespace skyhop
