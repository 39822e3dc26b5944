#include "itu/maps/DecileFactorTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "itu/maps/DecimalNumber.h"
#include "itu/maps/LineTokens.h"

namespace skyhop::itu {

namespace {

constexpr std::string_view kDegree = "\xc2\xb0";  // ° in UTF-8
constexpr double kMinFactor = 0.2;
constexpr double kMaxFactor = 3.0;

bool contains(std::string_view line, std::string_view part) {
    return line.find(part) != std::string_view::npos;
}

const char* seasonName(std::size_t season) {
    static const char* const names[] = {"winter", "equinox", "summer"};
    return names[season];
}

const char* rangeName(std::size_t range) {
    static const char* const names[] = {"R12 < 50", "50 <= R12 <= 100", "R12 > 100"};
    return names[range];
}

}  // namespace

DecileFactorTables::Season DecileFactorTables::seasonOf(int month, double latitudeDeg) {
    const int m = std::clamp(month, 1, 12);
    Season north = Season::Equinox;
    if (m >= 5 && m <= 8) {
        north = Season::Summer;
    } else if (m == 11 || m == 12 || m == 1 || m == 2) {
        north = Season::Winter;
    }
    if (latitudeDeg >= 0 || north == Season::Equinox) return north;
    return north == Season::Summer ? Season::Winter : Season::Summer;
}

struct DecileFactorTablesParser {
    DecileFactorTablesResult result;
    std::size_t lineNumber = 0;
    std::array<std::array<std::array<bool, 3>, 3>, 2> seen{};
    DecileFactorTables::Table* table = nullptr;  // the table being read
    std::string tableName;
    std::size_t rows = 0;  // rows read into it

    bool fail(const std::string& reason) {
        result.error = "line " + std::to_string(lineNumber) + ": " + reason;
        result.errorLine = lineNumber;
        result.factors = DecileFactorTables();
        return false;
    }

    bool finishTable() {
        if (table != nullptr && rows != DecileFactorTables::kRows) {
            return fail("table \"" + tableName + "\" has " + std::to_string(rows) + " of " +
                        std::to_string(DecileFactorTables::kRows) + " latitude rows");
        }
        table = nullptr;
        return true;
    }

    // `a) foF2 variability: lower decile, winter, R12 < 50`
    bool title(std::string_view line) {
        if (!finishTable()) return false;
        const int decile = contains(line, "lower decile")   ? 0
                           : contains(line, "upper decile") ? 1
                                                            : -1;
        int season = -1;
        for (std::size_t s = 0; s < 3; ++s) {
            if (contains(line, seasonName(s))) season = static_cast<int>(s);
        }
        int range = -1;
        if (contains(line, "<= R12 <=")) {
            range = 1;
        } else if (contains(line, "R12 <")) {
            range = 0;
        } else if (contains(line, "R12 >")) {
            range = 2;
        }
        if (decile < 0 || season < 0 || range < 0) {
            return fail("table title without decile, season or R12 range: `" +
                        std::string(trimBlanks(line)) + "`");
        }
        const auto d = static_cast<std::size_t>(decile);
        const auto s = static_cast<std::size_t>(season);
        const auto r = static_cast<std::size_t>(range);
        tableName =
            std::string(d == 0 ? "lower" : "upper") + ", " + seasonName(s) + ", " + rangeName(r);
        if (seen[d][s][r]) return fail("table \"" + tableName + "\" appears twice");
        seen[d][s][r] = true;
        table = &result.factors.tables_[(d * 3 + s) * 3 + r];
        rows = 0;
        return true;
    }

