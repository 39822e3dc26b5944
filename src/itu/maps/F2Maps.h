#pragma once

// The numerical maps of foF2 and M(3000)F2 of Recommendation ITU-R P.1239 (the CCIR
// coefficients of one month, blocks if2/xf2 and ifm3/xfm3 of COEFFmmW.txt). A map gives
//   Ω(λ, θ, T) = a₀(λ, θ) + Σⱼ₌₁…H [a₂ⱼ₋₁(λ, θ)·cos jT + a₂ⱼ(λ, θ)·sin jT]
// with T the UTC as an angle (15°·UTC − 180°) and each Fourier coefficient aᵢ a sum of
// geographic functions Gₖ(λ, θ) of latitude λ, east longitude θ and modified dip χ:
//   aᵢ = Σₖ Uᵢₖ·Gₖ,  Gₖ = sinⁿχ (order 0), cosᵐλ·sinⁿχ·cos mθ and ·sin mθ (order m ≥ 1).
// Both sunspot levels of the maps (R12 = 0 and 100) are summed, and R12 interpolates linearly
// between them.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "itu/maps/CoefficientFile.h"

namespace skyhop::itu {

// R12 is limited to 0 … 160 for both foF2 and M(3000)F2 (P.1239: saturation above 160).
inline constexpr double kMaxR12 = 160.0;

struct F2Values {
    double foF2Mhz = 0;  // F2-layer critical frequency, MHz
    double M3000F2 = 0;  // propagation factor M(3000)F2, dimensionless (about 2 … 4.5)
};

// foF2 and M(3000)F2 at one point of one month: the Fourier coefficients of both maps for
// both sunspot levels, worked out once; any hour then costs a few dozen multiplications.
class F2PointMaps {
public:
    // utcHours 0 … 24 (any value wraps), R12 any (limited to 0 … 160).
    F2Values at(double utcHours, double R12) const;

    static constexpr int kMaxTerms = 13;  // 2·6 + 1 for foF2; M(3000)F2 uses 2·4 + 1

private:
    friend class F2Maps;
    struct Series {
        int terms = 0;                                // 2H + 1
        std::array<double, kMaxTerms> low{}, high{};  // R12 = 0 and 100
        double at(double T, double R12) const;
    };
    Series foF2_, M3000_;
};

struct F2MapsResult;

class F2Maps {
public:
    // The blocks of the coefficient file that the maps are made of.
    static constexpr std::array<std::string_view, 4> kBlocks{"if2", "xf2", "ifm3", "xfm3"};
    // The maps from a parsed coefficient file; `error` names the block that is missing or
    // does not match its index block (if2 for xf2, ifm3 for xfm3).
    static F2MapsResult fromFile(const CoefficientFile& file);

    // The point: latitudeDeg −90 … 90, longitudeDeg any (east positive), modifiedDipDeg the
    // modified dip there (modifiedDipDeg() of the field at kModifiedDipHeightKm). Maps that
    // did not load give zeros.
    F2PointMaps atPoint(double latitudeDeg, double longitudeDeg, double modifiedDipDeg) const;

    int month() const { return month_; }

private:
    struct Map {
        int terms = 0;                  // 2H + 1 Fourier terms
        std::vector<int> lastFunction;  // per longitude order m: last k of that order
        std::vector<double> low, high;  // U(i, k) for R12 = 0 and 100, i fastest
        std::size_t functions() const { return low.size() / static_cast<std::size_t>(terms); }
    };
    static std::string load(const CoefficientFile& file, const char* index, const char* values,
                            Map& map);
    static void sum(const Map& map, const std::vector<double>& G, F2PointMaps::Series& series);
    static void geographicFunctions(const Map& map, double latitudeDeg, double longitudeDeg,
                                    double modifiedDipDeg, std::vector<double>& G);
    int month_ = 0;
    Map foF2_, M3000_;
};

struct F2MapsResult {
    F2Maps maps;
    std::string error;
    bool ok() const { return error.empty(); }
};

}  // namespace skyhop::itu
