// The ORB's dispatcher over epoll, and its factory.
#pragma once

#include <zorv/core/dispatcher.h>

#include <memory>

namespace ZORV {

// The ORB's dispatcher, over epoll, with no limit on the number or value of descriptors.
//
// Any thread may register and remove at any time, also while another thread waits or calls back; a registration
// that needs an earlier wake-up interrupts the wait. One thread drives passes at a time: a second thread's run waits
// until the pass in progress has ended, while a callback may run a nested pass in its own thread. A pass calls back
// the sockets found ready, in the order of their registration, then every timer that is due, in the order of its
// expiry, timers due at the same moment in the order of registration. A hang-up or an error on a socket counts as
// readable and writable. Times are measured on the monotonic clock.
//
// No lock is held while a callback runs. Once remove returns, the callback is not called again for what was removed:
// a call already running in another thread is waited for, so remove must not be called while holding a lock that
// such a callback takes. A registered descriptor that has been closed is never reported. A callback that throws ends
// the pass and the exception leaves run; the dispatcher stays sound.
class SelectDispatcher : public CORBA::Dispatcher {
 public:
  SelectDispatcher();
  // Tells every callback that is still registered, sockets first and then timers, with Remove.
  ~SelectDispatcher() override;
  SelectDispatcher(const SelectDispatcher&) = delete;
  SelectDispatcher& operator=(const SelectDispatcher&) = delete;

  CORBA::Boolean rd_event(CORBA::DispatcherCallback* cb, CORBA::Long fd) override;
  CORBA::Boolean wr_event(CORBA::DispatcherCallback* cb, CORBA::Long fd) override;
  CORBA::Boolean ex_event(CORBA::DispatcherCallback* cb, CORBA::Long fd) override;
  void tm_event(CORBA::DispatcherCallback* cb, CORBA::ULong ms) override;
  void remove(CORBA::DispatcherCallback* cb, Event ev) override;
  // A pass waits at most one second when no timer is registered.
  void run(CORBA::Boolean infinite) override;
  // Tells each callback with Moved and registers it with other, sockets in registration order and timers with the
  // time they have left. Not allowed from inside a pass of this dispatcher.
  CORBA::Boolean move(CORBA::Dispatcher* other) override;
  CORBA::Boolean idle() override;
  CORBA::Boolean run_if_free(CORBA::DriveWaiter* waiter) override;
  void forget_waiter(CORBA::DriveWaiter* waiter) override;
  void wake() override;

  // One choice for every select dispatcher of the process.
  void block(CORBA::Boolean blocking) override;
  CORBA::Boolean isblocking() override;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

class SelectDispatcherFactory : public CORBA::DispatcherFactory {
 public:
  CORBA::Dispatcher* create() override;
};

}  // namespace ZORV
