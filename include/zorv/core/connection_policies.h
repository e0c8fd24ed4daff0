// The policies that say how the ORB reaches objects: the transport preference (the order in which the profile tags
// of an object's IOR are tried when connecting) and the OMG bidirectional policy. Both are local interfaces with
// TypeCodes, marshallers and any operators; the ORB's implementations are in <zorv/core/policy_impl.h>.
#pragma once

#include <zorv/base/types.h>
#include <zorv/core/policy.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/var.h>
#include <zorv/reference/local_interface.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

namespace ZORVPolicy {

constexpr CORBA::PolicyType TRANSPORT_PREF_POLICY_TYPE = 1000;

ZORV_DECLARE_INTERFACE(TransportPrefPolicy)
class TransportPrefPolicy : public virtual CORBA::Policy {
  ZORV_LOCAL_INTERFACE(TransportPrefPolicy, "IDL:omg.org/ZORVPolicy/TransportPrefPolicy:1.0", CORBA::Policy)

  // An IOR profile tag.
  using ProfileTag = CORBA::ULong;
  static CORBA::TypeCodeConst _tc_ProfileTag;
  using ProfileTagSeq = SequenceTmpl<ProfileTag, ZORV_TID_DEF>;
  using ProfileTagSeq_var = TSeqVar<ProfileTagSeq>;
  using ProfileTagSeq_out = TSeqOut<ProfileTagSeq>;
  static CORBA::TypeCodeConst _tc_ProfileTagSeq;

  // Replaces the list by a copy of prefs.
  virtual void preferences(const ProfileTagSeq& prefs) = 0;
  // A new copy of the list, owned by the caller.
  virtual ProfileTagSeq* preferences() = 0;
  // The list itself, without a copy: it stays valid and unchanged while the policy lives, even when the list is
  // replaced meanwhile (the replacement is seen by later calls).
  virtual const ProfileTagSeq& preferences_nocopy() = 0;
};

extern CORBA::TypeCodeConst _tc_TransportPrefPolicy;

}  // namespace ZORVPolicy

namespace BiDirPolicy {

using BidirectionalPolicyValue = CORBA::UShort;
extern CORBA::TypeCodeConst _tc_BidirectionalPolicyValue;
constexpr BidirectionalPolicyValue NORMAL = 0;
constexpr BidirectionalPolicyValue BOTH = 1;

constexpr CORBA::PolicyType BIDIRECTIONAL_POLICY_TYPE = 37;

ZORV_DECLARE_INTERFACE(BidirectionalPolicy)
class BidirectionalPolicy : public virtual CORBA::Policy {
  ZORV_LOCAL_INTERFACE(BidirectionalPolicy, "IDL:omg.org/BiDirPolicy/BidirectionalPolicy:1.0", CORBA::Policy)

  virtual BidirectionalPolicyValue value() = 0;
};

extern CORBA::TypeCodeConst _tc_BidirectionalPolicy;

}  // namespace BiDirPolicy

extern CORBA::StaticTypeInfo* _marshaller_ZORVPolicy_TransportPrefPolicy;
extern CORBA::StaticTypeInfo* _marshaller_BiDirPolicy_BidirectionalPolicy;

ZORV_LOCAL_INTERFACE_ANY(ZORVPolicy::TransportPrefPolicy)
ZORV_LOCAL_INTERFACE_ANY(BiDirPolicy::BidirectionalPolicy)
