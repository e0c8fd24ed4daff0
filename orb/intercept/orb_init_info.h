// The information an ORB initializer is given: the ORB being made, its id and arguments, and the ways to add
// interceptors, allocate PICurrent slots and register policy factories. It is counted, and belongs to one ORB_init:
// when the initializers have run, ORB_init cuts it from the ORB and gives up its reference, so that one an
// initializer kept answers every operation with CORBA::OBJECT_NOT_EXIST. Used by the thread that makes the ORB.
#pragma once

#include <zorv/core/orb.h>
#include <zorv/intercept/portable_interceptor.h>

namespace ZORV {

class ORBInitInfo_impl final : public PortableInterceptor::ORBInitInfo, public CORBA::LocalObject {
 public:
  // The arguments after the program's name.
  ORBInitInfo_impl(CORBA::ORB_ptr orb, const char* orb_id, int argc, char** argv);

  CORBA::StringSeq* arguments() override;
  char* orb_id() override;
  // A new factory on every call.
  IOP::CodecFactory_ptr codec_factory() override;
  // The ORB's own, with the ORB's exceptions.
  void register_initial_reference(const char* id, CORBA::Object_ptr obj) override;
  CORBA::Object_ptr resolve_initial_references(const char* id) override;
  // CORBA::BAD_PARAM for nil; DuplicateName for a non-empty name that an interceptor of the kind has already.
  void add_client_request_interceptor(PortableInterceptor::ClientRequestInterceptor_ptr interceptor) override;
  void add_server_request_interceptor(PortableInterceptor::ServerRequestInterceptor_ptr interceptor) override;
  void add_ior_interceptor(PortableInterceptor::IORInterceptor_ptr interceptor) override;
  PortableInterceptor::SlotId allocate_slot_id() override;
  // CORBA::BAD_INV_ORDER (0, COMPLETED_NO) for a type that has a factory or a maker already.
  void register_policy_factory(CORBA::PolicyType type, PortableInterceptor::PolicyFactory_ptr factory) override;

  // Ends the information's use: it drops the ORB.
  void cut();

 private:
  void live() const;

  CORBA::ORB_var orb_;
  CORBA::String_var orb_id_;
  CORBA::StringSeq arguments_;
};

}  // namespace ZORV
