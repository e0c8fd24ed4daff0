/*
 * Holds binding iterators in order of last use and deactivates those used least recently once the
 * bound is passed. The list carries the order and the map finds an entry by serial; both change
 * together under mutex_.
 */
#include "naming/context/live_iterators.h"

#include <zorv/base/immortal.h>

#include <utility>

namespace naming {

void LiveIterators::bound(std::size_t most) {
  ZORVMT::AutoLock lock(mutex_);
  bound_ = most;
}

void LiveIterators::add(std::uint64_t serial, PortableServer::POA_ptr poa, const PortableServer::ObjectId& oid) {
  std::list<Entry> beyond;
  {
    ZORVMT::AutoLock lock(mutex_);
    used_.push_back({serial, PortableServer::POA::_duplicate(poa), oid});
    by_serial_[serial] = std::prev(used_.end());
    while (used_.size() > bound_) {
      // The map entry goes first, while the serial can still be read at the front of the list.
      by_serial_.erase(used_.front().serial);
      beyond.splice(beyond.end(), used_, used_.begin());
    }
  }
  // beyond belongs to this call alone, so no lock is needed here, and a servant destroyed by the
  // deactivation can call remove freely.
  for (const Entry& entry : beyond) {
    try {
      entry.poa->deactivate_object(entry.oid);
    } catch (const CORBA::Exception&) {
      // Its client destroyed it meanwhile, or the daemon is shutting its adapters down.
    }
  }
}

void LiveIterators::touch(std::uint64_t serial) {
  ZORVMT::AutoLock lock(mutex_);
  const auto found = by_serial_.find(serial);
  if (found != by_serial_.end()) used_.splice(used_.end(), used_, found->second);
}

void LiveIterators::remove(std::uint64_t serial) {
  ZORVMT::AutoLock lock(mutex_);
  const auto found = by_serial_.find(serial);
  // The usual case after an eviction, when the iterator's destructor comes here last.
  if (found == by_serial_.end()) return;
  used_.erase(found->second);
  by_serial_.erase(found);
}

LiveIterators& live_iterators() {
  static ZORV::Immortal<LiveIterators> registry;
  return *registry;
}

}  // namespace naming
