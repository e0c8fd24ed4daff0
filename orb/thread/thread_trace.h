// One diagnostic line at the Thread level, written only when that level is on. The thread pools and message
// channels trace every hand-over through it.
#pragma once

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>

#include <ostream>

namespace ZORV {

template <class... Parts>
void thread_trace(const Parts&... parts) {
  if (!Logger::IsLogged(Logger::Thread)) return;
  ZORVMT::AutoDebugLock lock;
  std::ostream& out = Logger::Stream(Logger::Thread);
  (out << ... << parts) << std::endl;
}

}  // namespace ZORV
