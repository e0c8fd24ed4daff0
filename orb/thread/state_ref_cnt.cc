#include <zorv/base/assert.h>
#include <zorv/thread/state_ref_cnt.h>

namespace ZORVMT {

StateRefCnt::StateRefCnt() = default;

CORBA::Boolean StateRefCnt::active_ref() {
  AutoLock lock(mutex_);
  const ExecState state = state_.load(std::memory_order_relaxed);
  // Past Terminating the object is being torn down, whatever change is pending.
  if (state >= Terminating) return FALSE;
  if (state != requested_ && state != Active) return FALSE;
  ++refs_;
  return TRUE;
}

void StateRefCnt::active_deref() {
  AutoLock lock(mutex_);
  ZORV_ASSERT(refs_ > 0);
  // A change asked for while references were held waits for the count to reach 0, whatever state it aims at.
  if (--refs_ == 0 && requested_ != state_.load(std::memory_order_relaxed)) drained_.broadcast();
}

CORBA::Boolean StateRefCnt::state_change(ExecState state) {
  AutoLock lock(mutex_);
  if (state <= state_.load(std::memory_order_relaxed)) return FALSE;
  requested_ = state;
  while (refs_ != 0) drained_.wait();
  // Another change may have been asked for meanwhile; the last request is the one that is carried out.
  if (requested_ <= state_.load(std::memory_order_relaxed)) return FALSE;
  state_.store(requested_, std::memory_order_release);
  return TRUE;
}

CORBA::Boolean StateRefCnt::init_shutdown() {
  AutoLock lock(mutex_);
  if (requested_ != Active) return FALSE;
  requested_ = ShuttingDown;
  state_.store(ShuttingDown, std::memory_order_release);
  return TRUE;
}

}  // namespace ZORVMT
