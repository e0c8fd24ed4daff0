// The arithmetic of time intervals that the time objects share. Bounds are unsigned 64-bit times; nothing here
// wraps: a bound that would fall below 0 or above the largest time stops there.
#pragma once

#include <coss/CosTime.h>

namespace timesrv {

// The interval [time - inaccuracy, time + inaccuracy], its ends held within the range of a time.
TimeBase::IntervalT spread(TimeBase::TimeT time, TimeBase::InaccuracyT inaccuracy);

// The point halfway between two times, rounded down, whatever their order.
TimeBase::TimeT midpoint(TimeBase::TimeT a, TimeBase::TimeT b);

struct Overlap {
  CosTime::OverlapType kind;
  // Where the two meet; for intervals that do not, the gap between them.
  TimeBase::IntervalT interval;
};

// How the interval other lies against the interval mine.
Overlap overlap_of(const TimeBase::IntervalT& mine, const TimeBase::IntervalT& other);

}  // namespace timesrv
