// Condition variables and counting semaphores.
#pragma once

#include <semaphore.h>
#include <zorv/base/types.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <cstdint>
#include <ctime>

namespace ZORVMT {

// A condition variable bound to one mutex, which every waiter holds while it calls wait or timedwait. Time-outs are
// measured on the monotonic clock, so setting the time of day moves no deadline.
//
// A waiter sleeps on a counter that every broadcast moves on, and takes the mutex again as any thread would. Waking
// a waiter costs the two system calls of the sleep and the wake, and no more: a waiter that must first take the mutex
// in a contended state, as the C library's own condition has it do, makes one more call when it gives it back. The
// waits are cancellation points, as the C library's are: a thread cancelled in one holds the mutex again as it
// unwinds.
class CondVar {
 public:
  // The mutex is not owned and must outlive the condition.
  explicit CondVar(Mutex* mutex) : mutex_(mutex) {}
  ~CondVar() = default;
  CondVar(const CondVar&) = delete;
  CondVar& operator=(const CondVar&) = delete;

  // Releases the mutex until woken, and takes it again. TRUE when the wait returned normally; callers test the
  // condition they wait for again, since a wait may also end without a wake-up.
  CORBA::Boolean wait();
  // The same, for at most ms milliseconds from the call. TRUE when woken, FALSE when the time ran out.
  CORBA::Boolean timedwait(CORBA::ULong ms);
  // Wakes every waiter. Whoever broadcasts keeps the condition alive until the call returns.
  void broadcast();

 private:
  // Sleeps until a broadcast or the deadline (none when null); a signal does not end it. FALSE when it passed.
  CORBA::Boolean sleep(const ::timespec* deadline);

  Mutex* mutex_;
  std::atomic<std::uint32_t> generation_{0};  // moved on by each broadcast; the word that waiters sleep on
  std::atomic<std::uint32_t> waiters_{0};     // threads between taking part in a wait and waking
};

// A counting semaphore private to the process. Any thread may post, any thread may wait.
class Semaphore {
 public:
  explicit Semaphore(unsigned int value = 0);
  ~Semaphore();
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;

  // Takes one from the count, waiting while it is 0; a signal does not end the wait.
  void wait();
  // Adds one to the count and wakes one waiter.
  void post();

 private:
  ::sem_t native_;
};

}  // namespace ZORVMT
