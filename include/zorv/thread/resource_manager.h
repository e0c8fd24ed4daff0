// The ORB's count of open connections against its connection limit, and its request limit. One per ORB, reached
// as CORBA::ORB::ResourceManager through the ORB; any thread may call it.
#pragma once

#include <zorv/thread/lock.h>

namespace ZORV {

class ResourceManager {
 public:
  // Both limits start at 10, until the ORB sets them from its options.
  ResourceManager() = default;
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Sets the largest number of open connections, 0 for no limit, and answers n.
  unsigned long connection_limit(unsigned long n);
  unsigned long connection_limit() const;
  // Sets the largest number of requests handled at once, and answers n.
  unsigned long request_limit(unsigned long n);
  unsigned long request_limit() const;

  // Counts one more open connection and answers TRUE, or answers FALSE when the limit is reached. Each success is
  // paired with one release_connection when the connection is dropped.
  CORBA::Boolean acquire_connection();
  void release_connection();

 private:
  mutable ZORVMT::Mutex mutex_;  // guards everything below
  unsigned long connection_limit_ = 10;
  unsigned long request_limit_ = 10;
  unsigned long open_ = 0;
};

}  // namespace ZORV
