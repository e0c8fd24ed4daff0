// A reader/writer lock for data that many threads read on every call and that changes seldom. A plain reader/writer
// lock counts its readers in one word, so that every read lock writes the same cache line from every processor;
// this one counts each reader in one of several lines, chosen by the reading thread, and only a writer looks at
// them all. Reading costs one atomic step on the thread's own line and a load of the writer's flag; writing costs a
// look at every line and, while readers are inside, a wait until the last one leaves.
//
// A writer is let in once the readers inside have left, and readers that come meanwhile wait for it: a thread must
// not read-lock again while it holds the lock for reading, nor read-lock while it holds it for writing. Any thread
// may take either side; the thread that took a side gives it back.
#pragma once

#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <cstddef>

#include "thread/spread_count.h"

namespace ZORVMT {

class ReadMostlyLock {
 public:
  ReadMostlyLock() = default;
  ReadMostlyLock(const ReadMostlyLock&) = delete;
  ReadMostlyLock& operator=(const ReadMostlyLock&) = delete;

  void lock_read() {
    const std::size_t line = readers_.add();
    if (writing_.load()) wait_for_writer(line);
  }
  void unlock_read() {
    readers_.sub(SpreadCount::own_line());
    if (writing_.load()) wake_writer();
  }
  void lock();
  void unlock();

  // Holds the lock for reading from construction to destruction.
  class Reading {
   public:
    explicit Reading(ReadMostlyLock& lock) : lock_(lock) { lock_.lock_read(); }
    ~Reading() { lock_.unlock_read(); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

   private:
    ReadMostlyLock& lock_;
  };
  // Holds the lock for writing from construction to destruction.
  class Writing {
   public:
    explicit Writing(ReadMostlyLock& lock) : lock_(lock) { lock_.lock(); }
    ~Writing() { lock_.unlock(); }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

   private:
    ReadMostlyLock& lock_;
  };

 private:
  // A reader that found a writer: steps out, waits until no writer holds the lock, and comes in again.
  void wait_for_writer(std::size_t line);
  void wake_writer();

  SpreadCount readers_;
  // Set while a writer waits for the readers inside or holds the lock; the readers' steps and this flag are
  // sequentially consistent, so that of a reader coming in and a writer arriving at least one sees the other.
  alignas(64) std::atomic<bool> writing_{false};
  Mutex writer_;  // held by the writer from lock to unlock, so that writers come in one at a time
  Mutex wait_mutex_;
  CondVar changed_{&wait_mutex_};  // a reader left while a writer waits, or a writer left
};

}  // namespace ZORVMT
