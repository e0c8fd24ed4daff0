/*
 * Keeps entries_, size_ and each object's listed_ flag in step under mutex_, and ties the last
 * release of an interceptor to its removal from the list. References are taken and dropped under
 * the lock; objects are deleted after it.
 */
#include "core/interceptor_list.h"

#include <algorithm>

namespace ZORV {

void InterceptorList::insert(Interceptor::Root* ic, CORBA::ULong prio) {
  ZORVMT::AutoLock lock(mutex_);
  // Taking out an old entry first keeps each object in the list at most once.
  remove_locked(ic);
  // Before the first object of the same or a lower priority: the newest of equals runs first.
  const auto place =
      std::partition_point(entries_.begin(), entries_.end(), [prio](const Entry& e) { return e.prio > prio; });
  // With priorities 9, 5, 5, 2, a new 5 goes to index 1, since only the 9 is greater.
  entries_.insert(place, Entry{ic, prio});
  ic->listed_.store(true, std::memory_order_release);
  size_.store(entries_.size(), std::memory_order_release);
}

void InterceptorList::remove(Interceptor::Root* ic) {
  ZORVMT::AutoLock lock(mutex_);
  remove_locked(ic);
}

void InterceptorList::remove_locked(Interceptor::Root* ic) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [ic](const Entry& e) { return e.ic == ic; });
  if (found == entries_.end()) return;
  entries_.erase(found);
  ic->listed_.store(false, std::memory_order_release);
  size_.store(entries_.size(), std::memory_order_release);
}

void InterceptorList::release(Interceptor::Root* ic) {
  if (!ic) return;
  InterceptorList* home = ic->home_;
  if (!home) {
    release_counted(ic);
    return;
  }
  bool last = false;
  {
    ZORVMT::AutoLock lock(home->mutex_);
    // Snapshots take their references under this same lock, so none can pick up the object between
    // the count reaching zero and its removal.
    last = ic->_deref();
    if (last) home->remove_locked(ic);
  }
  // The destructor is the application's code: it runs without the lock.
  if (last) delete ic;
}

InterceptorList::Snapshot::Snapshot(InterceptorList& list) : list_(list) {
  ZORVMT::AutoLock lock(list.mutex_);
  held_.reserve(list.entries_.size());
  for (const Entry& e : list.entries_) {
    e.ic->_ref();
    held_.push_back(e.ic);
  }
}

InterceptorList::Snapshot::~Snapshot() {
  std::vector<Interceptor::Root*> last;
  {
    ZORVMT::AutoLock lock(list_.mutex_);
    for (Interceptor::Root* ic : held_) {
      if (ic->_deref()) {
        list_.remove_locked(ic);
        last.push_back(ic);
      }
    }
  }
  // Must follow the unlock: the kinds' destructors call remove, which takes mutex_ itself.
  for (Interceptor::Root* ic : last) delete ic;
}

}  // namespace ZORV

namespace CORBA {

void release(Interceptor::Root_ptr p) { ::ZORV::InterceptorList::release(p); }

}  // namespace CORBA
