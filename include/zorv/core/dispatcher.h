// Waiting for sockets and time-outs. Parts of the ORB register interest in a socket becoming readable, writable or
// exceptional, or in a time having passed, and the dispatcher calls them back when that happens.
#pragma once

#include <zorv/base/types.h>

#include <atomic>
#include <memory>

namespace CORBA {

class DispatcherCallback;

// A thread that waits for something a dispatcher may deliver while another thread drives that dispatcher.
class DriveWaiter {
 public:
  // The driving thread has ended its pass; called once, with no lock of the waiter's held.
  virtual void driver_left() = 0;

 protected:
  ~DriveWaiter() = default;
};

// Callbacks are not owned: whoever registers one removes its registrations before the callback goes.
class Dispatcher {
 public:
  enum Event : ULong {
    Timer = 0,   // a time-out has passed
    Read = 1,    // the socket is readable
    Write = 2,   // the socket is writable
    Except = 3,  // the socket has an exceptional condition
    All = 4,     // every kind of event, for remove only
    Remove = 5,  // the dispatcher is being destroyed and the registration is gone
    Moved = 6,   // the registration now lives in the dispatcher passed along
  };

  virtual ~Dispatcher();

  // Calls cb with Read, Write or Except each time the pass finds fd ready for it, until removed. FALSE, with errno
  // set and nothing registered, when the system has no room to watch fd: the caller gives up on the descriptor or
  // tries again later.
  virtual Boolean rd_event(DispatcherCallback* cb, Long fd) = 0;
  virtual Boolean wr_event(DispatcherCallback* cb, Long fd) = 0;
  virtual Boolean ex_event(DispatcherCallback* cb, Long fd) = 0;
  // Calls cb once with Timer when ms milliseconds have passed.
  virtual void tm_event(DispatcherCallback* cb, ULong ms) = 0;
  // Drops the registrations of cb for ev: one kind of socket event, Timer, or All.
  virtual void remove(DispatcherCallback* cb, Event ev) = 0;
  // One pass of waiting and calling back; pass after pass when infinite is TRUE.
  virtual void run(Boolean infinite) = 0;
  // Hands every registration over to other, each callback told Moved first. FALSE, with errno set, when other had no
  // room to watch a descriptor: that registration is gone, and its callback is told Remove after Moved.
  virtual Boolean move(Dispatcher* other) = 0;
  // TRUE when nothing is ready now.
  virtual Boolean idle() = 0;

  // For a thread that waits for an answer the dispatcher may deliver, so that two threads never read one socket: when
  // no other thread drives the dispatcher, runs one pass and answers TRUE. Otherwise answers FALSE at once and, unless
  // forget_waiter comes first, tells waiter once the driving thread has ended its pass. The base runs a pass.
  virtual Boolean run_if_free(DriveWaiter* waiter);
  // After it returns, waiter is not told any more.
  virtual void forget_waiter(DriveWaiter* waiter);
  // Makes the pass in progress return soon, or the next one when none runs. Safe in a signal handler. The base does
  // nothing.
  virtual void wake();

  // Whether connections are to use blocking sockets. The dispatcher only records the choice.
  virtual void block(Boolean blocking);
  virtual Boolean isblocking();
};

class DispatcherCallback {
 public:
  // ev has happened; d is the dispatcher that calls, or for Moved the one that now holds the registration.
  virtual void callback(Dispatcher* d, Dispatcher::Event ev) = 0;
  virtual ~DispatcherCallback();
};

class DispatcherFactory {
 public:
  virtual ~DispatcherFactory();
  // A new dispatcher, owned by the caller.
  virtual Dispatcher* create() = 0;
};

// A time-out that a thread waits for while it runs a dispatcher:
//
//   CORBA::Timeout timeout(dispatcher, ms);
//   while (!answered && !timeout.done()) dispatcher->run(FALSE);
//
// Used by one thread; its timer may be served by the thread that drives the dispatcher.
class Timeout : public DispatcherCallback {
 public:
  // Done at once for 0 ms, never for a negative time; otherwise a timer is registered with d, which must outlive
  // the object unless the timer is moved.
  Timeout(Dispatcher* d, Long ms);
  ~Timeout() override;
  Timeout(const Timeout&) = delete;
  Timeout& operator=(const Timeout&) = delete;

  void callback(Dispatcher* d, Dispatcher::Event ev) override;
  Boolean done() const { return ready_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> ready_;
  std::atomic<Dispatcher*> dispatcher_{nullptr};  // holds the timer; null when there is none or it has gone
};

}  // namespace CORBA
