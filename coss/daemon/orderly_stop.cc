#include "daemon/orderly_stop.h"

#include <zorv/base/assert.h>
#include <zorv/core/orb.h>

#include <atomic>
#include <csignal>

namespace {

// Set by the handler, never cleared: a stop asked for before the loop starts still ends it.
std::atomic<bool> stop_flag{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void on_stop_signal(int) { stop_flag.store(true, std::memory_order_relaxed); }

}  // namespace

namespace ZORV {

void install_stop_handlers() {
  struct sigaction action = {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) {
    const int installed = ::sigaction(signal, &action, nullptr);
    ZORV_ASSERT(installed == 0);
  }
}

bool stop_requested() { return stop_flag.load(std::memory_order_relaxed); }

void serve_until_stopped(CORBA::ORB_ptr orb) {
  // A signal ends the dispatcher's wait, so the flag is seen at the end of the pass it arrives in.
  while (!stop_requested()) orb->perform_work();
  orb->stop_remote_requests();
}

}  // namespace ZORV
