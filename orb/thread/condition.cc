#include <zorv/base/assert.h>
#include <zorv/thread/condition.h>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>

#include "thread/deadline.h"

namespace ZORVMT {

CondVar::CondVar(Mutex* mutex) : mutex_(mutex) {}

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
  // A deadline of FUTEX_WAIT_BITSET is absolute, on the monotonic clock. The word moved on already: woken. The
  // caller's errno is left as it was.
  const int error = errno;
  const long slept =
      ::syscall(SYS_futex, &generation_, FUTEX_WAIT_BITSET_PRIVATE, seen, deadline, nullptr, FUTEX_BITSET_MATCH_ANY);
  const bool timed_out = slept != 0 && errno == ETIMEDOUT;
  errno = error;
  waiters_.fetch_sub(1, std::memory_order_relaxed);
  mutex_->lock();
  return !timed_out;
}

void CondVar::broadcast() {
  generation_.fetch_add(1, std::memory_order_seq_cst);
  if (waiters_.load(std::memory_order_seq_cst) == 0) return;
  ::syscall(SYS_futex, &generation_, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

Semaphore::Semaphore(unsigned int value) { ZORV_ASSERT(::sem_init(&native_, 0, value) == 0); }

Semaphore::~Semaphore() { ::sem_destroy(&native_); }

void Semaphore::wait() {
  while (::sem_wait(&native_) != 0 && errno == EINTR) {
  }
}

void Semaphore::post() { ::sem_post(&native_); }

}  // namespace ZORVMT
