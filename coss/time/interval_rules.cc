/*
 * Does the interval arithmetic in plain unsigned comparisons and sums, testing the room left
 * before each step that could wrap.
 */
#include "time/interval_rules.h"

#include <limits>

namespace timesrv {

TimeBase::IntervalT spread(TimeBase::TimeT time, TimeBase::InaccuracyT inaccuracy) {
  constexpr TimeBase::TimeT latest = std::numeric_limits<TimeBase::TimeT>::max();
  return {time >= inaccuracy ? time - inaccuracy : 0, latest - time >= inaccuracy ? time + inaccuracy : latest};
}

// Halving first keeps the sum in range; the last term restores the unit lost when both are odd: 3
// and 5 give 1 + 2 + 1 = 4.
TimeBase::TimeT midpoint(TimeBase::TimeT a, TimeBase::TimeT b) { return a / 2 + b / 2 + (a & b & 1); }

Overlap overlap_of(const TimeBase::IntervalT& mine, const TimeBase::IntervalT& other) {
  const TimeBase::TimeT L = mine.lower_bound, U = mine.upper_bound;
  const TimeBase::TimeT lo = other.lower_bound, hi = other.upper_bound;
  // The order of the tests matters: equal intervals satisfy the first two and count as
  // OTContainer.
  if (L <= lo && hi <= U) return {CosTime::OTContainer, {lo, hi}};
  if (L >= lo && U <= hi) return {CosTime::OTContained, {L, U}};
  if (lo < L && L < hi) return {CosTime::OTOverlap, {L, hi}};
  // [10, 20] against [15, 30] ends here with [15, 20].
  if (lo < U && U < hi) return {CosTime::OTOverlap, {lo, U}};
  // Wholly before this one; an end at L touches it without overlapping, like the mirror case below.
  if (L > lo && L >= hi) return {CosTime::OTNoOverlap, {hi, L}};
  return {CosTime::OTNoOverlap, {U, lo}};
}

}  // namespace timesrv
