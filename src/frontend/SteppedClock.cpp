#include "frontend/SteppedClock.h"

#include <chrono>
#include <cmath>

namespace skyhop {

using namespace std::chrono;

void SteppedClock::set(const LocalTime& t) {
    sys_days day = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                  std::chrono::day{static_cast<unsigned>(t.day)}};
    civilSeconds_ = static_cast<double>(day.time_since_epoch().count()) * 86400.0 +
                    t.hour * 3600.0 + t.minute * 60.0 + t.second;
    utc_ = t.utc;
}

void SteppedClock::advance(double seconds) {
    if (!(seconds > 0)) return;
    civilSeconds_ += seconds;
    monotonicSeconds_ += seconds;
}

LocalTime SteppedClock::now() const {
    // Whole seconds shown; the fraction stays in civilSeconds_ for the next advance.
    auto whole = static_cast<long long>(std::floor(civilSeconds_));
    long long days = whole >= 0 ? whole / 86400 : -((-whole + 86399) / 86400);
    long long secondOfDay = whole - days * 86400;
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    LocalTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(secondOfDay / 3600);
    t.minute = static_cast<int>(secondOfDay / 60 % 60);
    t.second = static_cast<int>(secondOfDay % 60);
    t.monotonicSeconds = monotonicSeconds_;
    t.utc = utc_;
    return t;
}

}  // namespace skyhop
