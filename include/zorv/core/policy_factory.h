// Where CORBA::ORB::create_policy finds how to make a policy of a given type: one maker per policy type, in a
// process-wide registry that the layers above fill. The ORB core registers the transport preference (1000) and the
// bidirectional policy (37) itself, the object adapter its seven policies (16 to 22) when it is loaded, and the
// portable interceptors the policy factories that ORB initializers register. Until a layer has registered its
// types, they are unknown.
//
// Any thread may register, unregister and create at once. No lock is held while a maker runs, so a maker may be
// application code, and may register or unregister makers itself.
#pragma once

#include <zorv/base/types.h>
#include <zorv/core/policy.h>
#include <zorv/mapping/fwd.h>

#include <memory>

namespace ZORV {

class PolicyMaker {
 public:
  virtual ~PolicyMaker();
  // A new policy of the type, owned by the caller, from its value. Raises CORBA::PolicyError (BAD_POLICY_TYPE) for
  // a value of another type; whatever else a maker raises reaches the caller of create_policy.
  virtual CORBA::Policy_ptr create_policy(CORBA::PolicyType type, const CORBA::Any& value) = 0;
};

// FALSE, changing nothing, when the type has a maker already; CORBA::BAD_PARAM for a null maker. The registry shares
// the maker with whoever is running it, so an unregistered maker lives until its last creation returns.
CORBA::Boolean register_policy_maker(CORBA::PolicyType type, std::shared_ptr<PolicyMaker> maker);
// FALSE when the type has no maker.
CORBA::Boolean unregister_policy_maker(CORBA::PolicyType type);
CORBA::Boolean has_policy_maker(CORBA::PolicyType type);

// What CORBA::ORB::create_policy answers: a new policy, owned by the caller, made by the type's maker.
// CORBA::PolicyError (BAD_POLICY_TYPE) for a type without one, the construction policy (11) among them.
CORBA::Policy_ptr create_policy(CORBA::PolicyType type, const CORBA::Any& value);

}  // namespace ZORV
