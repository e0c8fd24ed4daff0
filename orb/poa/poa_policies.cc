// The seven POA policies: making them (through the POA and through CORBA::ORB::create_policy) and reading the list
// given to create_POA.
#include <zorv/core/policy_factory.h>
#include <zorv/core/policy_impl.h>
#include <zorv/mapping/exception.h>
#include <zorv/poa/portable_server.h>
#include <zorv/types/any.h>

#include <memory>

#include "poa/poa_impl.h"

namespace ZORVPOA {

namespace {

// Shared by the create_ methods and the registered makers, so both ways of making a policy give
// the same kind of object. The caller owns the new reference.
template <class Iface, class Value>
Iface* make_policy(CORBA::PolicyType type, Value value) {
  return new ZORV::POA_Policy<Iface, Value>(type, value);
}

// CORBA::ORB::create_policy for one of the seven types: the value comes in an any of its enumeration.
template <class Iface, class Value>
class POAPolicyMaker final : public ZORV::PolicyMaker {
 public:
  CORBA::Policy_ptr create_policy(CORBA::PolicyType type, const CORBA::Any& any) override {
    Value value{};
    // Extraction fails when the any holds another type than Value, so a lifespan value offered for
    // the thread policy is refused here.
    if (!(any >>= value)) zorv_throw(CORBA::PolicyError(CORBA::BAD_POLICY_TYPE));
    return make_policy<Iface>(type, value);
  }
};

// The initialiser does the work: it runs with the program's other static objects, so nothing has
// to call it. The constant itself is never read.
[[maybe_unused]] const bool registered = [] {
// The policy list passes four arguments for each entry; id is not needed here but must stay in the
// parameter list.
#define ZORV_REGISTER_POA_POLICY(type, id, Iface, Value) \
  ZORV::register_policy_maker(type, std::make_shared<POAPolicyMaker<PortableServer::Iface, PortableServer::Value>>());
  ZORV_POA_POLICIES(ZORV_REGISTER_POA_POLICY)
#undef ZORV_REGISTER_POA_POLICY
  return true;
}();

// The value of policy as Iface, into slot; FALSE when it is not of that interface.
template <class Iface, class Value>
bool read_policy(CORBA::Policy_ptr policy, Value& slot) {
  // The narrowed reference is released on every return. On a mismatch slot keeps the value it had.
  ObjVar<Iface> typed = Iface::_narrow(policy);
  if (CORBA::is_nil(typed.in())) return false;
  slot = typed->value();
  return true;
}

}  // namespace

// Defines one create_ method for each line below. The first line, for example, gives
// create_thread_policy, which takes a ThreadPolicyValue and returns make_policy<ThreadPolicy>(16,
// value).
#define ZORV_DEFINE_POA_POLICY_MAKER(type, name, Iface, Value)                       \
  PortableServer::Iface##_ptr POA_impl::create_##name(PortableServer::Value value) { \
    return make_policy<PortableServer::Iface>(type, value);                          \
  }
ZORV_DEFINE_POA_POLICY_MAKER(16, thread_policy, ThreadPolicy, ThreadPolicyValue)
ZORV_DEFINE_POA_POLICY_MAKER(17, lifespan_policy, LifespanPolicy, LifespanPolicyValue)
ZORV_DEFINE_POA_POLICY_MAKER(18, id_uniqueness_policy, IdUniquenessPolicy, IdUniquenessPolicyValue)
ZORV_DEFINE_POA_POLICY_MAKER(19, id_assignment_policy, IdAssignmentPolicy, IdAssignmentPolicyValue)
ZORV_DEFINE_POA_POLICY_MAKER(20, implicit_activation_policy, ImplicitActivationPolicy, ImplicitActivationPolicyValue)
ZORV_DEFINE_POA_POLICY_MAKER(21, servant_retention_policy, ServantRetentionPolicy, ServantRetentionPolicyValue)
ZORV_DEFINE_POA_POLICY_MAKER(22, request_processing_policy, RequestProcessingPolicy, RequestProcessingPolicyValue)
#undef ZORV_DEFINE_POA_POLICY_MAKER

