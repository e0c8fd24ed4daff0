// What the tests of the servant bases, the servant managers and the generated skeletons share: a POA that answers
// only what those ask of it, a POA current that a test sets, references to objects elsewhere, and a collocated call
// handed to a skeleton as a server request.
#pragma once

#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/request.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace servant_fixtures {

// A reference to an object elsewhere, of this repository id.
inline CORBA::Object_ptr remote_object(const char* repoid = "IDL:Test:1.0") {
  static const CORBA::Octet key[] = {'k'};
  return new CORBA::Object(new CORBA::IOR(repoid, {new ZORV::IIOPProfile(key, 1, ZORV::InetAddress("127.0.0.1", 9))}));
}

// A POA that answers the questions of servants and stubs as the test sets them; anything else raises NO_IMPLEMENT.
class FakePOA : public virtual PortableServer::POA, public virtual CORBA::LocalObject {
 public:
  // What preinvoke answers (null: go remote), and what reference_to_servant answers (null: ObjectNotActive).
  PortableServer::Servant direct = nullptr;
  PortableServer::Servant active = nullptr;
  std::atomic<int> preinvokes{0};
  std::atomic<int> postinvokes{0};
  PortableServer::Servant last_activated = nullptr;
  // How activation makes the plain reference of an object.
  std::function<CORBA::Object_ptr()> make_reference = [] { return remote_object(); };

  // Makes a plain reference, which the servant's collocated stub replaces when it has one.
  CORBA::Object_ptr activate_for_this(PortableServer::Servant servant) override {
    last_activated = servant;
    servant->_activated_in(this);
    CORBA::Object_var plain = make_reference();
    if (CORBA::Object_ptr stub = servant->_make_stub(this, plain)) return stub;
    return plain._retn();
  }
  PortableServer::Servant preinvoke(CORBA::Object_ptr) override {
    ++preinvokes;
    return direct;
  }
  void postinvoke() override { ++postinvokes; }
  PortableServer::Servant reference_to_servant(CORBA::Object_ptr) override {
    if (!active) zorv_throw(PortableServer::POA::ObjectNotActive());
    active->_add_ref();
    return active;
  }
  PortableServer::ObjectId* reference_to_id(CORBA::Object_ptr) override {
    return PortableServer::string_to_ObjectId("fake");
  }
  void destroy(CORBA::Boolean, CORBA::Boolean) override { _cut_link(); }

#define UNUSED(result, name, ...) \
  result name(__VA_ARGS__) override { zorv_throw(CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO)); }
  UNUSED(char*, the_name)
  UNUSED(PortableServer::POA_ptr, the_parent)
  UNUSED(PortableServer::POAManager_ptr, the_POAManager)
  UNUSED(PortableServer::POAList*, the_children)
  UNUSED(void, the_activator, PortableServer::AdapterActivator_ptr)
  UNUSED(PortableServer::AdapterActivator_ptr, the_activator)
  UNUSED(CORBA::OctetSeq*, id)
  UNUSED(PortableServer::POA_ptr, create_POA, const char*, PortableServer::POAManager_ptr, const CORBA::PolicyList&)
  UNUSED(PortableServer::POA_ptr, find_POA, const char*, CORBA::Boolean)
  UNUSED(PortableServer::ThreadPolicy_ptr, create_thread_policy, PortableServer::ThreadPolicyValue)
  UNUSED(PortableServer::LifespanPolicy_ptr, create_lifespan_policy, PortableServer::LifespanPolicyValue)
  UNUSED(PortableServer::IdUniquenessPolicy_ptr, create_id_uniqueness_policy, PortableServer::IdUniquenessPolicyValue)
  UNUSED(PortableServer::IdAssignmentPolicy_ptr, create_id_assignment_policy, PortableServer::IdAssignmentPolicyValue)
  UNUSED(PortableServer::ImplicitActivationPolicy_ptr, create_implicit_activation_policy,
         PortableServer::ImplicitActivationPolicyValue)
  UNUSED(PortableServer::ServantRetentionPolicy_ptr, create_servant_retention_policy,
         PortableServer::ServantRetentionPolicyValue)
  UNUSED(PortableServer::RequestProcessingPolicy_ptr, create_request_processing_policy,
         PortableServer::RequestProcessingPolicyValue)
  UNUSED(PortableServer::ServantManager_ptr, get_servant_manager)
  UNUSED(void, set_servant_manager, PortableServer::ServantManager_ptr)
  UNUSED(PortableServer::Servant, get_servant)
  UNUSED(void, set_servant, PortableServer::Servant)
  UNUSED(PortableServer::ObjectId*, activate_object, PortableServer::Servant)
  UNUSED(void, activate_object_with_id, const PortableServer::ObjectId&, PortableServer::Servant)
  UNUSED(void, deactivate_object, const PortableServer::ObjectId&)
  UNUSED(CORBA::Object_ptr, create_reference, const char*)
  UNUSED(CORBA::Object_ptr, create_reference_with_id, const PortableServer::ObjectId&, const char*)
  UNUSED(PortableServer::ObjectId*, servant_to_id, PortableServer::Servant)
  UNUSED(CORBA::Object_ptr, servant_to_reference, PortableServer::Servant)
  UNUSED(PortableServer::Servant, id_to_servant, const PortableServer::ObjectId&)
  UNUSED(CORBA::Object_ptr, id_to_reference, const PortableServer::ObjectId&)
  UNUSED(void, poa_manager_callback, PortableServer::POAManager::State, CORBA::Boolean, CORBA::Boolean)
