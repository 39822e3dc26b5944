#pragma once
// --engine classic|itu with the ITU engine's mode options (--mode, --snr with --bandwidth,
// --noise) and --min-reliability, as the commands that list or map by a mode's reliability
// (open, map) take them: a mode option without --engine itu is refused, and the ITU engine's
// mode request is read from them.

#include <string>
#include <string_view>

#include "itu/PathReliability.h"
#include "options/ModeOptions.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace skyhop {

class EngineOptionTexts {
public:
    // Adds --engine, the mode options and --min-reliability, in that order. ituDoes: what the
    // ITU engine does on this command, after "ITU-R P.533 with the noise of P.372" in --engine's
    // help; usableFor: what a usable band counts for, after "makes a band usable" in
    // --min-reliability's (either may be empty).
    void addTo(CLI::App& app, std::string_view ituDoes, std::string_view usableFor);

    bool itu() const { return engine_ == "itu"; }
    // BadArgument when --mode, --snr, --noise or --min-reliability is given without --engine itu.
    void refuseModeWithoutItu() const;
    // The mode, noise and usable reliability (50 % without --min-reliability); BadArgument for
    // a value not of its form, naming the option.
    itu::ModeRequest read() const;

    ModeOptionTexts modes;

private:
    std::string engine_ = "classic";
    std::string minReliability_;
    CLI::Option* minReliabilityOption_ = nullptr;
};

}  // namespace skyhop
