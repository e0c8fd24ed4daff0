// The absolute times that the timed waits of the threads layer take.
#pragma once

#include <zorv/base/types.h>

#include <ctime>

namespace ZORVMT {

// The time on the given clock that lies ms milliseconds from now.
inline ::timespec deadline_after(clockid_t clock, CORBA::ULong ms) {
  constexpr long nanoseconds_per_second = 1'000'000'000;
  ::timespec deadline;
  ::clock_gettime(clock, &deadline);
  deadline.tv_sec += ms / 1000;
  deadline.tv_nsec += static_cast<long>(ms % 1000) * 1'000'000;
  if (deadline.tv_nsec >= nanoseconds_per_second) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= nanoseconds_per_second;
  }
  return deadline;
}

}  // namespace ZORVMT
