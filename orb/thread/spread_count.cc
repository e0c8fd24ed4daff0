#include "thread/spread_count.h"

namespace ZORVMT {

std::size_t SpreadCount::own_line() {
  static std::atomic<std::size_t> next{0};
  thread_local const std::size_t line = next.fetch_add(1, std::memory_order_relaxed) % line_count;
  return line;
}

}  // namespace ZORVMT
