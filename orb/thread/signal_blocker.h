// The process-wide signal mutex and the guard that holds it. The process wrapper holds it around its table of child
// processes, and never while a callback runs. Each dispatcher guards its registrations with a lock of its own
// instead: the reader threads of independent connections, each driving its own dispatcher, would otherwise wait for
// one another on every pass.
#pragma once

#include <zorv/base/types.h>
#include <zorv/thread/lock.h>

namespace OSMisc {

// Makes the signal mutex, once; CORBA::ORB_init calls it among its first steps. Made on first use as well, so that
// a dispatcher or a child process of a program without an ORB has it too. Never destroyed.
void _init();
// The signal mutex: recursive for the thread that holds it. A thread that waits on a condition bound to it holds it
// once, or the wait would keep it.
ZORVMT::Mutex& SignalMutex();
// Waits without limit for the signal mutex. saved holds what a system with signals would restore; unused here.
void block_sigs(CORBA::UShort& saved);
// Gives the signal mutex back once.
void restore_sigs(CORBA::UShort saved);

}  // namespace OSMisc

// Holds the signal mutex from construction to destruction, or between block and unblock.
class SignalBlocker {
 public:
  SignalBlocker() { block(); }
  ~SignalBlocker() { unblock(); }
  SignalBlocker(const SignalBlocker&) = delete;
  SignalBlocker& operator=(const SignalBlocker&) = delete;

  void block() {
    if (blocked_) return;
    blocked_ = true;
    OSMisc::block_sigs(saved_);
  }
  void unblock() {
    if (!blocked_) return;
    blocked_ = false;
    OSMisc::restore_sigs(saved_);
  }

 private:
  CORBA::UShort saved_ = 0;
  bool blocked_ = false;
};
