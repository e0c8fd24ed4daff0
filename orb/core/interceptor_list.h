// The process-wide list of one kind of the older interceptors, and the loop that runs one hook over it.
//
// The list is ordered by descending priority; among equal priorities the object listed last comes first. It holds
// plain pointers, no references. Any thread may change it and walk it: changes are made under the list's lock, and a
// loop walks a snapshot that holds a reference to each object, so that neither a change of the list nor the release
// of an interceptor by its owner pulls anything from under a running hook. No lock is held while a hook runs.
#pragma once

#include <zorv/core/interceptor.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <cstddef>
#include <vector>

namespace ZORV {

class InterceptorList {
 public:
  InterceptorList() = default;
  InterceptorList(const InterceptorList&) = delete;
  InterceptorList& operator=(const InterceptorList&) = delete;

  // The test that every entry point makes first: one atomic load.
  bool empty() const { return size_.load(std::memory_order_acquire) == 0; }

  // Makes this list the home of ic, which the last release of ic unlists it from. Called by the kinds' constructors.
  void adopt(Interceptor::Root* ic) { ic->home_ = this; }
  // Lists ic with priority prio; an object already listed moves to its new place.
  void insert(Interceptor::Root* ic, CORBA::ULong prio);
  // Unlists ic; nothing happens when it is not listed.
  void remove(Interceptor::Root* ic);

  // Drops one reference to ic. The last one unlists ic from its home, under the home's lock so that no loop can take
  // the object up meanwhile, and deletes it.
  static void release(Interceptor::Root* ic);

  // Whether ic is listed now. A loop asks before each call, so that an object unlisted meanwhile is skipped.
  static bool listed(const Interceptor::Root* ic) { return ic->listed_.load(std::memory_order_acquire); }

  // The objects listed when it was made, in order, each held by a reference of the snapshot's own.
  class Snapshot {
   public:
    explicit Snapshot(InterceptorList& list);
    // Gives the references back; an object whose owner let go of it meanwhile is unlisted and deleted here.
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    auto begin() const { return held_.begin(); }
    auto end() const { return held_.end(); }

   private:
    InterceptorList& list_;
    std::vector<Interceptor::Root*> held_;
  };

 private:
  struct Entry {
    Interceptor::Root* ic;
    CORBA::ULong prio;  // as listed: the object's own field is not read under the lock
  };

  // The caller holds mutex_.
  void remove_locked(Interceptor::Root* ic);

  // Guards entries_, the changes of size_ and the listed_ flag of every object whose home this list is.
  ZORVMT::Mutex mutex_;
  std::vector<Entry> entries_;
  std::atomic<std::size_t> size_{0};
};

// Runs hook with args on every object of a snapshot of list, in order: STATUS_ABORT answers FALSE at once,
// STATUS_STOP answers TRUE at once, every other value goes on. Kind is the class whose objects list holds.
template <class Kind, class... Params, class... Args>
CORBA::Boolean run_hooks(InterceptorList& list, Interceptor::Status (Kind::*hook)(Params...), Args&&... args) {
  if (list.empty()) return TRUE;
  const InterceptorList::Snapshot snapshot(list);
  for (Interceptor::Root* ic : snapshot) {
    if (!InterceptorList::listed(ic)) continue;
    switch ((static_cast<Kind*>(ic)->*hook)(args...)) {
      case Interceptor::STATUS_ABORT:
        return FALSE;
      case Interceptor::STATUS_STOP:
        return TRUE;
      default:
        break;
    }
  }
  return TRUE;
}

}  // namespace ZORV
