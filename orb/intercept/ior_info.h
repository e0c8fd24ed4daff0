// What an IOR interceptor is given while a POA is made: the POA's policies and the ways to add tagged components to
// the profiles of its IOR template. Counted; the POA's making holds it for the IOR interceptors' calls and then cuts
// it from the POA and the template, so that one an interceptor kept answers CORBA::OBJECT_NOT_EXIST. Used by the
// thread that makes the POA.
#pragma once

#include <zorv/cdr/codeset_coder.h>
#include <zorv/intercept/portable_interceptor.h>
#include <zorv/reference/ior.h>

#include <memory>

namespace ZORV {

class IORInfo_impl final : public PortableInterceptor::IORInfo, public CORBA::LocalObject {
 public:
  IORInfo_impl(CORBA::Object_ptr poa, CORBA::IOR* ior_template);

  // The POA's policy of the type; CORBA::INV_POLICY (0) for whatever the POA raises.
  CORBA::Policy_ptr get_effective_policy(CORBA::PolicyType type) override;
  // Into each profile that has a list of components, once; what cannot be added is left out.
  void add_ior_component(const IOP::TaggedComponent& component) override;
  // component_data is a whole encapsulation, its first octet the byte order. CORBA::BAD_PARAM (0) when the template
  // has no profile of the tag, the profile has no list of components, or the data does not decode.
  void add_ior_component_to_profile(const IOP::TaggedComponent& component, IOP::ProfileId profile_id) override;

  // Into every profile of the tag that has a list of components; FALSE when none took it.
  bool add_to_each(const IOP::TaggedComponent& component, CORBA::ULong profile_tag);

  // Ends the information's use: it drops the POA and the template.
  void cut();

 private:
  void live() const;
  // FALSE when the data does not decode; the list is then unchanged.
  bool add_to(CORBA::IORProfile& profile, const IOP::TaggedComponent& component);

  CORBA::Object_var poa_;
  CORBA::IOR* ior_template_;
  std::unique_ptr<CORBA::CodeSetCoder> coder_;
};

}  // namespace ZORV
