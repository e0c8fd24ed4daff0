// An execution state that only ever moves forward, with a count of active references that holds a change back until
// the last of them is given up. A GIOP connection builds its orderly close on it: each use of the connection takes an
// active reference, and the connection is torn down only once no use is in progress. Any thread may call any member.
#pragma once

#include <zorv/base/types.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <atomic>

namespace ZORVMT {

class StateRefCnt {
 public:
  // In the order in which an object passes through them.
  enum ExecState { Created = 0, Active = 1, ShuttingDown = 2, Terminating = 3, Terminated = 4 };

  StateRefCnt();
  StateRefCnt(const StateRefCnt&) = delete;
  StateRefCnt& operator=(const StateRefCnt&) = delete;

  // Read without the lock: a hint, or a fact after a successful state_change.
  ExecState state() const { return state_.load(std::memory_order_acquire); }

  // Takes an active reference when no change is pending, or when the state is Active; never once Terminating has
  // been reached. A user calls it before each use and gives the use up when it answers FALSE; each success is
  // paired with one active_deref.
  CORBA::Boolean active_ref();
  void active_deref();

  // Moves to state once no active reference is left. FALSE at once when state is not above the current one, and
  // FALSE when by the time the references are gone the state has moved as far as was asked.
  CORBA::Boolean state_change(ExecState state);

  // Moves from Active to ShuttingDown without waiting for active references. Only the first caller succeeds.
  CORBA::Boolean init_shutdown();

 private:
  Mutex mutex_;  // guards everything below, and the writes of state_
  CondVar drained_{&mutex_};
  std::atomic<ExecState> state_{Created};
  ExecState requested_ = Created;
  CORBA::Long refs_ = 0;
};

}  // namespace ZORVMT
