// The code sets' own portable interceptors: an ORB initializer, run first for every ORB, that adds the IOR
// interceptor which puts the code sets component into the IIOP profiles of every POA's references.
#include <zorv/intercept/portable_interceptor.h>

#include "giop/codeset_ior.h"
#include "intercept/ior_info.h"
#include "intercept/pi_state.h"

namespace ZORV {

namespace {

// Adds components through the information an IOR interceptor is given, to every profile of the tag: a client may
// reach the object through any of them.
class InfoTarget final : public IORComponentTarget {
 public:
  explicit InfoTarget(IORInfo_impl& info) : info_(info) {}
  bool add_component_to_profile(const IOP::TaggedComponent& component, CORBA::ULong profile_tag) override {
    return info_.add_to_each(component, profile_tag);
  }

 private:
  IORInfo_impl& info_;
};

class CodesetIORInterceptor_impl final : public PortableInterceptor::IORInterceptor, public CORBA::LocalObject {
 public:
  char* name() override { return CORBA::string_dup(""); }
  void destroy() override {}
  void establish_components(PortableInterceptor::IORInfo_ptr info) override {
    auto* own = dynamic_cast<IORInfo_impl*>(info);
    if (own == nullptr) return;
    InfoTarget target(*own);
    establish_codeset_components(target);
  }
};

class CodesetORBInitializer final : public PortableInterceptor::ORBInitializer, public CORBA::LocalObject {
 public:
  void pre_init(PortableInterceptor::ORBInitInfo_ptr info) override {
    PortableInterceptor::IORInterceptor_var interceptor = new CodesetIORInterceptor_impl;
    info->add_ior_interceptor(interceptor.in());
  }
  void post_init(PortableInterceptor::ORBInitInfo_ptr) override {}
};

PortableInterceptor::ORBInitializer_ptr make_codeset_initializer() { return new CodesetORBInitializer; }

[[maybe_unused]] const bool registered = [] {
  register_library_initializer(&make_codeset_initializer);
  return true;
}();

}  // namespace
}  // namespace ZORV
