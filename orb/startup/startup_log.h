// One diagnostic line of ORB_init, written when its level is on.
#pragma once

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>

#include <ostream>
#include <string_view>

namespace ZORV {

inline void log_line(Logger::MessageType level, std::string_view line) {
  if (!Logger::IsLogged(level)) return;
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(level) << line << std::endl;
}

}  // namespace ZORV