    // `85°    0.64    0.64 …` (24 factors)
    bool row(std::string_view line, std::string_view latitude) {
        if (table == nullptr) return fail("a latitude row outside a table");
        if (rows == DecileFactorTables::kRows) {
            return fail("table \"" + tableName + "\" has more than its latitude rows");
        }
        const int expected = 90 - 5 * static_cast<int>(rows);
        latitude.remove_suffix(kDegree.size());
        int value = -1;
        const auto [ptr, ec] =
            std::from_chars(latitude.data(), latitude.data() + latitude.size(), value);
        if (ec != std::errc() || ptr != latitude.data() + latitude.size() || value != expected) {
            return fail("expected the row of " + std::to_string(expected) + "°");
        }
        for (std::size_t hour = 0; hour < DecileFactorTables::kHours; ++hour) {
            const std::string_view token = nextToken(line);
            if (token.empty())
                return fail("the row of " + std::to_string(expected) + "° has " +
                            std::to_string(hour) + " of 24 factors");
            double factor = 0;
            if (!readDecimal(token, factor) || !(factor >= kMinFactor && factor <= kMaxFactor)) {
                return fail("bad factor `" + std::string(token) + "`");
            }
            (*table)[rows][hour] = factor;
        }
        if (!trimBlanks(line).empty()) {
            return fail("the row of " + std::to_string(expected) + "° has more than 24 factors");
        }
        ++rows;
        return true;
    }

    bool line(std::string_view text) {
        ++lineNumber;
        if (contains(text, "foF2 variability:")) return title(text);
        std::string_view rest = text;
        const std::string_view first = nextToken(rest);
        if (first.size() > kDegree.size() &&
            first.substr(first.size() - kDegree.size()) == kDegree) {
            return row(rest, first);
        }
        // Titles, column headings and blank lines between the tables.
        if (table != nullptr && rows > 0 && !trimBlanks(text).empty()) {
            return fail("unexpected line in table \"" + tableName + "\"");
        }
        return true;
    }

    void parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            if (!line(text.substr(0, end))) return;
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
        if (lineNumber == 0) {
            lineNumber = 1;
            fail("the file is empty");
            return;
        }
        if (!finishTable()) return;
        for (std::size_t d = 0; d < 2; ++d) {
            for (std::size_t s = 0; s < 3; ++s) {
                for (std::size_t r = 0; r < 3; ++r) {
                    if (!seen[d][s][r]) {
                        fail(std::string("table \"") + (d == 0 ? "lower" : "upper") + ", " +
                             seasonName(s) + ", " + rangeName(r) + "\" is missing");
                        return;
                    }
                }
            }
        }
    }
};

DecileFactorTablesResult DecileFactorTables::parse(std::string_view text) {
    DecileFactorTablesParser parser;
    parser.parse(text);
    return std::move(parser.result);
}

std::size_t DecileFactorTables::r12Range(double R12) {
    if (R12 < 50.0) return 0;
    return R12 <= 100.0 ? 1 : 2;
}

double DecileFactorTables::factor(int decile, int month, double R12, double latitudeDeg,
                                  double localHours) const {
    const Table& table =
        this->table(static_cast<std::size_t>(decile),
                    static_cast<std::size_t>(seasonOf(month, latitudeDeg)), r12Range(R12));
    // Rows from the equator (table row kRows − 1) every 5°, hours every hour.
    const double fromEquator = std::min(std::fabs(latitudeDeg), 90.0) / 5.0;
    const auto i0 = std::min(static_cast<std::size_t>(fromEquator), kRows - 1);
    const std::size_t i1 = std::min(i0 + 1, kRows - 1);
    const double u = fromEquator - static_cast<double>(i0);
    double hours = std::fmod(localHours, 24.0);
    if (hours < 0) hours += 24.0;
    const auto j0 = std::min(static_cast<std::size_t>(hours), kHours - 1);
    const std::size_t j1 = (j0 + 1) % kHours;
    const double v = hours - static_cast<double>(j0);
    const auto& near = table[kRows - 1 - i0];
    const auto& far = table[kRows - 1 - i1];
    const double atNear = near[j0] + (near[j1] - near[j0]) * v;
    const double atFar = far[j0] + (far[j1] - far[j0]) * v;
    return atNear + (atFar - atNear) * u;
}

double DecileFactorTables::lower(int month, double R12, double latitudeDeg,
                                 double localHours) const {
    return factor(0, month, R12, latitudeDeg, localHours);
}

double DecileFactorTables::upper(int month, double R12, double latitudeDeg,
                                 double localHours) const {
    return factor(1, month, R12, latitudeDeg, localHours);
}

}  // namespace skyhop::itu
