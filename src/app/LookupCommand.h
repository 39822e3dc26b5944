#pragma once
// `skyhop lookup CALL|PREFIX|LOCATOR|COUNTRY|POSITION`: what the text names (entity, prefix, zones,
// continent), its position and locator, the DX's local time, sunrise and sunset at both ends, and
// the short and long path from the home of SKYHOP.DEF; as text or JSON. argv[0] is "lookup".

namespace skyhop {

int lookupMain(int argc, char** argv);

}  // namespace skyhop
