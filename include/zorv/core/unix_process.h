// A child process started from a command line, watched until it ends, and asked to stop through a channel that only
// it and its parent hold.
#pragma once

#include <zorv/base/process.h>
#include <zorv/base/types.h>
#include <zorv/core/dispatcher.h>

#include <atomic>
#include <string>

namespace ZORV {

// Starts a program as a child process, tells a callback when it has ended, and asks it to stop.
//
// The command line is split into words at blanks and tabs; a double quote begins or ends a stretch in which blanks
// belong to the word, and is itself dropped, so that "" is an empty word. The first word names the program, looked for
// in PATH when it has no slash. No shell runs, and the child inherits no descriptors but the standard three and its
// stop channel.
//
// Stopping: before the child runs, the parent makes an eventfd that only the two of them share, and puts its number in
// the child's environment variable "Process%08X" of the child's process id (upper-case hexadecimal). terminate
// signals it; in the child, CORBA::ORB_init has started a thread (_init) that waits for it and shuts the ORB down.
//
// Watching: one thread of the process waits for the ends of the children these objects started, and of no other child,
// however many run at once, and reaps them. Once a child has ended, its object answers exited() TRUE, and its callback
// is called with ProcessCallback::Exited: from the thread that runs the process ORB's dispatcher, or from the watcher
// thread when the process has no ORB.
//
// The caller owns the object and its callback, which must outlive the object unless the object is detached first.
// Destroying the object does not stop the child; it is still reaped when it ends. One thread uses an object at a time;
// the callback may use it too, and may destroy it.
class UnixProcess : public Process, public CORBA::DispatcherCallback {
 public:
  // Nothing starts before run. cb may be null.
  UnixProcess(const char* cmdline, ProcessCallback* cb);
  // Returns once no callback of the object runs in another thread, and none will.
  ~UnixProcess() override;
  UnixProcess(const UnixProcess&) = delete;
  UnixProcess& operator=(const UnixProcess&) = delete;

  // Starts the child; FALSE when the command line has no program or an unterminated quote, when the program cannot be
  // executed, or while the child started last still runs.
  bool run() override;
  // FALSE only while a child that was started has not been seen to end.
  bool exited() override;
  // TRUE once the child has been seen to end, whatever its exit status.
  bool exit_status() override;
  // Asks the running child to stop; nothing happens before run.
  void terminate() override;
  // Drops the callback: the end of the child is no longer reported, though exited still tells.
  void detach() override;
  // TRUE once a child was started.
  explicit operator bool() override;

  // The notice of the child's end, queued with the process ORB's dispatcher: calls the callback for a timer event.
  void callback(CORBA::Dispatcher* d, CORBA::Dispatcher::Event ev) override;

  // Starts the watcher thread. Optional: run starts it when needed.
  static void win32_process_init();
  // The child side, called by CORBA::ORB_init once the process ORB exists: when this process was started by a
  // UnixProcess, starts, once per process, the thread that waits for the stop request and then shuts the process ORB
  // down. A stop that comes while the process has no ORB finds nothing to stop; no ORB is made for it.
  static void _init();

 private:
  friend class ChildWatcher;

  // Written by the watcher thread, read by any.
  std::atomic<CORBA::Long> exit_status_{-1};  // -1 while the child runs or before it is started; 0 once it has ended
  std::atomic<CORBA::ULong> pid_{0};          // the last child started; 0 until one is
  // Guarded by the watcher's mutex.
  ProcessCallback* callback_;
  CORBA::Dispatcher* notice_in_ = nullptr;  // the dispatcher holding the notice of the child's end, while it is queued
  // Used by the owner's thread only.
  std::string cmdline_;
  int stop_fd_ = -1;  // the parent's end of the last child's stop channel
};

}  // namespace ZORV
