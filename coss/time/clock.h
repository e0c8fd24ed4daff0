// The time service's clock: the C runtime's clock, read in the units of the OMG Time Service. Any thread may call.
#pragma once

#include <zorv/types/timebase.h>

namespace timesrv {

// A time read from the clock is good to one second.
constexpr TimeBase::InaccuracyT clock_inaccuracy = 10000000;

// Now, in 100-nanosecond units since 15 October 1582, 00:00:00 UTC, to the whole second.
TimeBase::TimeT current_time();

// The local time zone now, in minutes east of Greenwich, daylight saving included.
TimeBase::TdfT local_tdf();

}  // namespace timesrv
