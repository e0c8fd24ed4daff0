// Threads and thread-specific storage.
#pragma once

#include <pthread.h>
#include <zorv/base/types.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <iosfwd>

namespace ZORVMT {

using ThreadId = ::pthread_t;
using ThreadKey = ::pthread_key_t;

// The threads layer's module initialisation; there is nothing to do.
void _init();

// A thread whose body is a derived class's _run. The native thread is created with the object but parked until
// start, so that the creator can finish setting the object up first.
//
// The creator owns the object. A joinable thread is joined by wait or at the latest by the destructor; since the
// destructor of this base runs after the derived parts are gone, a derived class whose body uses its own members
// calls wait in its own destructor. A detached thread is never joined: its object must outlive the body, which may
// delete it as its last act. Destroying a thread that was never started lets it end without running its body.
//
// A body that lets an exception escape is reported on the error stream, and the thread then ends normally.
class Thread {
 public:
  enum DetachFlag { Detached = 0, Joinable = 1 };
  enum ErrorType { NoError = 0, CreateError = 1 };

  // Any flag other than Detached gives a joinable thread.
  explicit Thread(DetachFlag flag = Joinable);
  virtual ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Accepted and ignored: every thread runs at the priority it was created with.
  virtual void priority(CORBA::Long priority);
  // TRUE when both objects denote the same native thread.
  virtual CORBA::Boolean operator==(const Thread& other) const;
  // Lets the body begin with arg. Called once, by the creator. CreateError when the system refused the thread; the
  // body then never runs.
  virtual ErrorType start(void* arg = nullptr);
  // The body, run in the new thread with the argument given to start.
  virtual void _run(void* arg) = 0;

  ThreadId id() const { return native_; }
  static ThreadId self() { return ::pthread_self(); }

  // A number for the owner's own use; the thread pools keep the thread's index in their idle set here.
  CORBA::ULong no() const { return no_; }
  void no(CORBA::ULong no) { no_ = no; }

  // Waits for a joinable thread to end and stores its exit value where result points (null for a body that
  // returned). Joins at most once; does nothing for a detached thread, one that was never created, or when called
  // by the thread itself. A thread not yet started ends without running its body.
  void wait(void** result = nullptr);

  // Asks the system to cancel the thread. The ORB never does this to its own threads; a cancelled body unwinds,
  // running its destructors.
  void terminate();

  // Thread-specific storage. The clean-up function, when not null, runs with a thread's value when that thread ends
  // with a value other than null. A value is seen only by the thread that set it.
  static void create_key(ThreadKey& key, void (*cleanup)(void*));
  static void delete_key(ThreadKey& key);
  static void* get_specific(const ThreadKey& key) { return ::pthread_getspecific(key); }
  static void set_specific(const ThreadKey& key, void* value);

  // Writes the rest of the report of an escaped exception: called inside the handler, it rethrows the exception to
  // learn its class, writes the text that follows "thread: " and the thread's id, line end included, and answers
  // TRUE; it answers FALSE for an exception it does not know. The ORB's exceptions install one when the library is
  // loaded; the text of the rest is " uncaught unknown exception".
  using ExceptionDescriber = bool (*)(std::ostream& out);
  static void describe_exceptions_with(ExceptionDescriber describer);

 private:
  enum class Phase { Parked, Started, Abandoned };

  static void* entry(void* self);
  // In the new thread: waits for start; FALSE when the thread is to end without running its body.
  bool await_start(void*& arg);
  void abandon_if_parked();

  Mutex gate_;  // guards phase_ and arg_
  CondVar gate_opened_{&gate_};
  Phase phase_ = Phase::Parked;
  void* arg_ = nullptr;
  ThreadId native_{};
  bool created_ = false;
  DetachFlag flag_;
  std::atomic<bool> detached_{false};
  std::atomic<bool> joined_{false};
  CORBA::ULong no_ = 0;
};

}  // namespace ZORVMT
