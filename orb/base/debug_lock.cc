#include <zorv/base/debug_lock.h>

#include <mutex>

namespace {

// Constant-initialised with a trivial destructor, so it may be taken before any other initialisation has run and
// while the process exits.
constinit std::mutex debug_output;

}  // namespace

void __mtdebug_init() {}

void __mtdebug_lock() { debug_output.lock(); }

void __mtdebug_unlock() { debug_output.unlock(); }
