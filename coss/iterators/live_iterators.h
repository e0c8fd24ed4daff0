// The iterators that services hand out (binding iterators, property and property name iterators) and that their
// clients have not destroyed, by the order of their last use, and their bound. When a new iterator would pass the
// bound, the one unused longest is ended in its stead, so that clients that never destroy their iterators, or end
// before they do, cannot fill a daemon's memory; a later call on an ended iterator gets CORBA::OBJECT_NOT_EXIST.
// Process-wide; any thread may call. Its mutex is taken alone, and let go before an iterator is ended.
#pragma once

#include <CORBA.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <unordered_map>

namespace ZORV {

class LiveIterators {
 public:
  // The bound of the daemons that serve iterators, unless their command line gives another.
  static constexpr std::size_t default_bound = 100;

  // Ends an iterator that the bound makes room for, as its client's destroy would: the servant active in poa under
  // oid, with a reference of the caller's own. Called with no lock held.
  using End = void (*)(PortableServer::Servant servant, PortableServer::POA_ptr poa,
                       const PortableServer::ObjectId& oid);

  // The most iterators alive at once, at least 1; set while a daemon starts. None until then.
  void bound(std::size_t most);
  // A name of its own for a new iterator, by which it is entered, used and taken out.
  std::uint64_t new_serial() { return next_serial_++; }
  // Enters a new iterator, active in poa under oid, as the one used last, and ends the iterators beyond the bound:
  // through end, or by deactivating them when end is null.
  void add(std::uint64_t serial, PortableServer::POA_ptr poa, const PortableServer::ObjectId& oid, End end = nullptr);
  // The iterator has been used just now.
  void touch(std::uint64_t serial);
  // The iterator is gone; nothing when it was ended for the bound already, or never entered.
  void remove(std::uint64_t serial);

 private:
  struct Entry {
    std::uint64_t serial;
    PortableServer::POA_var poa;
    PortableServer::ObjectId oid;
    End end;
  };

  static void finish(const Entry& entry);

  std::atomic<std::uint64_t> next_serial_{0};
  ZORVMT::Mutex mutex_;    // guards the fields below
  std::list<Entry> used_;  // the one unused longest first
  std::unordered_map<std::uint64_t, std::list<Entry>::iterator> by_serial_;
  std::size_t bound_ = std::numeric_limits<std::size_t>::max();
};

// The process's registry, made on first use and never destroyed.
LiveIterators& live_iterators();

}  // namespace ZORV