#undef UNUSED
};

// The POA current of a request being served, as a test sets it.
class FakeCurrent : public virtual PortableServer::Current, public virtual CORBA::LocalObject {
 public:
  PortableServer::Servant servant = nullptr;  // null: outside any request
  CORBA::Object_var reference;
  PortableServer::POA_var poa;

  PortableServer::POA_ptr get_POA() override { return PortableServer::POA::_duplicate(check()); }
  PortableServer::ObjectId* get_object_id() override {
    check();
    return PortableServer::string_to_ObjectId("current");
  }
  CORBA::Object_ptr get_reference() override {
    check();
    return CORBA::Object::_duplicate(reference);
  }
  PortableServer::Servant get_servant() override {
    check();
    return servant;
  }
  CORBA::Boolean iscurrent() override { return servant != nullptr; }

 private:
  PortableServer::POA_ptr check() {
    if (!servant) zorv_throw(PortableServer::Current::NoContext());
    return poa;
  }
};

// Enters a POA current for the life of the scope.
class CurrentScope {
 public:
  explicit CurrentScope(FakeCurrent* current) { ZORV::enter_poa_current(current); }
  ~CurrentScope() { ZORV::enter_poa_current(nullptr); }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;
};

// Hears the outcome that a server request reports.
class RecordingAdapter : public CORBA::ObjectAdapter {
 public:
  int answers = 0;

  const char* get_oaid() const override { return "recording"; }
  CORBA::Boolean has_object(CORBA::Object_ptr) override { return FALSE; }
  CORBA::Boolean is_local() const override { return TRUE; }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::Principal_ptr,
                        CORBA::Boolean) override {
    return FALSE;
  }
  CORBA::Boolean bind(CORBA::ORBInvokeRec*, const char*, const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>&,
                      CORBA::Address*) override {
    return FALSE;
  }
  CORBA::Boolean locate(CORBA::ORBInvokeRec*, CORBA::Object_ptr) override { return FALSE; }
  CORBA::Object_ptr skeleton(CORBA::Object_ptr) override { return nullptr; }
  void cancel(CORBA::ORBInvokeRec*) override {}
  void shutdown(CORBA::Boolean) override {}
  void answer_invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::InvokeStatus) override {
    ++answers;
  }
};

// A collocated dynamic request that can refuse to hand over its arguments, as a decoder would on short data.
class Incoming : public ZORV::LocalRequest {
 public:
  Incoming(CORBA::Request* req, bool refuses) : LocalRequest(req), refuses_(refuses) {}

  CORBA::Boolean get_in_args(std::vector<CORBA::StaticAny*>* args, CORBA::Context_ptr& ctx) override {
    return !refuses_ && LocalRequest::get_in_args(args, ctx);
  }
  CORBA::Boolean get_in_args(CORBA::NVList_ptr args, CORBA::Context_ptr& ctx) override {
    return !refuses_ && LocalRequest::get_in_args(args, ctx);
  }

 private:
  bool refuses_;
};

// Serves req through servant the way the POA does: the servant makes its kind of server request, runs it, and the
// request reports its outcome into req when it goes. Answers the system exception req then holds, as
// "id minor/completion", or "".
inline std::string serve(PortableServer::ServantBase& servant, CORBA::Request* req, bool refuses = false) {
  RecordingAdapter oa;
  CORBA::Object_var target = remote_object();
  auto* incoming = new Incoming(req, refuses);
  CORBA::ServerRequestBase* server_req = servant.make_request(incoming, target, nullptr, &oa, nullptr);
  servant.doinvoke(server_req);
  CORBA::release(server_req);
  EXPECT_EQ(oa.answers, 1);
  CORBA::release(incoming);
  const CORBA::SystemException* ex = CORBA::SystemException::_downcast(req->env()->exception());
  return ex ? std::string(ex->_repoid()) + " " + std::to_string(ex->minor()) + "/" + std::to_string(ex->completed())
            : "";
}

// Counts the references a test servant is given and given back.
template <class Base>
class Counted : public Base {
 public:
  std::atomic<int> refs{0};

  void _add_ref() override { ++refs; }
  void _remove_ref() override { --refs; }
};

}  // namespace servant_fixtures
