// How ORB_init and the end of the ORB reach the portable interceptors' ORB initializers, which live in the
// interceptor layer above the ORB core.
//
// The interceptor layer installs its implementation once, when the library is loaded. While none is installed, no
// initializer runs and no interceptor is registered, so ORB_init and destroy skip these steps:
//
//   if (auto* initializers = ZORV::orb_initializers()) initializers->pre_init(orb, id, argc, argv);
//
// ORB_init calls prepare, pre_init, post_init and commit while it makes the process ORB, one call at a time, and
// leaves destroy_all and restore to the ORB's destroy (CORBA::ORB::on_destroy), which a start that fails calls too.
// pre_init and post_init run application code.
#pragma once

#include <atomic>

namespace CORBA {
class ORB;
}  // namespace CORBA

namespace ZORV {

class OrbInitializers {
 public:
  virtual ~OrbInitializers();

  // Before a new ORB is made: keeps a copy of the list of initializers the program has registered so far, then
  // registers those of the library's own modules (the code sets'), which run first.
  virtual void prepare() = 0;
  // Nothing when no initializer is registered. Otherwise makes the initialisation information over orb, orb_id,
  // argc and argv, whose option removals go to the ORB, and calls pre_init on the library's initializers, then on
  // the program's, each group in the order of registration. What an initializer raises leaves the call.
  virtual void pre_init(CORBA::ORB* orb, const char* orb_id, int& argc, char** argv) = 0;
  // post_init in the same order as pre_init; then the information goes. Nothing when pre_init made none.
  virtual void post_init() = 0;
  // Makes the interceptors registered during the initialisation active.
  virtual void commit() = 0;
  // Destroys every registered interceptor.
  virtual void destroy_all() = 0;
  // Puts back the list of initializers that prepare found, and drops information that a failed start left.
  virtual void restore() = 0;
};

namespace detail {
extern std::atomic<OrbInitializers*> orb_initializers;
}  // namespace detail

// Null until the interceptor layer has installed itself. The implementation is never destroyed.
inline OrbInitializers* orb_initializers() { return detail::orb_initializers.load(std::memory_order_acquire); }
// null uninstalls, for tests.
inline void install_orb_initializers(OrbInitializers* initializers) {
  detail::orb_initializers.store(initializers, std::memory_order_release);
}

}  // namespace ZORV
