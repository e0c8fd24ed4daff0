#include "thread/connection.h"

#include <zorv/base/assert.h>

namespace ZORV {

ConnectionBase::~ConnectionBase() = default;

ConnectionRef::ConnectionRef(ConnectionBase* conn) : conn_(conn) {
  // Only a holder, or a thread inside the connection that its holders wait for, may add one: a count of zero means
  // the connection is being deleted.
  if (conn_ == nullptr) return;
  const CORBA::Long before = conn_->holders_.fetch_add(1, std::memory_order_relaxed);
  ZORV_ASSERT(before > 0);
}

ConnectionRef ConnectionRef::adopt(ConnectionBase* conn) {
  ConnectionRef ref;
  ref.conn_ = conn;
  return ref;
}

void ConnectionRef::reset() {
  ConnectionBase* const conn = std::exchange(conn_, nullptr);
  if (conn == nullptr) return;
  const CORBA::Long before = conn->holders_.fetch_sub(1, std::memory_order_acq_rel);
  ZORV_ASSERT(before > 0);
  if (before == 1) delete conn;
}

ConnectionOwner::Pending::Pending(ConnectionOwner* owner) : owner_(owner) {
  // Never while the owner waits: it has seen to it that no connection of its sends another message by then.
  if (owner_ != nullptr) owner_->pending_.fetch_add(1, std::memory_order_relaxed);
}

ConnectionOwner::Pending& ConnectionOwner::Pending::operator=(Pending&& other) noexcept {
  if (this != &other) {
    reset();
    owner_ = std::exchange(other.owner_, nullptr);
  }
  return *this;
}

void ConnectionOwner::Pending::reset() {
  ConnectionOwner* const owner = std::exchange(owner_, nullptr);
  if (owner == nullptr) return;
  // Release: what the message did happens before the owner, once it has seen the count reach 0, goes.
  std::uint64_t count = owner->pending_.load(std::memory_order_relaxed);
  while ((count & awaited) == 0) {
    // Fails when the waiter has set awaited meanwhile: then the count goes down under the lock.
    if (owner->pending_.compare_exchange_weak(count, count - 1, std::memory_order_release, std::memory_order_relaxed))
      return;
  }
  // The owner may go as soon as the count reaches 0 and the lock is given back: nothing of it is touched after.
  ZORVMT::AutoLock lock(owner->mutex_);
  if (((owner->pending_.fetch_sub(1, std::memory_order_release) - 1) & ~awaited) == 0) owner->drained_.broadcast();
}

ConnectionOwner::~ConnectionOwner() {
  ZORVMT::AutoLock lock(mutex_);
  ZORV_ASSERT((pending_.load(std::memory_order_acquire) & ~awaited) == 0);
}

void ConnectionOwner::await_messages() {
  ZORVMT::AutoLock lock(mutex_);
  pending_.fetch_or(awaited, std::memory_order_acq_rel);
  while ((pending_.load(std::memory_order_acquire) & ~awaited) != 0) drained_.wait();
  pending_.fetch_and(~awaited, std::memory_order_relaxed);
}

}  // namespace ZORV
