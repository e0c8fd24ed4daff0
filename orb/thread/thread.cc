#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/thread/thread.h>

#include <cerrno>
#include <iostream>
#include <type_traits>

#include "thread/escaped.h"

namespace ZORVMT {

namespace {

constinit std::atomic<Thread::ExceptionDescriber> exception_describer{nullptr};

}  // namespace

void report_escaped_exception() {
  static_assert(std::is_integral_v<ThreadId>, "thread ids are printed as numbers");
  AutoDebugLock lock;
  std::cerr << "thread: " << std::hex << std::showbase << ::pthread_self() << std::dec << std::noshowbase;
  const Thread::ExceptionDescriber describe = exception_describer.load(std::memory_order_acquire);
  if (describe == nullptr || !describe(std::cerr)) std::cerr << " uncaught unknown exception\n";
  std::cerr.flush();
}

void _init() {}

Thread::Thread(DetachFlag flag) : flag_(flag == Detached ? Detached : Joinable) {
  // Every thread is created joinable, and a detached one is detached only once started, so that a thread that is
  // never started can still be waited for when its object goes.
  created_ = ::pthread_create(&native_, nullptr, &Thread::entry, this) == 0;
}

Thread::~Thread() {
  if (!created_) return;
  if (::pthread_equal(native_, ::pthread_self())) {
    // A body that deletes its own joinable object cannot join itself; nobody else will.
    if (!detached_.exchange(true)) ::pthread_detach(native_);
    return;
  }
  wait(nullptr);
}

void Thread::priority(CORBA::Long) {}

CORBA::Boolean Thread::operator==(const Thread& other) const {
  return created_ && other.created_ && ::pthread_equal(native_, other.native_);
}

Thread::ErrorType Thread::start(void* arg) {
  if (!created_) return CreateError;
  {
    AutoLock lock(gate_);
    ZORV_ASSERT(phase_ == Phase::Parked);
    arg_ = arg;
    phase_ = Phase::Started;
    gate_opened_.broadcast();
  }
  if (flag_ == Detached && !detached_.exchange(true)) ::pthread_detach(native_);
  return NoError;
}

void Thread::wait(void** result) {
  if (!created_ || detached_.load() || ::pthread_equal(native_, ::pthread_self())) return;
  abandon_if_parked();
  if (joined_.exchange(true)) return;
  void* value = nullptr;
  ::pthread_join(native_, &value);
  if (result != nullptr) *result = value;
}

void Thread::terminate() {
  if (!created_) return;
  const int error = ::pthread_cancel(native_);
  // A thread that has already ended is no failure.
  ZORV_ASSERT(error == 0 || error == ESRCH);
}

void Thread::create_key(ThreadKey& key, void (*cleanup)(void*)) {
  ZORV_ASSERT(::pthread_key_create(&key, cleanup) == 0);
}

void Thread::delete_key(ThreadKey& key) { ZORV_ASSERT(::pthread_key_delete(key) == 0); }

void Thread::set_specific(const ThreadKey& key, void* value) { ZORV_ASSERT(::pthread_setspecific(key, value) == 0); }

void Thread::describe_exceptions_with(ExceptionDescriber describer) {
  exception_describer.store(describer, std::memory_order_release);
}

void* Thread::entry(void* self) {
  auto* thread = static_cast<Thread*>(self);
  void* arg = nullptr;
  if (!thread->await_start(arg)) return nullptr;
  // From here on the object is not touched again: a detached body may delete it.
  run_reporting([thread, arg] { thread->_run(arg); });
  return nullptr;
}

bool Thread::await_start(void*& arg) {
  AutoLock lock(gate_);
  while (phase_ == Phase::Parked) gate_opened_.wait();
  arg = arg_;
  return phase_ == Phase::Started;
}

void Thread::abandon_if_parked() {
  AutoLock lock(gate_);
  if (phase_ != Phase::Parked) return;
  phase_ = Phase::Abandoned;
  gate_opened_.broadcast();
}

}  // namespace ZORVMT
