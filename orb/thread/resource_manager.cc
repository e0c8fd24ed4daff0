/*
 * Counts open connections against a limit and stores a request limit, all under one mutex.
 */
#include <zorv/base/assert.h>
#include <zorv/thread/resource_manager.h>

namespace ZORV {

unsigned long ResourceManager::connection_limit(unsigned long n) {
  ZORVMT::AutoLock lock(mutex_);
  connection_limit_ = n;
  return n;
}

unsigned long ResourceManager::connection_limit() const {
  ZORVMT::AutoLock lock(mutex_);
  return connection_limit_;
}

unsigned long ResourceManager::request_limit(unsigned long n) {
  ZORVMT::AutoLock lock(mutex_);
  request_limit_ = n;
  return n;
}

unsigned long ResourceManager::request_limit() const {
  ZORVMT::AutoLock lock(mutex_);
  return request_limit_;
}

CORBA::Boolean ResourceManager::acquire_connection() {
  ZORVMT::AutoLock lock(mutex_);
  // With a limit of 2 and open_ at 2, the third connection is refused and not counted; 0 admits
  // every one. Lowering the limit closes nothing here.
  if (connection_limit_ != 0 && open_ >= connection_limit_) return FALSE;
  ++open_;
  return TRUE;
}

void ResourceManager::release_connection() {
  ZORVMT::AutoLock lock(mutex_);
  ZORV_ASSERT(open_ > 0);
  --open_;
}

}  // namespace ZORV
