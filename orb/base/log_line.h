// One diagnostic line, written when its kind is logged. The lazy form builds its text only then: a line that names a
// peer or a profile then costs nothing, and looks up no host name, while nobody reads it.
#pragma once

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>

#include <ostream>
#include <string_view>
#include <type_traits>

namespace ZORV {

namespace log_detail {

// The writing of a line, kept out of the callers' code: they only test whether the line is wanted. The level is
// tested again under the debug lock, which switching a level takes: a level switched off meanwhile (a test that
// traces a while, say) loses the line.
[[gnu::cold, gnu::noinline]] inline void write_line(Logger::MessageType level, std::string_view line) {
  ZORVMT::AutoDebugLock lock;
  if (Logger::IsLogged(level)) Logger::Stream(level) << line << std::endl;
}

template <class MakeText>
[[gnu::cold, gnu::noinline]] void make_and_write_line(Logger::MessageType level, MakeText& make_text) {
  const auto text = make_text();
  ZORVMT::AutoDebugLock lock;
  if (Logger::IsLogged(level)) Logger::Stream(level) << text << std::endl;
}

}  // namespace log_detail

inline void log_line(Logger::MessageType level, std::string_view line) {
  if (Logger::IsLogged(level)) [[unlikely]]
    log_detail::write_line(level, line);
}

// make_text() gives the line.
template <class MakeText, std::enable_if_t<std::is_invocable_v<MakeText&>, int> = 0>
void log_line(Logger::MessageType level, MakeText&& make_text) {
  if (Logger::IsLogged(level)) [[unlikely]]
    log_detail::make_and_write_line(level, make_text);
}

}  // namespace ZORV
