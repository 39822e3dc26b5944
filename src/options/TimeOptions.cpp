#include "options/TimeOptions.h"

#include <CLI/CLI.hpp>

#include "base/HomeClock.h"
#include "options/BadArgument.h"

namespace skyhop {

SelectedDateTime selectedTexts(const TimeOptions& options, const LocalTime& utcNow,
                               float homeLongitudeEast) {
    if (!options.utc) {
        // What is not given is the home clock's, as the main screen takes it.
        const LocalTime home = asHomeClock(utcNow, homeLongitudeEast);
        return {options.date ? options.date->dateText() : home.dateText(),
                options.localTime ? options.localTime->timeText() : home.timeText()};
    }
    LocalTime utc = utcNow;
    if (options.date) {
        if (options.date->year != 0) utc.year = options.date->year;
        utc.month = options.date->month;
        utc.day = options.date->day;
    }
    utc.hour = options.utc->hour;
    utc.minute = options.utc->minute;
    utc.second = 0;
    const LocalTime home = homeClockFromUtc(utc, homeLongitudeEast);
    return {home.dateText(), OptionTime{home.hour, home.minute}.timeText()};
}

std::vector<ListedHour> dayHours(const std::optional<OptionDate>& date, HourDay day,
                                 const LocalTime& utcNow, float homeLongitudeEast) {
    CivilDate civil = dayOfClock(day, utcNow, homeLongitudeEast);
    if (date) civil = {date->year != 0 ? date->year : utcNow.year, date->month, date->day};
    return hourList(day, civil, homeLongitudeEast);
}

std::string dayHoursError(const std::optional<OptionDate>& date, HourDay day,
                          const LocalTime& utcNow) {
    if (!date || day != HourDay::Utc || date->year != 0 || date->month != 2 || date->day != 29)
        return {};
    const int year = utcNow.year;
    if ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) return {};
    return "02-29: " + std::to_string(year) + " has no 29 February; give the year, YYYY-02-29";
}

void TimeOptionTexts::addTo(CLI::App& app) {
    dateOption_ =
        app.add_option("--date", date_, "the date (default: the clock's); with --utc the UTC date")
            ->type_name("MM-DD|YYYY-MM-DD");
    timeOption = app.add_option("--time", time_,
                                "the local clock time at home (default: the "
                                "clock's)")
                     ->type_name("HH:MM");
    utcOption = app.add_option("--utc", utc_,
                               "the time as UTC instead; the home's local date and time follow "
                               "from it by the home longitude and the summer hour")
                    ->type_name("HH:MM|HHMM[Z]")
                    ->excludes(timeOption);
}

TimeOptions TimeOptionTexts::read() const {
    TimeOptions options;
    if (dateOption_->count() > 0) options.date = requireValue("--date", parseOptionDate(date_));
    if (timeOption->count() > 0) options.localTime = requireValue("--time", parseOptionTime(time_));
    if (utcOption->count() > 0) options.utc = requireValue("--utc", parseOptionUtc(utc_));
    return options;
}

}  // namespace skyhop
