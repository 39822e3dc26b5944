#include "service/GmtText.h"

#include <cmath>
#include <cstdio>

namespace skyhop {

std::string gmtText(float gmtHours) {
    constexpr long kMinutesPerDay = 1440;
    long minutes = std::isfinite(gmtHours) ? std::lround(std::fmod(gmtHours, 24.0f) * 60.0f) : 0;
    minutes = ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    char text[8];
    std::snprintf(text, sizeof text, "%02ld:%02ldZ", minutes / 60, minutes % 60);
    return text;
}

std::string withGmtBesideLocal(const std::string& row, float gmtHours) {
    static constexpr std::string_view kLocal = " Local";
    const std::size_t at = row.find(kLocal);
    if (at == std::string::npos) return row;
    // Built by appending: GCC 12 misreads an insert of a temporary here as an overlapping copy.
    std::string text = row.substr(0, at + kLocal.size());
    text.append(" ").append(gmtText(gmtHours)).append(row, at + kLocal.size());
    return text;
}

std::string utcDayLine(const std::vector<ListedHour>& hours) {
    if (hours.empty() || hours.front().day != HourDay::Utc) return {};
    std::string line = "UTC day " + hours.front().utcIso().substr(0, 10) + "; local time at home:";
    const char* separator = " ";
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const ListedHour& h = hours[i];
        // A part begins where the local date or the offset changes.
        if (i > 0 && h.localDateIso() == hours[i - 1].localDateIso() &&
            h.localOffsetMinutes() == hours[i - 1].localOffsetMinutes())
            continue;
        line.append(separator)
            .append(h.localDateIso().substr(5))
            .append(" (")
            .append(h.localOffsetText())
            .append(") from ")
            .append(h.utcLabel());
        separator = ", ";
    }
    return line;
}

}  // namespace skyhop
