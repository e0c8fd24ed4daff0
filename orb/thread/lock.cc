#include <zorv/base/assert.h>
#include <zorv/thread/lock.h>

#include <ctime>

#include "thread/deadline.h"

namespace ZORVMT {

void Mutex::make_recursive() {
  ::pthread_mutexattr_t attributes;
  ZORV_ASSERT(::pthread_mutexattr_init(&attributes) == 0);
  ZORV_ASSERT(::pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE) == 0);
  // Over the plain mutex of the initialiser, which nobody has used yet.
  ZORV_ASSERT(::pthread_mutex_init(&native_, &attributes) == 0);
  ZORV_ASSERT(::pthread_mutexattr_destroy(&attributes) == 0);
}

Mutex::~Mutex() { ZORV_ASSERT(::pthread_mutex_destroy(&native_) == 0); }

CORBA::Boolean Mutex::lock_within(CORBA::ULong ms) {
  // The system measures a lock's deadline by the wall clock only.
  const ::timespec deadline = deadline_after(CLOCK_REALTIME, ms);
  return ::pthread_mutex_timedlock(&native_, &deadline) == 0;
}

RWLock::RWLock() { ZORV_ASSERT(::pthread_rwlock_init(&native_, nullptr) == 0); }

RWLock::~RWLock() { ZORV_ASSERT(::pthread_rwlock_destroy(&native_) == 0); }

}  // namespace ZORVMT
