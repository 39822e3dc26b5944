#include "propagation/report/SignalReport.h"

#include <algorithm>
#include <array>

#include "core/BandTable.h"
#include "surface/Format.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr int kMaxRows = 7;
constexpr int kFirstRow = 5;
constexpr int kLastRow = 24;
constexpr std::array<const char*, 4> kHeading = {"Signal Predictions (dB)", "",
                                                 "Freq  Lref  Labs Prcv", "       Ltx   Lrx  "};
constexpr std::array<const char*, 3> kNoneFeasible = {"", "No Feasible Freq",
                                                      "Best of Bad Lot is Shown"};
constexpr const char* kBandFormat = "##.# ###.# ###.# #### ";
constexpr const char* kGainFormat = "     ###.# ###.#      ";

// The bands the report lists (1 … 8, highest first); when none is feasible, the strongest below
// 1.2 × Fmuf alone (the first band when none is below it).
struct ReportedBands {
    std::array<int, kBandCount> bands{};
    int count = 0;
    bool noneFeasible = true;
};

ReportedBands reportedBands(const PropagationResults& results, float Fmuf, float F_LUF) {
    ReportedBands listed;
    float best = -1000.0f;
    int bestBand = 1;
    for (int i = kBandCount; i >= 1; --i) {
        const float f = BandTable[i - 1].frequencyMHz;
        const BandPrediction& band = results.bands[i - 1];
        const bool belowMuf = f < 1.2f * Fmuf;
        if (belowMuf && band.PR > best) {
            best = band.PR;
            bestBand = i;
        }
        if (listed.count >= kMaxRows) continue;
        if (band.PR > -20.0f && f > 0.8f * F_LUF && belowMuf) {
            listed.noneFeasible = false;
            listed.bands[listed.count++] = i;
        }
    }
    if (listed.noneFeasible) listed.bands[listed.count++] = bestBand;
    return listed;
}

void printBand(Surface& surface, float frequencyMHz, const BandPrediction& band) {
    surface.printFormatted(kBandFormat, {frequencyMHz, -band.REF_LOSS, band.ABSORB, band.PR}, true);
    surface.printFormatted(kGainFormat, {-band.TX_LOSS, -band.RX_LOSS}, true);
}

// The rows a line printed from column 1 fills: it goes on in the next row after column 80, and
// its line break leaves one row blank when it ends exactly there.
void appendRows(std::vector<std::string>& rows, const std::string& line) {
    std::size_t from = 0;
    do {
        rows.push_back(line.substr(from, kTextColumns));
        from += kTextColumns;
    } while (from < line.size());
    if (!line.empty() && line.size() % kTextColumns == 0) rows.emplace_back();
}

}  // namespace

void showSignalReport(Surface& surface, const PropagationResults& results, float Fmuf,
                      float F_LUF) {
    surface.moveCursor(kFirstRow, 1);
    surface.setColour(14);
    for (const char* line : kHeading) surface.printLine(line);
    const ReportedBands listed = reportedBands(results, Fmuf, F_LUF);
    for (int n = 0; n < listed.count; ++n) {
        const int i = listed.bands[n];
        printBand(surface, BandTable[i - 1].frequencyMHz, results.bands[i - 1]);
    }
    if (listed.noneFeasible) {
        for (const char* line : kNoneFeasible) surface.printLine(line);
    }
}

std::vector<std::string> signalReportRows(const PropagationResults& results, float Fmuf,
                                          float F_LUF) {
    std::vector<std::string> rows;
    for (const char* line : kHeading) appendRows(rows, line);
    const ReportedBands listed = reportedBands(results, Fmuf, F_LUF);
    for (int n = 0; n < listed.count; ++n) {
        const int i = listed.bands[n];
        const BandPrediction& band = results.bands[i - 1];
        const FormatValue values[] = {BandTable[i - 1].frequencyMHz, -band.REF_LOSS, band.ABSORB,
                                      band.PR};
        appendRows(rows, formatUsing(kBandFormat, values));
        const FormatValue gains[] = {-band.TX_LOSS, -band.RX_LOSS};
        appendRows(rows, formatUsing(kGainFormat, gains));
    }
    if (listed.noneFeasible) {
        for (const char* line : kNoneFeasible) appendRows(rows, line);
    }
    rows.resize(std::min<std::size_t>(rows.size(), kLastRow - kFirstRow + 1));
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

}  // namespace skyhop
