#include "app/EngineOptions.h"

#include <CLI/CLI.hpp>

#include "options/BadArgument.h"

namespace skyhop {

void EngineOptionTexts::addTo(CLI::App& app, std::string_view ituDoes, std::string_view usableFor) {
    app.add_option("--engine", engine_,
                   "classic (the window's model, the default) or itu (ITU-R P.533 with the noise "
                   "of P.372" +
                       std::string(ituDoes) + ")")
        ->type_name("classic|itu")
        ->check(CLI::IsMember({"classic", "itu"}));
    modes.addTo(app);
    minReliabilityOption_ =
        app.add_option("--min-reliability", minReliability_,
                       "with --engine itu: the reliability in percent (0 ... 100) that makes a "
                       "band usable" +
                           std::string(usableFor) + " (default 50)")
            ->type_name("P");
}

void EngineOptionTexts::refuseModeWithoutItu() const {
    const bool modeGiven = modes.modeOption->count() || modes.snrOption->count() ||
                           modes.noiseOption->count() || minReliabilityOption_->count();
    if (!itu() && modeGiven)
        throw BadArgument{"--mode, --snr, --noise and --min-reliability need --engine itu"};
}

itu::ModeRequest EngineOptionTexts::read() const {
    const ModeChoice choice = modes.read();
    itu::ModeRequest request{choice.mode, choice.noise};  // usable from 50 % by default
    if (minReliabilityOption_->count())
        request.minReliabilityPercent =
            requireValue("--min-reliability", parseOptionReliability(minReliability_));
    return request;
}

}  // namespace skyhop
