#include <zorv/base/assert.h>
#include <zorv/thread/condition.h>

#include <cerrno>
#include <ctime>

#include "thread/deadline.h"

namespace ZORVMT {

CondVar::CondVar(Mutex* mutex) : mutex_(mutex) {
  ::pthread_condattr_t attributes;
  ZORV_ASSERT(::pthread_condattr_init(&attributes) == 0);
  ZORV_ASSERT(::pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC) == 0);
  ZORV_ASSERT(::pthread_cond_init(&native_, &attributes) == 0);
  ZORV_ASSERT(::pthread_condattr_destroy(&attributes) == 0);
}

CondVar::~CondVar() { ZORV_ASSERT(::pthread_cond_destroy(&native_) == 0); }

CORBA::Boolean CondVar::wait() { return ::pthread_cond_wait(&native_, &mutex_->native_) == 0; }

CORBA::Boolean CondVar::timedwait(CORBA::ULong ms) {
  const ::timespec deadline = deadline_after(CLOCK_MONOTONIC, ms);
  return ::pthread_cond_timedwait(&native_, &mutex_->native_, &deadline) == 0;
}

void CondVar::broadcast() { ::pthread_cond_broadcast(&native_); }

Semaphore::Semaphore(unsigned int value) { ZORV_ASSERT(::sem_init(&native_, 0, value) == 0); }

Semaphore::~Semaphore() { ::sem_destroy(&native_); }

void Semaphore::wait() {
  while (::sem_wait(&native_) != 0 && errno == EINTR) {
  }
}

void Semaphore::post() { ::sem_post(&native_); }

}  // namespace ZORVMT
