// What the ORB's threads know of a connection and of its owner, so that messages about a connection can travel
// between pools below the protocol layer. The GIOP connection derives from ConnectionBase; the IIOP proxy and
// server, which own connections, derive from ConnectionOwner.
#pragma once

#include <zorv/base/types.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/state_ref_cnt.h>

#include <atomic>
#include <cstdint>
#include <utility>

namespace ZORV {

// A connection, as far as its lifetime goes. Its state and active references (StateRefCnt) hold a state change
// back while the connection is in use; its count of holders keeps the object alive. The creator holds the first
// reference; every further holder (the owner's tables, each message in flight that names the connection) holds one
// through a ConnectionRef, and the last to let go deletes the connection. A holder lets go only when it no longer
// runs inside the connection, and never on the connection's own reader thread, whose end the connection's
// destructor awaits. Any thread may take and drop references.
class ConnectionBase : public ZORVMT::StateRefCnt {
 public:
  ConnectionBase(const ConnectionBase&) = delete;
  ConnectionBase& operator=(const ConnectionBase&) = delete;

  // The number of references; for diagnostics, since it may change at once.
  CORBA::Long holders() const { return holders_.load(std::memory_order_relaxed); }

 protected:
  ConnectionBase() = default;
  virtual ~ConnectionBase() = 0;

 private:
  friend class ConnectionRef;

  std::atomic<CORBA::Long> holders_{1};
};

// Holds one reference to a connection, or none.
class ConnectionRef {
 public:
  ConnectionRef() = default;
  // Adds a reference to conn; null gives an empty holder.
  explicit ConnectionRef(ConnectionBase* conn);
  // Takes over a reference that the caller holds, such as the creator's.
  static ConnectionRef adopt(ConnectionBase* conn);

  ConnectionRef(const ConnectionRef& other) : ConnectionRef(other.conn_) {}
  ConnectionRef(ConnectionRef&& other) noexcept : conn_(other.conn_) { other.conn_ = nullptr; }
  ConnectionRef& operator=(ConnectionRef other) noexcept {
    std::swap(conn_, other.conn_);
    return *this;
  }
  ~ConnectionRef() { reset(); }

  // Drops the reference, deleting the connection when it was the last.
  void reset();

  ConnectionBase* get() const { return conn_; }
  ConnectionBase* operator->() const { return conn_; }
  explicit operator bool() const { return conn_ != nullptr; }

 private:
  ConnectionBase* conn_ = nullptr;
};

// The owner of connections, as the pools see it: it is told on a worker of the kill/close pool that one of its
// connections has closed, and before it goes it waits for every message in flight that names it: the requests its
// connections put into pool 3 and the closings they put into pool 4, each of which carries a Pending.
class ConnectionOwner {
 public:
  // Marks one message in flight that names an owner, from its making until it is gone; the owner waits for it.
  // Empty when the message names no owner.
  class Pending {
   public:
    Pending() = default;
    explicit Pending(ConnectionOwner* owner);
    Pending(Pending&& other) noexcept : owner_(other.owner_) { other.owner_ = nullptr; }
    Pending& operator=(Pending&& other) noexcept;
    ~Pending() { reset(); }

    void reset();
    ConnectionOwner* get() const { return owner_; }

   private:
    ConnectionOwner* owner_ = nullptr;
  };

  ConnectionOwner(const ConnectionOwner&) = delete;
  ConnectionOwner& operator=(const ConnectionOwner&) = delete;

  // conn, one of the owner's connections, has closed or broken; the owner forgets it and ends it. Called on a
  // worker of the kill/close pool.
  virtual void connection_closed(ConnectionBase* conn) = 0;

 protected:
  ConnectionOwner() = default;
  // Messages still naming the owner are a broken invariant: the deriving class waits for them first.
  virtual ~ConnectionOwner();

  // Waits until no message that names the owner is in flight. The owner first sees to it that none of its
  // connections sends another; it calls this first in its destructor, never while it handles one of its own
  // messages, which would wait for itself.
  void await_messages();

 private:
  // The messages in flight, counted without the lock while nobody waits for them. The wait sets awaited under the
  // lock; from then on a message that goes counts down under the lock, so that the waiter neither misses the last
  // one nor returns (and lets the owner go) while it is being told.
  static constexpr std::uint64_t awaited = std::uint64_t{1} << 63;
  ZORVMT::Mutex mutex_;  // taken to count down while awaited is set
  ZORVMT::CondVar drained_{&mutex_};
  std::atomic<std::uint64_t> pending_{0};
};

}  // namespace ZORV
