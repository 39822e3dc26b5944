#include "shell/DateTimeDialog.h"

#include <string>

#include "surface/Surface.h"

namespace skyhop {

void takeRealTime(Surface& surface, SelectedDateTime& selected) {
    selected.dateText = surface.clockDate();
    selected.timeText = surface.clockTime();
}

void runDateTimeDialog(Surface& surface, SelectedDateTime& selected) {
    std::string date = surface.inputText("Date (MM-DD) ");
    std::string time = surface.inputText("Time (HH:MM) ");
    if (date.empty()) date = surface.clockDate();
    if (time.empty()) time = surface.clockTime();
    selected.dateText = date;
    selected.timeText = time;
}

}  // namespace skyhop
