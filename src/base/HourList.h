#pragma once
// The hours a day's outputs run over (predict --hours, open --hours, the hours chart and their
// API paths): by default the 24 UTC hours 00:00Z … 23:00Z of a UTC date, as hams schedule, or
// the 24 whole hours of the home's local date. Each hour carries both readings, since the
// engines take the home's local date and time and the outputs label it UTC first.

#include <string>
#include <vector>

#include "base/CivilDate.h"
#include "base/LocalTime.h"

namespace skyhop {

enum class HourDay {
    Utc,    // 00:00Z … 23:00Z of a UTC date
    Local,  // 00:00 … 23:00 of the home's local date
};

struct ListedHour {
    HourDay day = HourDay::Utc;  // the list it belongs to
    LocalTime utc;               // Greenwich time, marked utc
    LocalTime local;             // the home's clock at it (HomeClock's rule)
    // Minutes the engines' local time runs past the clock's reading: 60 for the hour after 23:00
    // standard time on 31 October, which has no summer reading that maps back to it, so that the
    // engines (which take the summer hour by the month) are given 24:00 of that date; else 0.
    int engineLeadMinutes = 0;

    // The reading the list runs over: utc for a UTC day, local for a local one.
    const LocalTime& listed() const { return day == HourDay::Utc ? utc : local; }
    std::string utcLabel() const;       // "HH:MMZ"
    std::string utcIso() const;         // "YYYY-MM-DDTHH:MMZ"
    std::string localDateText() const;  // "MM-DD-YYYY", as the engines' date texts take it
    std::string localDateIso() const;   // "YYYY-MM-DD"
    std::string localTimeText() const;  // "HH:MM"
    // Local minus UTC, minutes (−300 for 20:00 at 00:00Z).
    long long localOffsetMinutes() const;
    // "UTC-04:00", "UTC+09:19": that offset as a text.
    std::string localOffsetText() const;
};

// The 24 hours of date (year, month 1 … 12, day 1 … its length): with HourDay::Utc that UTC
// date's hours, each with the home's clock by homeClockFromUtc (so the local date may be the day
// before or after); with HourDay::Local the local date's hours, each with the Greenwich time the
// model derives from it (local − longitude/15, one hour less in months 4 … 10).
std::vector<ListedHour> hourList(HourDay day, CivilDate date, float homeLongitudeEast);

// The date such a list runs over when none is given: the UTC date of utcNow (Greenwich time), or
// the home clock's date at it.
CivilDate dayOfClock(HourDay day, const LocalTime& utcNow, float homeLongitudeEast);

}  // namespace skyhop
