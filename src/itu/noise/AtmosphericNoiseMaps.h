#pragma once
// The numerical maps of atmospheric radio noise that Recommendation ITU-R P.372 publishes, one
// set per month: the blocks fakp(29,16,6), fakabp(2,6), dud(5,12,5) and fam(14,12) of the
// monthly coefficient file, each kept in the file's order (first index fastest).

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "itu/maps/CoefficientFile.h"

namespace skyhop::itu {

struct AtmosphericNoiseMaps {
    static constexpr std::size_t kFakpSize = std::size_t{29} * 16 * 6;
    static constexpr std::size_t kFakabpSize = std::size_t{2} * 6;
    static constexpr std::size_t kDudSize = std::size_t{5} * 12 * 5;
    static constexpr std::size_t kFamSize = std::size_t{14} * 12;

    // Fam at 1 MHz as a double Fourier series: 29 latitude terms × (15 longitude sines and a
    // constant) for each of the six 4-hour time blocks of local time.
    std::array<double, kFakpSize> fakp{};
    // The linear latitude term (constant, slope per radian) of each time block.
    std::array<double, kFakabpSize> fakabp{};
    // Polynomials in log10(f) of Du, Dl, σDu, σDl and σFam (5 coefficients, highest power
    // first) for the 12 columns: time blocks 1–6 of the northern and then the southern
    // hemisphere.
    std::array<double, kDudSize> dud{};
    // The frequency dependence of Fam: 14 coefficients per column, columns as in dud.
    std::array<double, kFamSize> fam{};

    // FAKP(latTerm+1, lonTerm+1, block+1): latTerm 0–28, lonTerm 0–15 (15 the constant),
    // block 0–5.
    double FAKP(int latTerm, int lonTerm, int block) const {
        const int at = latTerm + 29 * lonTerm + 29 * 16 * block;
        return fakp[static_cast<std::size_t>(at)];
    }
    // FAKABP(term+1, block+1): term 0 constant, 1 slope.
    double FAKABP(int term, int block) const {
        const int at = term + 2 * block;
        return fakabp[static_cast<std::size_t>(at)];
    }
    // DUD(coefficient+1, column+1, quantity+1): quantity 0 Du, 1 Dl, 2 σDu, 3 σDl, 4 σFam.
    double DUD(int coefficient, int column, int quantity) const {
        const int at = coefficient + 5 * column + 60 * quantity;
        return dud[static_cast<std::size_t>(at)];
    }
    // FAM(coefficient+1, column+1).
    double FAM(int coefficient, int column) const {
        const int at = coefficient + 14 * column;
        return fam[static_cast<std::size_t>(at)];
    }
};

// The maps from the four blocks' values in file order. Throws std::invalid_argument naming the
// block whose count is not its dimensions' product.
AtmosphericNoiseMaps atmosphericNoiseMaps(std::span<const double> fakp,
                                          std::span<const double> fakabp,
                                          std::span<const double> dud, std::span<const double> fam);

struct AtmosphericNoiseMapsResult {
    AtmosphericNoiseMaps maps;
    std::string error;  // empty when the maps were read
    bool ok() const { return error.empty(); }
};

// The blocks of the monthly coefficient file that the maps are made of.
inline constexpr std::array<std::string_view, 4> kAtmosphericNoiseBlocks{"fakp", "fakabp", "dud",
                                                                         "fam"};

// The maps of a parsed monthly coefficient file; `error` names a block that is missing or not
// of its dimensions, e.g. "fam(14,12) is missing".
AtmosphericNoiseMapsResult atmosphericNoiseMapsFromFile(const CoefficientFile& file);

}  // namespace skyhop::itu
