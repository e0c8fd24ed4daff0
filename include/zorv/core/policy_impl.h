// The policy objects the ORB itself implements. Each is a local object, counted like any reference and destroyed
// with its last reference; copy() makes an independent one of the same kind, type and value.
//
// A policy is immutable once made, except for the list of a transport preference and the map of a construction
// policy; both guard what they hold, so any thread may read and change them at once.
#pragma once

#include <zorv/base/types.h>
#include <zorv/core/connection_policies.h>
#include <zorv/core/policy.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZORV {

// The base of the ORB's policies: the policy type, fixed when made.
class Policy_impl : public virtual CORBA::Policy {
 public:
  CORBA::PolicyType policy_type() override { return type_; }
  void destroy() override {}

 protected:
  explicit Policy_impl(CORBA::PolicyType type) : type_(type) {}

 private:
  const CORBA::PolicyType type_;
};

// A policy whose setting is one value of type V, read through P's value(). The object adapter makes its seven
// policies with it (POA_Policy).
template <class P, class V>
class ValuePolicy : public virtual P, public Policy_impl {
 public:
  ValuePolicy(CORBA::PolicyType type, V value) : Policy_impl(type), value_(value) {}

  V value() override { return value_; }
  CORBA::Policy_ptr copy() override { return new ValuePolicy(policy_type(), value_); }

 private:
  const V value_;
};

template <class P, class V>
using POA_Policy = ValuePolicy<P, V>;

class BidirectionalPolicy_impl
    : public ValuePolicy<BiDirPolicy::BidirectionalPolicy, BiDirPolicy::BidirectionalPolicyValue> {
 public:
  explicit BidirectionalPolicy_impl(BiDirPolicy::BidirectionalPolicyValue value = BiDirPolicy::NORMAL)
      : ValuePolicy(BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, value) {}

  CORBA::Policy_ptr copy() override { return new BidirectionalPolicy_impl(value()); }
};

// The order in which the profile tags of an IOR are tried. A list that is replaced is kept until the policy goes,
// so that preferences_nocopy can hand out the list in force without a copy or a lock; lists are replaced seldom (when
// a profile tag is registered with the ORB).
class TransportPrefPolicy_impl : public virtual ZORVPolicy::TransportPrefPolicy, public Policy_impl {
 public:
  explicit TransportPrefPolicy_impl(const ProfileTagSeq& prefs = ProfileTagSeq());

  void preferences(const ProfileTagSeq& prefs) override;
  ProfileTagSeq* preferences() override;
  const ProfileTagSeq& preferences_nocopy() override;
  CORBA::Policy_ptr copy() override;

 private:
  std::atomic<const ProfileTagSeq*> current_;
  ZORVMT::Mutex mutex_;  // guards lists_
  std::vector<std::unique_ptr<const ProfileTagSeq>> lists_;
};

// Records, by repository id, whether the objects of an interface get a domain manager of their own when a reference
// to one is put into a domain. An interface definition's repository id is read through the interface repository's
// client, which lies above this folder: until it is installed (set_interface_id_reader), make_domain_manager raises
// CORBA::INTF_REPOS.
class ConstructionPolicy_impl : public virtual CORBA::ConstructionPolicy, public Policy_impl {
 public:
  ConstructionPolicy_impl() : Policy_impl(CORBA::SecConstruction) {}

  // CORBA::BAD_PARAM for a nil interface; what the interface repository raises passes through, and then nothing is
  // recorded.
  void make_domain_manager(CORBA::InterfaceDef_ptr object_type, CORBA::Boolean constr_policy) override;
  // FALSE for a nil object.
  CORBA::Boolean constr_policy(CORBA::Object_ptr object) override;
  CORBA::Policy_ptr copy() override;

 private:
  ZORVMT::Mutex mutex_;                             // guards flags_
  std::map<std::string, bool, std::less<>> flags_;  // found by a reference's id without copying it
};

// The repository id of an interface definition (what its describe_interface answers). May raise.
using InterfaceIdReader = std::string (*)(CORBA::InterfaceDef_ptr object_type);
// Installed once by whoever knows the interface repository's client; any thread may read it.
void set_interface_id_reader(InterfaceIdReader reader);

}  // namespace ZORV
