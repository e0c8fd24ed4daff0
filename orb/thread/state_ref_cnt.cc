#include <zorv/base/assert.h>
#include <zorv/thread/state_ref_cnt.h>

namespace ZORVMT {

StateRefCnt::StateRefCnt() = default;

CORBA::Boolean StateRefCnt::active_ref() {
  Word w = word_.load(std::memory_order_relaxed);
  do {
    const ExecState state = state_of(w);
    // Past Terminating the object is being torn down, whatever change is pending.
    if (state >= Terminating) return FALSE;
    if (state != requested_of(w) && state != Active) return FALSE;
  } while (!word_.compare_exchange_weak(w, w + 1, std::memory_order_acquire, std::memory_order_relaxed));
  return TRUE;
}

void StateRefCnt::active_deref() {
  const Word before = word_.fetch_sub(1, std::memory_order_acq_rel);
  ZORV_ASSERT(refs_of(before) > 0);
  // A change asked for while references were held waits for the count to reach 0, whatever state it aims at. The
  // waiter looks at the count under the lock: taken here, the wake-up cannot fall between its look and its wait.
  if (refs_of(before) == 1 && requested_of(before) != state_of(before)) {
    AutoLock lock(mutex_);
    drained_.broadcast();
  }
}

CORBA::Boolean StateRefCnt::state_change(ExecState state) {
  AutoLock lock(mutex_);
  Word w = word_.load(std::memory_order_relaxed);
  do {
    if (state <= state_of(w)) return FALSE;
  } while (!word_.compare_exchange_weak(w, with(w, state_of(w), state), std::memory_order_acq_rel));
  for (;;) {
    w = word_.load(std::memory_order_acquire);
    if (refs_of(w) != 0) {
      drained_.wait();
      continue;
    }
    // Another change may have been asked for meanwhile; the last request is the one that is carried out.
    if (requested_of(w) <= state_of(w)) return FALSE;
    // Only with the count still at 0: a reference granted since then is waited for as well.
    if (word_.compare_exchange_weak(w, with(w, requested_of(w), requested_of(w)), std::memory_order_acq_rel))
      return TRUE;
  }
}

CORBA::Boolean StateRefCnt::init_shutdown() {
  AutoLock lock(mutex_);
  Word w = word_.load(std::memory_order_relaxed);
  do {
    if (requested_of(w) != Active) return FALSE;
  } while (!word_.compare_exchange_weak(w, with(w, ShuttingDown, ShuttingDown), std::memory_order_acq_rel));
  return TRUE;
}

}  // namespace ZORVMT
