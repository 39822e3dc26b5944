// The date and time texts from any bytes (as typed at F4 or given by the clock): the figures read
// from them are finite whatever they spell, so that none carries a NaN or an infinity into the
// model, and a text the range checks accept gives a real month, day and time.

#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "geo/DateTimeText.h"

using namespace skyhop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteSource source(data, size);
    const std::size_t dateBytes = source.byte() % 24;
    SelectedDateTime selected;
    selected.dateText = std::string(source.take(dateBytes));
    selected.timeText = std::string(source.rest());

    for (std::size_t position = 0; position <= selected.timeText.size() + 1; ++position) {
        FUZZ_CHECK(std::isfinite(numberAt(selected.timeText, position)));
    }
    const DerivedDateTime derived = deriveDateTime(selected);
    FUZZ_CHECK(std::isfinite(derived.day));
    FUZZ_CHECK(std::isfinite(derived.hours));
    if (dateTextInRange(selected.dateText)) {
        FUZZ_CHECK(derived.monthIndex >= 0 && derived.monthIndex <= 11);
        FUZZ_CHECK(derived.day >= 1.0f && derived.day <= 31.0f);
    }
    if (timeTextInRange(selected.timeText)) {
        FUZZ_CHECK(derived.hours >= 0.0f && derived.hours < 25.0f);
    }
    return 0;
}
