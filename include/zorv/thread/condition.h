// Condition variables and counting semaphores.
#pragma once

#include <semaphore.h>
#include <zorv/base/types.h>
#include <zorv/thread/lock.h>

namespace ZORVMT {

// A condition variable bound to one mutex, which every waiter holds while it calls wait or timedwait. Time-outs are
// measured on the monotonic clock, so setting the time of day moves no deadline.
class CondVar {
 public:
  // The mutex is not owned and must outlive the condition.
  explicit CondVar(Mutex* mutex);
  ~CondVar();
  CondVar(const CondVar&) = delete;
  CondVar& operator=(const CondVar&) = delete;

  // Releases the mutex until woken, and takes it again. TRUE when the wait returned normally; callers test the
  // condition they wait for again, since a wait may also end without a wake-up.
  CORBA::Boolean wait();
  // The same, for at most ms milliseconds from the call. TRUE when woken, FALSE when the time ran out.
  CORBA::Boolean timedwait(CORBA::ULong ms);
  // Wakes every waiter.
  void broadcast();

 private:
  Mutex* mutex_;
  ::pthread_cond_t native_;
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
