/*
 * Checks which policies a domain manager holds from the start, how setting one replaces another of
 * its type and how far a copy is independent, then the flags a construction policy records for
 * interfaces. Pointer comparison tells whether two lookups gave the same object, and
 * preferences_of compares contents. The last test depends on its order of steps, because
 * installing an interface id reader ends the state in which INTF_REPOS is expected.
 */
#include <gtest/gtest.h>
#include <zorv/core/domain_manager.h>
#include <zorv/core/policy_impl.h>

#include <string>
#include <vector>

#include "support/policies.h"

namespace {

using test_policies::preference;
using test_policies::preferences_of;
using test_policies::ProfileTagSeq;
using test_policies::remote;

TEST(DomainManager, StartsWithAConstructionPolicyAlone) {
  CORBA::DomainManager_var manager = new ZORV::DomainManager_impl;
  CORBA::Policy_var construction = manager->get_domain_policy(CORBA::SecConstruction);
  EXPECT_EQ(construction->policy_type(), CORBA::SecConstruction);
  EXPECT_TRUE(CORBA::ConstructionPolicy_var(CORBA::ConstructionPolicy::_narrow(construction)));
  try {
    // 1000 is the type under which the other tests find the policies made by preference(). None
    // was set here, so the lookup has to throw instead of returning nil.
    CORBA::Policy_var none = manager->get_domain_policy(1000);
    ADD_FAILURE();
  } catch (const CORBA::INV_POLICY& error) {
    EXPECT_EQ(error.minor(), 0u);
    EXPECT_EQ(error.completed(), CORBA::COMPLETED_NO);
  }
  // The manager's own reference sees its domain policies.
  CORBA::Policy_var through_object = manager->_get_policy(CORBA::SecConstruction);
  EXPECT_EQ(through_object.in(), construction.in());
  EXPECT_THROW(manager->set_domain_policy(nullptr), CORBA::BAD_PARAM);
}

TEST(DomainManager, SettingAPolicyOfAHeldTypeReplacesIt) {
  CORBA::DomainManager_var manager = new ZORV::DomainManager_impl;
  CORBA::Policy_var first = preference({0});
  CORBA::Policy_var second = preference({20002});
  manager->set_domain_policy(first);
  manager->set_domain_policy(second);
  CORBA::Policy_var held = manager->get_domain_policy(1000);
  EXPECT_EQ(held.in(), second.in());
  // The replaced policy's reference was given back: only ours is left.
  EXPECT_EQ(first->_refcnt(), 1);
  // Replacement goes by policy type: the construction policy, of another type, survives both
  // calls.
  EXPECT_TRUE(CORBA::Policy_var(manager->get_domain_policy(CORBA::SecConstruction)));
}

TEST(DomainManager, ACopyHoldsCopiesOfThePoliciesInOrder) {
  CORBA::DomainManager_var manager = new ZORV::DomainManager_impl;
  CORBA::Policy_var prefs = preference({0, 20002});
  manager->set_domain_policy(prefs);
  CORBA::DomainManager_var copy = manager->copy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->_refcnt(), 1);

  CORBA::Policy_var copied_prefs = copy->get_domain_policy(1000);
  EXPECT_NE(copied_prefs.in(), prefs.in());
  EXPECT_EQ(preferences_of(copied_prefs), (std::vector<CORBA::ULong>{0, 20002}));
  CORBA::Policy_var construction = manager->get_domain_policy(CORBA::SecConstruction);
  CORBA::Policy_var copied_construction = copy->get_domain_policy(CORBA::SecConstruction);
  EXPECT_NE(copied_construction.in(), construction.in());

  // Narrowing gives a reference of its own, which the temporary _var releases at the end of the
  // statement. Emptying the copied list must leave the original at {0, 20002}, which shows that
  // the two share no storage.
  ZORVPolicy::TransportPrefPolicy_var(ZORVPolicy::TransportPrefPolicy::_narrow(copied_prefs))
      ->preferences(ProfileTagSeq());
  EXPECT_EQ(preferences_of(prefs), (std::vector<CORBA::ULong>{0, 20002}));
}

TEST(DomainManager, TheDefaultOneHoldsTheDefaultTransportPreference) {
  CORBA::DomainManager_var manager = ZORV::make_default_domain_manager();
  CORBA::Policy_var prefs = manager->get_domain_policy(1000);
  // The vectors are compared element by element, so both the order and the repeated 20002 count: a
  // sorted or deduplicated list would fail.
  EXPECT_EQ(preferences_of(prefs), (std::vector<CORBA::ULong>{0, 20002, 20004, 20002, 20003, 20005, 9001}));
  CORBA::Policy_var construction = manager->get_domain_policy(11);
  EXPECT_TRUE(CORBA::ConstructionPolicy_var(CORBA::ConstructionPolicy::_narrow(construction)));
}

// The pointer serves as an identity alone: test_interface_ids compares it and does not dereference
// it. No InterfaceDef lives at that address, so calling a method through it would be undefined
// behaviour.
CORBA::InterfaceDef_ptr interface_def(int& tag) { return reinterpret_cast<CORBA::InterfaceDef_ptr>(&tag); }

int thing_def;
int failing_def;

std::string test_interface_ids(CORBA::InterfaceDef_ptr def) {
  if (def == interface_def(failing_def)) zorv_throw(CORBA::COMM_FAILURE(0, CORBA::COMPLETED_MAYBE));
  return "IDL:Thing:1.0";
}

TEST(ConstructionPolicy, RecordsFlagsByTheInterfacesRepositoryId) {
  ZORV::ConstructionPolicy_impl policy;
  CORBA::Object_var thing = remote("IDL:Thing:1.0");
  CORBA::Object_var other = remote("IDL:Other:1.0");
  EXPECT_FALSE(policy.constr_policy(thing));
  EXPECT_FALSE(policy.constr_policy(nullptr));

  // Without the interface repository's client nothing can be recorded.
  EXPECT_THROW(policy.make_domain_manager(interface_def(thing_def), TRUE), CORBA::INTF_REPOS);
  ZORV::set_interface_id_reader(test_interface_ids);
  EXPECT_THROW(policy.make_domain_manager(nullptr, TRUE), CORBA::BAD_PARAM);
  // The reader's exception comes out of make_domain_manager unchanged, and the check after it
  // shows that the failed attempt recorded no flag.
  EXPECT_THROW(policy.make_domain_manager(interface_def(failing_def), TRUE), CORBA::COMM_FAILURE);
  EXPECT_FALSE(policy.constr_policy(thing));

  policy.make_domain_manager(interface_def(thing_def), TRUE);
  EXPECT_TRUE(policy.constr_policy(thing));
  EXPECT_FALSE(policy.constr_policy(other));

  // Taken while the flag is TRUE. Clearing it in the original afterwards must not reach the copy,
  // so the copy has to own its flags.
  CORBA::ConstructionPolicy_var copy = CORBA::ConstructionPolicy::_narrow(CORBA::Policy_var(policy.copy()));
  policy.make_domain_manager(interface_def(thing_def), FALSE);
  EXPECT_FALSE(policy.constr_policy(thing));
  EXPECT_TRUE(copy->constr_policy(thing));
}

}  // namespace
