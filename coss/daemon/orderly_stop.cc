#include "daemon/orderly_stop.h"

#include <zorv/base/assert.h>
#include <zorv/core/orb.h>

#include <atomic>
#include <csignal>

namespace {

// Set by the handler, never cleared: a stop asked for before the loop starts still ends it.
std::atomic<bool> stop_flag{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The dispatcher the loop waits in, once it runs. A signal taken by another thread, or arriving just before the wait
// began, would otherwise be seen only when the dispatcher's idle wait ends; its wake-up is a write to an eventfd,
// which a signal handler may make.
std::atomic<CORBA::Dispatcher*> waiting_dispatcher{nullptr};
static_assert(std::atomic<CORBA::Dispatcher*>::is_always_lock_free);

extern "C" void on_stop_signal(int) {
  stop_flag.store(true, std::memory_order_relaxed);
  if (CORBA::Dispatcher* dispatcher = waiting_dispatcher.load(std::memory_order_acquire)) dispatcher->wake();
}

}  // namespace

namespace ZORV {

void install_stop_handlers(std::initializer_list<int> signals) {
  struct sigaction action = {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : signals) {
    const int installed = ::sigaction(signal, &action, nullptr);
    ZORV_ASSERT(installed == 0);
  }
  ignore_broken_pipes();
}

void ignore_broken_pipes() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  const int ignored = ::sigaction(SIGPIPE, &ignore, nullptr);
  ZORV_ASSERT(ignored == 0);
}

bool stop_requested() { return stop_flag.load(std::memory_order_relaxed); }

void serve_until_stopped(CORBA::ORB_ptr orb, const std::function<void()>& before_drain) {
  // The signal wakes the dispatcher, so the flag is seen at the end of the pass it arrives in.
  waiting_dispatcher.store(orb->dispatcher(), std::memory_order_release);
  while (!stop_requested()) orb->perform_work();
  waiting_dispatcher.store(nullptr, std::memory_order_release);
  if (before_drain) before_drain();
  orb->stop_remote_requests();
}

}  // namespace ZORV
