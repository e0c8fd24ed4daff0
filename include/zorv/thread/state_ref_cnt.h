// An execution state that only ever moves forward, with a count of active references that holds a change back until
// the last of them is given up. A GIOP connection builds its orderly close on it: each use of the connection takes an
// active reference, and the connection is torn down only once no use is in progress. Any thread may call any member.
#pragma once

#include <zorv/base/types.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <cstdint>

namespace ZORVMT {

class StateRefCnt {
 public:
  // In the order in which an object passes through them.
  enum ExecState { Created = 0, Active = 1, ShuttingDown = 2, Terminating = 3, Terminated = 4 };

  StateRefCnt();
  StateRefCnt(const StateRefCnt&) = delete;
  StateRefCnt& operator=(const StateRefCnt&) = delete;

  // Read without the lock: a hint, or a fact after a successful state_change.
  ExecState state() const { return state_of(word_.load(std::memory_order_acquire)); }

  // Takes an active reference when no change is pending, or when the state is Active; never once Terminating has
  // been reached. A user calls it before each use and gives the use up when it answers FALSE; each success is
  // paired with one active_deref. Neither takes the lock unless a change waits for the last reference.
  CORBA::Boolean active_ref();
  void active_deref();
  // The number of active references; for diagnostics, since it may change at once.
  CORBA::ULong active_refs() const { return refs_of(word_.load(std::memory_order_relaxed)); }

  // Moves to state once no active reference is left. FALSE at once when state is not above the current one, and
  // FALSE when by the time the references are gone the state has moved as far as was asked.
  CORBA::Boolean state_change(ExecState state);
  // Moves from Active to ShuttingDown without waiting for active references. Only the first caller succeeds.
  CORBA::Boolean init_shutdown();

 private:
  // The state, the state asked for and the count of active references live in one word, so that a reference is
  // granted or given up by one atomic step that sees the other two: the count in the low 32 bits, then the state,
  // then the state asked for.
  using Word = std::uint64_t;
  static ExecState state_of(Word w) { return static_cast<ExecState>((w >> 32) & 0xff); }
  static ExecState requested_of(Word w) { return static_cast<ExecState>((w >> 40) & 0xff); }
  static std::uint32_t refs_of(Word w) { return static_cast<std::uint32_t>(w); }
  static Word with(Word w, ExecState state, ExecState requested) {
    return refs_of(w) | static_cast<Word>(state) << 32 | static_cast<Word>(requested) << 40;
  }

  Mutex mutex_;  // held by every change of the states, and by whoever waits for the count to drain or wakes them
  CondVar drained_{&mutex_};
  std::atomic<Word> word_{0};  // Created, Created, no reference
};

}  // namespace ZORVMT
