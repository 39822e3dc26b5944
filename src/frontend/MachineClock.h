#pragma once
// The machine's true Greenwich time (whatever the machine's time zone) and a monotonic reading,
// as a LocalTime marked utc. The calendar is worked out from the system clock's days and seconds
// (Unix time, which has no leap seconds), without gmtime_r, which reads the zone file on its
// first call. Header-only so that every front end can use it without a link dependency.

#include <chrono>

#include "base/LocalTime.h"

namespace skyhop {

inline LocalTime machineUtc() {
    namespace chrono = std::chrono;
    const chrono::sys_seconds seconds = chrono::floor<chrono::seconds>(chrono::system_clock::now());
    const chrono::sys_days days = chrono::floor<chrono::days>(seconds);
    const chrono::year_month_day date{days};
    const chrono::hh_mm_ss<chrono::seconds> time{seconds - days};
    LocalTime t;
    t.year = static_cast<int>(date.year());
    t.month = static_cast<int>(static_cast<unsigned>(date.month()));
    t.day = static_cast<int>(static_cast<unsigned>(date.day()));
    t.hour = static_cast<int>(time.hours().count());
    t.minute = static_cast<int>(time.minutes().count());
    t.second = static_cast<int>(time.seconds().count());
    t.monotonicSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    t.utc = true;
    return t;
}

}  // namespace skyhop
