#include "server/RequestMoment.h"

#include <string>

#include "surface/FatalError.h"
#include "surface/HomeClock.h"

namespace skyhop {

namespace {

int field(const std::string& text, std::size_t at, std::size_t width) {
    return std::stoi(text.substr(at, width));
}

}  // namespace

RequestMoment momentAt(std::time_t seconds) {
    RequestMoment m;
    m.seconds = seconds;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    m.utc.year = parts.tm_year + 1900;
    m.utc.month = parts.tm_mon + 1;
    m.utc.day = parts.tm_mday;
    m.utc.hour = parts.tm_hour;
    m.utc.minute = parts.tm_min;
    m.utc.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;  // a leap second shows as :59
    m.utc.utc = true;
    return m;
}

Key MomentPlatform::waitKey(const Screen&) {
    throw ProgramEnd{0};
}

HomeDateTime homeTimeForUtc(const std::string& utcText, const std::string& dateText,
                            float homeLongitudeEast, const LocalTime& utcNow) {
    LocalTime utc = utcNow;
    if (!dateText.empty()) {  // checked before: MM-DD or MM-DD-YYYY
        utc.month = field(dateText, 0, 2);
        utc.day = field(dateText, 3, 2);
        if (dateText.size() == 10) utc.year = field(dateText, 6, 4);
    }
    utc.hour = field(utcText, 0, 2);
    utc.minute = field(utcText, 3, 2);
    utc.second = 0;
    utc.utc = true;
    const LocalTime home = homeClockFromUtc(utc, homeLongitudeEast);
    return {home.dateText(), home.timeText().substr(0, 5)};
}

}  // namespace skyhop
