#pragma once
// The home longitude as typed at the defaults screen (positive West) turned into the stored
// value: positive East, a whole number of degrees, within −180 … 180.

namespace skyhop {

// x = −westDeg rounded to the nearest whole degree (halves to even), then fmod(x, 360) with the
// sign of x, then x > 180: x − 360, then x < −180: x + 360. Degrees.
float homeLongitudeFromEntry(float westDeg);

}  // namespace skyhop
