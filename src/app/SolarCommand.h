#pragma once
// `skyhop solar import FILE...`: the monthly sunspot numbers of NOAA's observed or predicted
// solar-cycle JSON merged into SOLAR.JSON of the working directory. argv[0] is "solar".

namespace skyhop {

int solarMain(int argc, char** argv);

}  // namespace skyhop
