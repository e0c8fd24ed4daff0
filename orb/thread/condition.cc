#include <zorv/base/assert.h>
#include <zorv/thread/condition.h>

#include <cerrno>
#include <ctime>

#include "thread/deadline.h"
#include "thread/futex.h"

namespace ZORVMT {

CORBA::Boolean CondVar::wait() { return sleep(nullptr); }

CORBA::Boolean CondVar::timedwait(CORBA::ULong ms) {
  const ::timespec deadline = deadline_after(CLOCK_MONOTONIC, ms);
  return sleep(&deadline);
}

CORBA::Boolean CondVar::sleep(const ::timespec* deadline) {
  // Both under the mutex: a broadcast for a change that this waiter has not seen comes after the mutex is given
  // back, so it finds the waiter counted and the generation moved on from the one read here.
  waiters_.fetch_add(1, std::memory_order_relaxed);
  const std::uint32_t seen = generation_.load(std::memory_order_relaxed);
  mutex_->unlock();
  // Run on waking and on the unwinding of a cancellation alike, so that the caller's lock holds the mutex again.
  struct Rejoin {
    CondVar& condition;
    ~Rejoin() {
      condition.waiters_.fetch_sub(1, std::memory_order_relaxed);
      condition.mutex_->lock();
    }
  } rejoin{*this};
  return futex_sleep(generation_, seen, deadline);
}

void CondVar::broadcast() {
  generation_.fetch_add(1, std::memory_order_seq_cst);
  if (waiters_.load(std::memory_order_seq_cst) != 0) futex_wake_all(generation_);
}

Semaphore::Semaphore(unsigned int value) { ZORV_ASSERT(::sem_init(&native_, 0, value) == 0); }

Semaphore::~Semaphore() { ::sem_destroy(&native_); }

void Semaphore::wait() {
  while (::sem_wait(&native_) != 0 && errno == EINTR) {
  }
}

void Semaphore::post() { ::sem_post(&native_); }

}  // namespace ZORVMT
