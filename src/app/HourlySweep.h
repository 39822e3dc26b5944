#pragma once
// The prediction of one path for each whole hour of a date, each on the map redrawn for that
// hour, as F4 (time "HH:00") followed by F3 would give it.

#include <string>
#include <vector>

#include "propagation/Propagation.h"
#include "shell/OffscreenStation.h"
#include "shell/PredictionRun.h"

namespace skyhop {

struct Program;

struct HourPrediction {
    std::string timeText;  // "HH:00", local time at home
    PredictionOutcome outcome;
    PropagationResults results;
    std::vector<std::string> summaryRows;  // text rows 1 … 3
    std::vector<std::string> report;       // rows 5 … of the dialog panel
};

// Hours 0 … 23 for slot 1 of program.candidates with program.pathMode; the station is loaded
// (loadStationOffscreen). An empty date text takes the clock's. Each hour clears the dialog panel
// before its run, as the Lat/Lon dialog does. Both kinds of map work give the same hours.
std::vector<HourPrediction> predictEveryHour(Program& program, const std::string& dateText,
                                             MapWork work = MapWork::FullRedraw);

// Which texts predictPlannedHours gives each hour besides its numbers.
enum class HourTexts { None, Report };

// The same hours with the path planned once and each hour only the model's time step; nothing is
// drawn or printed. summaryRows stay empty; report holds the signal report's rows with
// HourTexts::Report, as predictEveryHour reads them.
std::vector<HourPrediction> predictPlannedHours(Program& program, const std::string& dateText,
                                                HourTexts texts);

}  // namespace skyhop
