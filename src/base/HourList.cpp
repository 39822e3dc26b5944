#include "base/HourList.h"

#include <cstdio>

#include "base/HomeClock.h"

namespace skyhop {

namespace {

constexpr int kHoursPerDay = 24;

std::string isoDate(const LocalTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

std::string hourMinute(const LocalTime& t) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
    return text;
}

}  // namespace

std::string ListedHour::utcLabel() const {
    return hourMinute(utc) + "Z";
}

std::string ListedHour::utcIso() const {
    return isoDate(utc) + "T" + hourMinute(utc) + "Z";
}

std::string ListedHour::localDateText() const {
    return local.dateText();
}

std::string ListedHour::localDateIso() const {
    return isoDate(local);
}

std::string ListedHour::localTimeText() const {
    return hourMinute(local);
}

long long ListedHour::localOffsetMinutes() const {
    const auto minutes = [](const LocalTime& t) {
        return daysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60LL + t.minute;
    };
    return minutes(local) - minutes(utc);
}

std::string ListedHour::localOffsetText() const {
    const long long offset = localOffsetMinutes();
    const long long size = offset < 0 ? -offset : offset;
    char text[32];
    std::snprintf(text, sizeof text, "UTC%c%02lld:%02lld", offset < 0 ? '-' : '+', size / 60,
                  size % 60);
    return text;
}

std::vector<ListedHour> hourList(HourDay day, CivilDate date, float homeLongitudeEast) {
    std::vector<ListedHour> hours;
    hours.reserve(kHoursPerDay);
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        LocalTime at;
        at.year = date.year;
        at.month = date.month;
        at.day = date.day;
        at.hour = hour;
        ListedHour listed;
        listed.day = day;
        if (day == HourDay::Utc) {
            at.utc = true;
            listed.utc = at;
            listed.local = homeClockFromUtc(at, homeLongitudeEast);
            const LocalTime back = utcFromHomeClock(listed.local, homeLongitudeEast);
            listed.engineLeadMinutes =
                static_cast<int>((daysFromCivil(at.year, at.month, at.day) -
                                  daysFromCivil(back.year, back.month, back.day)) *
                                     1440 +
                                 (at.hour - back.hour) * 60LL + (at.minute - back.minute));
        } else {
            listed.local = at;
            listed.utc = utcFromHomeClock(at, homeLongitudeEast);
        }
        hours.push_back(listed);
    }
    return hours;
}

CivilDate dayOfClock(HourDay day, const LocalTime& utcNow, float homeLongitudeEast) {
    const LocalTime t = day == HourDay::Utc ? utcNow : homeClockFromUtc(utcNow, homeLongitudeEast);
    return {t.year, t.month, t.day};
}

}  // namespace skyhop
