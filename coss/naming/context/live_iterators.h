// The binding iterators that clients have not destroyed, by the order of their last use, and their bound. When a new
// iterator would pass the bound, the one unused longest is destroyed in its stead, so that clients that never destroy
// their iterators, or end before they do, cannot fill the daemon's memory; a later call on a destroyed iterator gets
// CORBA::OBJECT_NOT_EXIST. Process-wide; any thread may call. Its mutex is taken alone, and let go before an
// iterator is deactivated.
#pragma once

#include <CORBA.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

namespace naming {

class LiveIterators {
 public:
  static constexpr std::size_t default_bound = 100;

  // Set while the daemon starts; at least 1.
  void bound(std::size_t most);
  // Enters a new iterator, active in poa under oid, as the one used last, and destroys the iterators beyond the
  // bound.
  void add(std::uint64_t serial, PortableServer::POA_ptr poa, const PortableServer::ObjectId& oid);
  // The iterator has been used just now.
  void touch(std::uint64_t serial);
  // The iterator is gone; nothing when it was destroyed for the bound already.
  void remove(std::uint64_t serial);

 private:
  struct Entry {
    std::uint64_t serial;
    PortableServer::POA_var poa;
    PortableServer::ObjectId oid;
  };

  ZORVMT::Mutex mutex_;    // guards the fields below
  std::list<Entry> used_;  // the one unused longest first
  std::unordered_map<std::uint64_t, std::list<Entry>::iterator> by_serial_;
  std::size_t bound_ = default_bound;
};

// The process's registry, made on first use and never destroyed.
LiveIterators& live_iterators();

}  // namespace naming
