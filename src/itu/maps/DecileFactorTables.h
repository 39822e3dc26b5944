#pragma once

// The lower and upper decile factors of foF2 for its day-to-day variation within the month,
// Recommendation ITU-R P.1239 tables 2 and 3 (file P1239-decile-factors.txt): by season, R12
// range (< 50, 50 … 100, > 100), latitude (every 5°, 0 … 90, both hemispheres alike) and
// local hour (00 … 23). foF2 exceeded on 90 % of the days is lower·foF2, on 10 % upper·foF2.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skyhop::itu {

struct DecileFactorTablesResult;

class DecileFactorTables {
public:
    enum class Season { Winter, Equinox, Summer };

    // The season of the tables in the point's hemisphere: in the north November … February
    // are winter, March, April, September, October equinox, May … August summer; the south has
    // them the other way round. month 1 … 12.
    static Season seasonOf(int month, double latitudeDeg);

    // The tables' text; `error` names the line (1-based) of what is missing or malformed.
    static DecileFactorTablesResult parse(std::string_view text);

    // Factors at a point and hour: month 1 … 12, R12 any (the table of its range), latitudeDeg
    // −90 … 90 and localHours any (wrapped), interpolated linearly between the rows of 5° and
    // between the hours (23 h runs on to 00 h).
    double lower(int month, double R12, double latitudeDeg, double localHours) const;
    double upper(int month, double R12, double latitudeDeg, double localHours) const;

    static constexpr std::size_t kRows = 19;                      // 90°, 85°, … 0°
    static constexpr std::size_t kHours = 24;                     // 00 … 23
    using Table = std::array<std::array<double, kHours>, kRows>;  // [row][hour], row 0 = 90°

private:
    friend struct DecileFactorTablesParser;
    static std::size_t r12Range(double R12);
    double factor(int decile, int month, double R12, double latitudeDeg, double localHours) const;
    // [lower 0 / upper 1][season][R12 range], 2 · 3 · 3 tables of 19 · 24 factors; on the heap,
    // so that a parse and its result move them instead of copying 65 KB
    static constexpr std::size_t kTables = 18;  // 2 deciles · 3 seasons · 3 ranges
    const Table& table(std::size_t decile, std::size_t season, std::size_t range) const {
        return tables_[(decile * 3 + season) * 3 + range];
    }
    std::vector<Table> tables_ = std::vector<Table>(kTables);
};

struct DecileFactorTablesResult {
    DecileFactorTables factors;
    std::string error;
    std::size_t errorLine = 0;
    bool ok() const { return error.empty(); }
};

}  // namespace skyhop::itu
