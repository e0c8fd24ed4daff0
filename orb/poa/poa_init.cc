// The POA's initialisation hook: reads the POA's options while the ORB is made. It is made after the code sets'
// hook and so runs before it, taking the -POA options out of argv first.
#include "core/builtin_init_hooks.h"
#include "poa/poa_options.h"

#include <zorv/base/immortal.h>
#include <zorv/core/interceptor.h>

namespace {

class POAInit : public Interceptor::InitInterceptor {
 public:
  POAInit() : InitInterceptor(0) {}

  Interceptor::Status initialize(CORBA::ORB_ptr orb, const char*, int& argc, char** argv) override {
    // The parser has reported what it found wrong.
    return ZORVPOA::poaopts().parse(orb, argc, argv) ? Interceptor::STATUS_CONTINUE : Interceptor::STATUS_ABORT;
  }
};

void make_poa_init() { static ZORV::Immortal<POAInit> instance; }

[[maybe_unused]] const bool registered =
    (ZORV::register_builtin_init_hook(ZORV::BuiltinInitHook::POA, &make_poa_init), true);

}  // namespace
