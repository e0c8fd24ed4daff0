// A child process, started from an argument vector, and the callback that hears when it ends.
#pragma once

namespace ZORV {

class Process;

// Told of the events of a child process. Called from the thread that watches children; must not block.
class ProcessCallback {
 public:
  enum Event { Exited = 0 };

  virtual void callback(Process* process, Event event) = 0;
  virtual ~ProcessCallback() = default;
};

// The platform's process functions implement this class. One thread uses an object at a time.
class Process {
 public:
  virtual ~Process() = default;

  // Starts the child; FALSE when it could not be started.
  virtual bool run() = 0;
  // TRUE once the child has ended.
  virtual bool exited() = 0;
  // TRUE when the child ended with status 0.
  virtual bool exit_status() = 0;
  // Asks the child to stop.
  virtual void terminate() = 0;
  // Lets the child go on by itself: the object no longer watches or stops it.
  virtual void detach() = 0;
  // TRUE when the object is usable.
  virtual explicit operator bool() = 0;
};

}  // namespace ZORV
