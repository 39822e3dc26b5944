#include "ShippedData.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "itu/maps/CoefficientFile.h"

namespace skyhop::itu::test {
namespace {

std::string shippedText(const std::string& name) {
    const std::string path = std::string(SKYHOP_STATION) + "/itu/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": not readable");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Month {
    F2Maps f2;
    AtmosphericNoiseMaps noise;
};

const Month& shippedMonth(int month) {
    static std::array<std::unique_ptr<Month>, 12> months;
    std::unique_ptr<Month>& slot = months.at(static_cast<std::size_t>(month - 1));
    if (!slot) {
        char name[32];
        std::snprintf(name, sizeof name, "COEFF%02dW.txt", month);
        const CoefficientFileResult file = parseCoefficientFile(shippedText(name));
        if (!file.ok()) throw std::runtime_error(std::string(name) + ": " + file.error);
        F2MapsResult f2 = F2Maps::fromFile(file.file);
        if (!f2.ok()) throw std::runtime_error(std::string(name) + ": " + f2.error);
        const AtmosphericNoiseMapsResult noise = atmosphericNoiseMapsFromFile(file.file);
        if (!noise.ok()) throw std::runtime_error(std::string(name) + ": " + noise.error);
        slot = std::make_unique<Month>(Month{std::move(f2.maps), noise.maps});
    }
    return *slot;
}

}  // namespace

const F2Maps& shippedF2Maps(int month) {
    return shippedMonth(month).f2;
}

const AtmosphericNoiseMaps& shippedNoiseMaps(int month) {
    return shippedMonth(month).noise;
}

const DecileFactorTables& shippedDeciles() {
    static const DecileFactorTables tables = [] {
        DecileFactorTablesResult parsed =
            DecileFactorTables::parse(shippedText("P1239-decile-factors.txt"));
        if (!parsed.ok()) throw std::runtime_error("P1239-decile-factors.txt: " + parsed.error);
        return std::move(parsed.factors);
    }();
    return tables;
}

}  // namespace skyhop::itu::test
