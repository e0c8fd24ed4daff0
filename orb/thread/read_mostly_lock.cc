/*
 * Holds the waiting side of the lock, where readers and writers meet on one condition under
 * wait_mutex_.
 */
#include "thread/read_mostly_lock.h"

namespace ZORVMT {

void ReadMostlyLock::wait_for_writer(std::size_t line) {
  do {
    // Counted out first: the writer waits for a total of 0 and would otherwise never get in.
    readers_.sub(line);
    wake_writer();
    {
      AutoLock lock(wait_mutex_);
      while (writing_.load()) changed_.wait();
    }
    readers_.add();
  } while (writing_.load());
}

void ReadMostlyLock::wake_writer() {
  AutoLock lock(wait_mutex_);
  changed_.broadcast();
}

void ReadMostlyLock::lock() {
  writer_.lock();
  writing_.store(true);
  AutoLock lock(wait_mutex_);
  while (readers_.total() != 0) changed_.wait();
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
