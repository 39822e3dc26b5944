// The foF2 decile-factor tables from any bytes: the parse either names a line within the text
// or gives all 18 tables, whose factors, interpolated at any month, R12, latitude and hour taken
// from the first bytes, stay within the 0.2 … 3.0 the parser admits.

#include "FuzzSupport.h"
#include "itu/maps/DecileFactorTables.h"

using namespace skyhop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteSource source(data, size);
    const int month = 1 + source.byte() % 12;
    const double R12 = source.between(-50, 300);
    const double latitudeDeg = source.between(-90, 90);
    const double localHours = source.between(-48, 48);
    const std::string_view text = source.rest();

    const itu::DecileFactorTablesResult parsed = itu::DecileFactorTables::parse(text);
    if (!parsed.ok()) {
        FUZZ_CHECK(parsed.errorLine >= 1 && parsed.errorLine <= fuzz::lineCount(text));
        const std::string prefix = "line " + std::to_string(parsed.errorLine) + ": ";
        FUZZ_CHECK(parsed.error.compare(0, prefix.size(), prefix) == 0);
        FUZZ_CHECK(parsed.error.find('\n') == std::string::npos);
        return 0;
    }
    for (const double factor : {parsed.factors.lower(month, R12, latitudeDeg, localHours),
                                parsed.factors.upper(month, R12, latitudeDeg, localHours)}) {
        FUZZ_CHECK(factor >= 0.2 - 1e-12 && factor <= 3.0 + 1e-12);
    }
    return 0;
}
