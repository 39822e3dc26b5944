#include "propagation/report/SignalReport.h"

#include "core/BandTable.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

void printBand(Surface& surface, float frequencyMHz, const BandPrediction& band) {
    surface.printFormatted("##.# ###.# ###.# #### ",
                           {frequencyMHz, -band.REF_LOSS, band.ABSORB, band.PR}, true);
    surface.printFormatted("     ###.# ###.#      ", {-band.TX_LOSS, -band.RX_LOSS}, true);
}

}  // namespace

void showSignalReport(Surface& surface, const PropagationResults& results, float Fmuf,
                      float F_LUF) {
    constexpr int kMaxRows = 7;
    surface.moveCursor(5, 1);
    surface.setColour(14);
    surface.printLine("Signal Predictions (dB)");
    surface.printLine("");
    surface.printLine("Freq  Lref  Labs Prcv");
    surface.printLine("       Ltx   Lrx  ");

    int rows = 0;
    float best = -1000.0f;
    int bestBand = 1;
    bool noneFeasible = true;
    for (int i = kBandCount; i >= 1; --i) {
        const float f = BandTable[i - 1].frequencyMHz;
        const BandPrediction& band = results.bands[i - 1];
        const bool belowMuf = f < 1.2f * Fmuf;
        if (belowMuf && band.PR > best) {
            best = band.PR;
            bestBand = i;
        }
        if (rows >= kMaxRows) continue;
        if (band.PR > -20.0f && f > 0.8f * F_LUF && belowMuf) {
            noneFeasible = false;
            ++rows;
            printBand(surface, f, band);
        }
    }
    if (noneFeasible) {
        printBand(surface, BandTable[bestBand - 1].frequencyMHz, results.bands[bestBand - 1]);
        surface.printLine("");
        surface.printLine("No Feasible Freq");
        surface.printLine("Best of Bad Lot is Shown");
    }
}

}  // namespace skyhop
