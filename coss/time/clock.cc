/*
 * Converts the C runtime's seconds and zone offset into the time service's units, keeping no state
 * between calls.
 */
#include "time/clock.h"

#include <ctime>

namespace timesrv {

namespace {

// From 15 October 1582 to 1 January 1970: 141427 days.
constexpr TimeBase::TimeT seconds_before_1970 = 141427ULL * 86400;
constexpr TimeBase::TimeT units_per_second = 10000000;

}  // namespace

TimeBase::TimeT current_time() {
  // The start of 1970 gives 12219292800 seconds, so 122192928000000000 units.
  return (static_cast<TimeBase::TimeT>(std::time(nullptr)) + seconds_before_1970) * units_per_second;
}

TimeBase::TdfT local_tdf() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return 0;
  return static_cast<TimeBase::TdfT>(local.tm_gmtoff / 60);
}

}  // namespace timesrv