void POA_impl::set_policies(const CORBA::PolicyList& list) {
  // Everything is collected in locals first, so a list refused halfway leaves the POA's policies
  // as they were. A type that the list does not name keeps its default from Policies: an empty
  // list gives TRANSIENT, UNIQUE_ID and RETAIN, among others.
  Policies chosen;
  std::vector<CORBA::Policy_var> further;
  for (CORBA::ULong i = 0; i < list.length(); ++i) {
    CORBA::Policy_ptr policy = list[i];
    // InvalidPolicy reports the position in the caller's list, counted from zero: a nil third
    // entry raises InvalidPolicy(2).
    const auto index = static_cast<CORBA::UShort>(i);
    if (CORBA::is_nil(policy)) zorv_throw(InvalidPolicy(index));
    const CORBA::PolicyType type = policy->policy_type();
    // Turns false only when a policy states one of the seven types but does not narrow to that
    // type's interface. If a type occurs twice, the later value overwrites the earlier one in
    // chosen.
    bool read = true;
    switch (type) {
      case PortableServer::THREAD_POLICY_ID:
        read = read_policy<PortableServer::ThreadPolicy>(policy, chosen.thread);
        break;
      case PortableServer::LIFESPAN_POLICY_ID:
        read = read_policy<PortableServer::LifespanPolicy>(policy, chosen.lifespan);
        break;
      case PortableServer::ID_UNIQUENESS_POLICY_ID:
        read = read_policy<PortableServer::IdUniquenessPolicy>(policy, chosen.uniqueness);
        break;
      case PortableServer::ID_ASSIGNMENT_POLICY_ID:
        read = read_policy<PortableServer::IdAssignmentPolicy>(policy, chosen.assignment);
        break;
      case PortableServer::IMPLICIT_ACTIVATION_POLICY_ID:
        read = read_policy<PortableServer::ImplicitActivationPolicy>(policy, chosen.implicit);
        break;
      case PortableServer::SERVANT_RETENTION_POLICY_ID:
        read = read_policy<PortableServer::ServantRetentionPolicy>(policy, chosen.retention);
        break;
      case PortableServer::REQUEST_PROCESSING_POLICY_ID:
        read = read_policy<PortableServer::RequestProcessingPolicy>(policy, chosen.processing);
        break;
      default:
        // A type outside the seven is accepted as soon as a maker is registered for it; its value
        // is not looked at here.
        if (!ZORV::has_policy_maker(type)) zorv_throw(InvalidPolicy(index));
        {
          // A later policy of a type replaces an earlier one.
          bool replaced = false;
          // This keeps at most one entry for each type in further, so the first match in
          // _find_policy is the only one.
          for (CORBA::Policy_var& held : further) {
            if (held->policy_type() == type) {
              held = CORBA::Policy::_duplicate(policy);
              replaced = true;
            }
          }
          if (!replaced) further.emplace_back(CORBA::Policy::_duplicate(policy));
        }
        break;
    }
    if (!read) zorv_throw(InvalidPolicy(index));
  }
  // Reached only when the whole list has been accepted.
  policies_ = chosen;
  further_policies_ = std::move(further);
}

// Searches the further policies alone; the seven POA types are never stored there, so a query for
// one of them goes on to the base class. A match is returned as a new reference, which the caller
// must release.
CORBA::Policy_ptr POA_impl::_find_policy(CORBA::PolicyType type) {
  for (const CORBA::Policy_var& policy : further_policies_) {
    if (policy->policy_type() == type) return CORBA::Policy::_duplicate(policy.in());
  }
  return CORBA::Object::_find_policy(type);
}

}  // namespace ZORVPOA
