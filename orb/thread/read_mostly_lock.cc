#include "thread/read_mostly_lock.h"

namespace ZORVMT {

std::size_t ReadMostlyLock::own_line() {
  static std::atomic<std::size_t> next{0};
  thread_local const std::size_t line = next.fetch_add(1, std::memory_order_relaxed) % line_count;
  return line;
}

void ReadMostlyLock::wait_for_writer(std::atomic<long>& readers) {
  do {
    readers.fetch_sub(1);
    wake_writer();
    {
      AutoLock lock(wait_mutex_);
      while (writing_.load()) changed_.wait();
    }
    readers.fetch_add(1);
  } while (writing_.load());
}

void ReadMostlyLock::wake_writer() {
  AutoLock lock(wait_mutex_);
  changed_.broadcast();
}

bool ReadMostlyLock::readers_inside() const {
  for (const Line& line : lines_) {
    if (line.readers.load() != 0) return true;
  }
  return false;
}

void ReadMostlyLock::lock() {
  writer_.lock();
  writing_.store(true);
  AutoLock lock(wait_mutex_);
  while (readers_inside()) changed_.wait();
}

void ReadMostlyLock::unlock() {
  {
    AutoLock lock(wait_mutex_);
    writing_.store(false);
    changed_.broadcast();
  }
  writer_.unlock();
}

}  // namespace ZORVMT
