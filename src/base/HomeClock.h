#pragma once
// The home's local clock time from Greenwich time, by the inverse of the rule the prediction uses
// to derive Greenwich time from the home's clock: GMT = local − longitude/15, one hour less in
// months 4 … 10. So a clock that reads true UTC gives the right GMT on any machine, whatever its
// time zone.

#include "base/LocalTime.h"

namespace skyhop {

// local = utc + longitude/15 hours (rounded to the minute; longitude East, brought into −180 … 180,
// none when not finite), one hour more when the result falls in months 4 … 10. The hour after
// 23:00 standard time on 31 October has no summer reading that maps back to it and stays
// standard time. Seconds and the monotonic reading carry over; the result is not utc.
LocalTime homeClockFromUtc(const LocalTime& utc, float homeLongitudeEast);

// The Greenwich time the prediction derives from the home's clock: local − longitude/15 hours
// (rounded to the minute as above), one hour less when the local reading is in months 4 … 10.
// The result is marked utc.
LocalTime utcFromHomeClock(const LocalTime& local, float homeLongitudeEast);

// A front end's reading as the home's clock: converted when it is Greenwich time, else as it is.
LocalTime asHomeClock(const LocalTime& reading, float homeLongitudeEast);

}  // namespace skyhop
