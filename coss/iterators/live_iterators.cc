/*
 * Keeps live iterators in a list ordered by last use, with a map from serial to list position, so
 * that touching or removing one needs no search through the list. A new entry goes to the back,
 * and entries over the bound leave from the front.
 */
#include "iterators/live_iterators.h"

#include <zorv/base/immortal.h>
#include <zorv/poa/servant.h>

#include <utility>

namespace ZORV {

void LiveIterators::bound(std::size_t most) {
  ZORVMT::AutoLock lock(mutex_);
  bound_ = most;
}

void LiveIterators::add(std::uint64_t serial, PortableServer::POA_ptr poa, const PortableServer::ObjectId& oid,
                        End end) {
  std::list<Entry> beyond;
  {
    ZORVMT::AutoLock lock(mutex_);
    used_.push_back({serial, PortableServer::POA::_duplicate(poa), oid, end});
    by_serial_[serial] = std::prev(used_.end());
    // With a bound of 2 and serials 4 and 5 held, adding 6 ends 4; had 4 been touched since, 5
    // would go instead.
    while (used_.size() > bound_) {
      by_serial_.erase(used_.front().serial);
      beyond.splice(beyond.end(), used_, used_.begin());
    }
  }
  // Ending an iterator can run its destructor, which may call remove and take mutex_ again, so
  // this must happen outside the lock.
  for (const Entry& entry : beyond) finish(entry);
}

void LiveIterators::finish(const Entry& entry) {
  try {
    if (entry.end == nullptr) {
      entry.poa->deactivate_object(entry.oid);
      return;
    }
    // The adapter's reference, while the object is active, keeps the servant alive until it is looked up here.
    const PortableServer::ServantBase_var servant = entry.poa->id_to_servant(entry.oid);
    entry.end(servant.in(), entry.poa.in(), entry.oid);
  } catch (const CORBA::Exception&) {
    // Its client destroyed it meanwhile, or the daemon is shutting its adapters down.
  }
}

void LiveIterators::touch(std::uint64_t serial) {
  ZORVMT::AutoLock lock(mutex_);
  const auto found = by_serial_.find(serial);
  // splice moves the node itself, so the position stored in by_serial_ stays valid.
  if (found != by_serial_.end()) used_.splice(used_.end(), used_, found->second);
}

void LiveIterators::remove(std::uint64_t serial) {
  ZORVMT::AutoLock lock(mutex_);
  const auto found = by_serial_.find(serial);
  if (found == by_serial_.end()) return;
  used_.erase(found->second);
  by_serial_.erase(found);
}

LiveIterators& live_iterators() {
  static Immortal<LiveIterators> registry;
  return *registry;
}

}  // namespace ZORV
