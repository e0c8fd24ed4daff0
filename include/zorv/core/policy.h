// The policies of the CORBA module. A policy is a small object that carries one setting, named by its policy type;
// a domain manager holds the policies of the objects of its domain; the construction policy of a domain says for
// which object types a new reference gets a domain manager of its own. All of them are local interfaces; the ORB's
// own implementations are in <zorv/core/policy_impl.h> and <zorv/core/domain_manager.h>.
//
// CORBA::ORB::create_policy makes a policy from a type and a value, and raises CORBA::PolicyError when it cannot.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/var.h>
#include <zorv/reference/local_interface.h>
#include <zorv/reference/object.h>
#include <zorv/types/orb_exceptions.h>

namespace CORBA {

class InterfaceDef;
using InterfaceDef_ptr = InterfaceDef*;

// The policy type of the construction policy.
constexpr PolicyType SecConstruction = 11;

using PolicyList_var = TSeqVar<PolicyList>;
using PolicyList_out = TSeqOut<PolicyList>;
using PolicyTypeSeq = SequenceTmpl<PolicyType, ZORV_TID_DEF>;
using PolicyTypeSeq_var = TSeqVar<PolicyTypeSeq>;
using PolicyTypeSeq_out = TSeqOut<PolicyTypeSeq>;
using DomainManagersList_var = TSeqVar<DomainManagersList>;
using DomainManagersList_out = TSeqOut<DomainManagersList>;

// Why a policy could not be made.
using PolicyErrorCode = Short;
constexpr PolicyErrorCode BAD_POLICY = 0;
constexpr PolicyErrorCode UNSUPPORTED_POLICY = 1;
constexpr PolicyErrorCode BAD_POLICY_TYPE = 2;
constexpr PolicyErrorCode BAD_POLICY_VALUE = 3;
constexpr PolicyErrorCode UNSUPPORTED_POLICY_VALUE = 4;

// Raised within the process only: it has no wire form and no TypeCode.
class PolicyError : public ::ZORV::LocalUserException<PolicyError> {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/CORBA/PolicyError:1.0";

  PolicyError() = default;
  explicit PolicyError(PolicyErrorCode _reason) : reason(_reason) {}

  PolicyErrorCode reason = BAD_POLICY;
};
using PolicyError_catch = PolicyError;

ZORV_DECLARE_INTERFACE(Policy)
class Policy : public virtual Object {
  ZORV_LOCAL_INTERFACE(Policy, "IDL:omg.org/CORBA/Policy:1.0", Object)

  virtual PolicyType policy_type() = 0;
  // A new policy of the same kind, type and value, independent of this one and owned by the caller.
  virtual Policy_ptr copy() = 0;
  // The policy goes with its last reference; this does nothing.
  virtual void destroy() = 0;
};

ZORV_DECLARE_INTERFACE(DomainManager)
class DomainManager : public virtual Object {
  ZORV_LOCAL_INTERFACE(DomainManager, "IDL:omg.org/CORBA/DomainManager:1.0", Object)

  // A new reference to the domain's policy of this type. CORBA::INV_POLICY (0, not completed) when it has none.
  virtual Policy_ptr get_domain_policy(PolicyType type) = 0;
  // Holds policy in place of the domain's policy of the same type, or beside the others when it has none.
  virtual void set_domain_policy(Policy_ptr policy) = 0;
  // A new manager holding copies of this one's policies, in the same domains as this one.
  virtual DomainManager_ptr copy() = 0;
};

ZORV_DECLARE_INTERFACE(ConstructionPolicy)
class ConstructionPolicy : public virtual Policy {
  ZORV_LOCAL_INTERFACE(ConstructionPolicy, "IDL:omg.org/CORBA/ConstructionPolicy:1.0", Policy)

  // Records whether new references of the interface's objects get a domain manager of their own.
  virtual void make_domain_manager(InterfaceDef_ptr object_type, Boolean constr_policy) = 0;
  // What was recorded for the type of object; FALSE when nothing was.
  virtual Boolean constr_policy(Object_ptr object) = 0;
};

}  // namespace CORBA
