#pragma once
// --date, --time and --utc of the commands that predict for one date and time: the options on a
// command line, their values read and checked, and the date and time texts they select.

#include <optional>
#include <string>
#include <vector>

#include "base/HourList.h"
#include "base/LocalTime.h"
#include "geo/DateTimeText.h"
#include "options/OptionValues.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace skyhop {

struct TimeOptions {
    std::optional<OptionDate> date;  // with utc: the UTC date
    std::optional<OptionTime> localTime;
    std::optional<OptionTime> utc;
};

// The texts to draw and predict for (an empty text takes the home's clock):
// - without utc: the date and local time as given, each the home clock's (from utcNow) when it
//   is not;
// - with utc: the home's local date and time that the UTC date (default: utcNow's) and time give,
//   by the home longitude (degrees East) and the summer hour; a date without a year takes
//   utcNow's year.
SelectedDateTime selectedTexts(const TimeOptions& options, const LocalTime& utcNow,
                               float homeLongitudeEast);

// The hours of a day's outputs (predict --hours, open --hours, the chart and their API paths):
// with HourDay::Utc the 24 UTC hours of the UTC date `date` (default: utcNow's), with
// HourDay::Local the 24 whole hours of the home's local date `date` (default: the home clock's).
// A date without a year takes utcNow's year.
std::vector<ListedHour> dayHours(const std::optional<OptionDate>& date, HourDay day,
                                 const LocalTime& utcNow, float homeLongitudeEast);
// What is wrong with such a date, or empty: a UTC day needs a date of the calendar, and 29
// February without a year falls on utcNow's year ("02-29: 2026 has no 29 February; give the
// year, YYYY-02-29"). A local day takes 29 February as the window does, for any year.
std::string dayHoursError(const std::optional<OptionDate>& date, HourDay day,
                          const LocalTime& utcNow);

// The help of --local, for the commands whose hours run over a day.
inline constexpr const char* kLocalHoursHelp =
    "with --hours: the 24 whole hours of the home's local date instead of the 24 UTC hours of the "
    "UTC date; --date is then the local date";

// The options as a command line gives them; read() throws BadArgument for a value that is not
// of its form, naming the option.
class TimeOptionTexts {
public:
    // Adds --date, --time and --utc (which excludes --time) to the command.
    void addTo(CLI::App& app);
    TimeOptions read() const;

    // The accepted forms, for the footer of --help.
    static constexpr const char* kForms =
        "Dates are MM-DD or YYYY-MM-DD with a real day of the month, times HH:MM (00:00 to "
        "23:59); without --date and --time (or --utc) the clock's: the machine's true UTC, and "
        "the home's local time derived from it by the home longitude, one hour more from April "
        "to October. With --utc, --date is the UTC date, and so it is with --hours of predict and "
        "open (the home's local date with --local). The text output prints the GMT as HH:MMZ "
        "beside the local time. Flags take no value.";

    CLI::Option* timeOption = nullptr;
    CLI::Option* utcOption = nullptr;

private:
    CLI::Option* dateOption_ = nullptr;
    std::string date_, time_, utc_;
};

}  // namespace skyhop
