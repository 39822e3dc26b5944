// The lookup readers from any bytes: the country file, the call-area table, the solar-cycle
// import and SOLAR.JSON, and the DX texts (positions, locators, bands, call signs) resolved over
// the country file read. Whatever they are given they answer with a value or an error text,
// and what they resolve lies on the Earth.

#include "FuzzSupport.h"
#include "lookup/BandName.h"
#include "lookup/Maidenhead.h"
#include "lookup/SolarCycle.h"
#include "lookup/Target.h"

using namespace skyhop;

namespace {

bool onEarth(GeoPoint p) {
    return p.lat >= -90.0f && p.lat <= 90.0f && p.lon >= -180.0f && p.lon <= 180.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteSource source(data, size);
    // A DX text of up to 24 bytes, then the file text.
    const std::string text(source.take(source.byte() % 25));
    const std::string_view file(reinterpret_cast<const char*>(source.data()), source.size());

    const CountryFileRead countries = parseCountryFile(file);
    FUZZ_CHECK(countries.error.empty() || countries.file.entities.empty());
    const CallAreaRead areas = parseCallAreas(file);
    FUZZ_CHECK(areas.error.empty() || areas.table.areas.empty());
    for (const CallArea& area : areas.table.areas)
        FUZZ_CHECK(onEarth({area.latitude, area.longitude}));
    const SolarImport solar = importSolarCycle(file, {});
    FUZZ_CHECK(solar.error.empty() || solar.table.months.empty());
    for (const auto& month : solar.table.months) FUZZ_CHECK(month.second.ssn >= 0);
    const SolarRead saved = parseSolarJson(file);
    if (saved.error.empty()) FUZZ_CHECK(parseSolarJson(solarJsonText(saved.table)).error.empty());

    if (const std::optional<int> band = parseBandName(text)) FUZZ_CHECK(*band >= 1 && *band <= 8);
    if (const std::optional<GeoPoint> centre = locatorCentre(text)) {
        FUZZ_CHECK(onEarth(*centre));
        FUZZ_CHECK(locatorOf(centre->lat, centre->lon, static_cast<int>(text.size())).size() ==
                   text.size());
    }
    LookupData lookup{countries.file, areas.table};
    for (TargetAs as : {TargetAs::Any, TargetAs::Call, TargetAs::Locator, TargetAs::Country}) {
        const Target target = resolveTarget(text, as, &lookup);
        if (target.error.empty()) FUZZ_CHECK(onEarth(target.position) || target.entity);
    }
    return 0;
}
