#pragma once

// The shipped ITU data of station/itu, each file read and parsed once per test program. A file
// that does not read or parse throws std::runtime_error naming it, which fails the test.

#include "itu/maps/DecileFactorTables.h"
#include "itu/maps/F2Maps.h"
#include "itu/noise/AtmosphericNoiseMaps.h"

namespace skyhop::itu::test {

const F2Maps& shippedF2Maps(int month);  // month 1 … 12
const AtmosphericNoiseMaps& shippedNoiseMaps(int month);
const DecileFactorTables& shippedDeciles();

}  // namespace skyhop::itu::test
