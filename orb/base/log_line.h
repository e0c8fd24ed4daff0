// One diagnostic line, written when its kind is logged. The lazy form builds its text only then: a line that names a
// peer or a profile then costs nothing, and looks up no host name, while nobody reads it.
#pragma once

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>

#include <ostream>
#include <string_view>
#include <type_traits>

namespace ZORV {

inline void log_line(Logger::MessageType level, std::string_view line) {
  if (!Logger::IsLogged(level)) return;
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(level) << line << std::endl;
}

// make_text() gives the line.
template <class MakeText, std::enable_if_t<std::is_invocable_v<MakeText&>, int> = 0>
void log_line(Logger::MessageType level, MakeText&& make_text) {
  if (!Logger::IsLogged(level)) return;
  const auto text = make_text();
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(level) << text << std::endl;
}

}  // namespace ZORV
