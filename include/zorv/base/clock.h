#pragma once

#include <sys/time.h>
#include <zorv/base/types.h>

namespace OSMisc {

using TimeVal = ::timeval;

// The time of day.
inline TimeVal gettime() {
  TimeVal now;
  ::gettimeofday(&now, nullptr);
  return now;
}

// The time of day in milliseconds, modulo 2^32: a time stamp for diagnostic lines, which wraps every 49 days.
inline CORBA::ULong timestamp() {
  const TimeVal now = gettime();
  return static_cast<CORBA::ULong>(now.tv_sec) * 1000u + static_cast<CORBA::ULong>(now.tv_usec / 1000);
}

}  // namespace OSMisc
