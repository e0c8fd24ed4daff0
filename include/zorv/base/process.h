// A child process, started from an argument vector, and the callback that hears when it ends.
#pragma once

namespace ZORV {

class Process;

// Told of the events of a child process: in the thread that drives the process ORB's dispatcher, or, while the
// process has no ORB, in the thread that watches children.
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
  // TRUE once the child's end has been seen, whatever its exit code.
  virtual bool exit_status() = 0;
  // Asks the child to stop.
  virtual void terminate() = 0;
  // Stops reporting the child's end to the callback; the child runs on, and terminate still reaches it.
  virtual void detach() = 0;
  // TRUE once the child was started.
  virtual explicit operator bool() = 0;
};

}  // namespace ZORV
