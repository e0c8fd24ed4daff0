/*
 * Checks where an object reference finds its policies: first among its own overrides, then with
 * each of its domain managers in order. Overrides are put on a new reference and leave the old one
 * alone, while _setup_domains gives a new reference the managers of its parent or those of the
 * default domain. A construction policy decides whether a manager is shared or copied for the new
 * object. The last test reads policies in several threads while another changes them.
 */
#include <gtest/gtest.h>
#include <zorv/core/domain_manager.h>
#include <zorv/core/policy_impl.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/policies.h"
#include "support/test_adapter.h"

namespace {

using test_policies::iiop_ior;
using test_policies::preference;
using test_policies::ProfileTagSeq;
using test_policies::tags;

// A reference given its domains the way the ORB and the object adapter give them while they build one.
class Built : public CORBA::Object {
 public:
  // The setter is not public in Object, so the using declaration below opens it. Tests keep a
  // Built pointer for that call beside the holder that owns the object.
  explicit Built(const char* repoid = "IDL:Thing:1.0") : Object(iiop_ior(repoid)) {}
  using Object::_set_domain_managers;
};

CORBA::Policy_ptr bidirectional(BiDirPolicy::BidirectionalPolicyValue value) {
  return new ZORV::BidirectionalPolicy_impl(value);
}

// The policy must be a transport preference with at least one tag, as neither is checked. The
// holder keeps it alive while the list inside it is read without a copy.
CORBA::ULong first_tag(CORBA::Policy_ptr policy) {
  ZORVPolicy::TransportPrefPolicy_var prefs = ZORVPolicy::TransportPrefPolicy::_narrow(policy);
  return prefs->preferences_nocopy()[0];
}

// The list takes over the references without duplicating them, so it is meant for policies made on
// the spot. One that a holder also owns would be released twice.
CORBA::PolicyList list_of(std::initializer_list<CORBA::Policy_ptr> policies) {
  CORBA::PolicyList list;
  list.length(static_cast<CORBA::ULong>(policies.size()));
  CORBA::ULong i = 0;
  for (CORBA::Policy_ptr p : policies) list[i++] = p;
  return list;
}

// The managers are duplicated here, since the callers hold them in variables that release them
// later.
CORBA::DomainManagersList managers_of(std::initializer_list<CORBA::DomainManager_ptr> managers) {
  CORBA::DomainManagersList list;
  list.length(static_cast<CORBA::ULong>(managers.size()));
  CORBA::ULong i = 0;
  for (CORBA::DomainManager_ptr m : managers) list[i++] = CORBA::DomainManager::_duplicate(m);
  return list;
}

// An exception of another type passes through the handler and fails the test as well.
void expect_bad_param(const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << "no exception";
  } catch (const CORBA::BAD_PARAM& error) {
    EXPECT_EQ(error.minor(), 0u);
    EXPECT_EQ(error.completed(), CORBA::COMPLETED_NO);
  }
}

TEST(PolicyOverrides, AreSetOrAddedOnANewReferenceAndLeaveTheOriginalAlone) {
  CORBA::Object_var original = new Built;
  CORBA::Object_var set =
      original->_set_policy_overrides(list_of({preference({0}), bidirectional(1)}), CORBA::SET_OVERRIDE);
  EXPECT_NE(set.in(), original.in());
  EXPECT_EQ(set->_refcnt(), 1);
  // Overrides belong to the reference and not to the object it denotes, so the two stay
  // equivalent.
  EXPECT_TRUE(set->_is_equivalent(original));
  expect_bad_param([&] { CORBA::Policy_var none = original->_get_policy(1000); });

  struct Case {
    CORBA::SetOverrideType kind;
    std::initializer_list<CORBA::ULong> first, second;
    CORBA::ULong tag_found;
    bool bidirectional_kept;
  } const cases[] = {
      // Setting takes the list as given: the first policy of a type is the one found.
      {CORBA::SET_OVERRIDE, {20002}, {20004}, 20002, false},
      // Adding replaces the override of the same type; the later of two given policies of one type wins.
      {CORBA::ADD_OVERRIDE, {20002}, {20004}, 20004, true},
  };
  // The start is {0} for type 1000 and a policy of type 37. Setting drops both and finds 20002,
  // the first given. Adding puts 20002 in place of 0 and then 20004 in place of 20002, and leaves
  // type 37 alone.
  for (const Case& c : cases) {
    CORBA::Object_var changed =
        set->_set_policy_overrides(list_of({preference(c.first), preference(c.second)}), c.kind);
    CORBA::Policy_var found = changed->_get_policy(1000);
    EXPECT_EQ(first_tag(found), c.tag_found);
    if (c.bidirectional_kept) {
      CORBA::Policy_var kept = changed->_get_policy(37);
      EXPECT_EQ(kept->policy_type(), 37u);
    } else {
      expect_bad_param([&] { CORBA::Policy_var gone = changed->_get_policy(37); });
    }
    // The reference that was started from still has its first tag 0, so the change did not reach a
    // list shared by both.
    CORBA::Policy_var untouched = set->_get_policy(1000);
    EXPECT_EQ(first_tag(untouched), 0u);
  }

  // A copy of a reference keeps its overrides.
  CORBA::Object_var copied = new CORBA::Object(*set);
  CORBA::Policy_var kept = copied->_get_policy(37);
  EXPECT_EQ(kept->policy_type(), 37u);
}

TEST(PolicyOverrides, RefuseNilPoliciesAndUnknownKinds) {
  CORBA::Object_var ref = new Built;
  CORBA::PolicyList with_nil = list_of({preference({0})});
  // Growing the list adds a nil element behind a valid one, so the check has to cover the whole
  // list and not only its first entry.
  with_nil.length(2);
  for (CORBA::SetOverrideType kind : {CORBA::SET_OVERRIDE, CORBA::ADD_OVERRIDE}) {
    expect_bad_param([&] { CORBA::Object_var changed = ref->_set_policy_overrides(with_nil, kind); });
  }
  expect_bad_param([&] {
    // The kind is checked even if there is nothing to set.
    CORBA::Object_var changed = ref->_set_policy_overrides(CORBA::PolicyList(), static_cast<CORBA::SetOverrideType>(2));
  });
}

TEST(ObjectPolicies, AreTheOverridesFirstThenEachDomainManagersInOrder) {
  CORBA::DomainManager_var plain = new ZORV::DomainManager_impl;
  CORBA::DomainManager_var with_prefs = new ZORV::DomainManager_impl;
  CORBA::Policy_var managed = preference({20003});
  with_prefs->set_domain_policy(managed);

  Built* built = new Built;
  CORBA::Object_var ref = built;
  // Only the second manager has the policy: it is still found.
  built->_set_domain_managers(managers_of({plain, with_prefs}));
  CORBA::Policy_var found = ref->_get_policy(1000);
  // The manager gives out the policy it was handed and not a copy, so a later change to the policy
  // shows in all references of the domain.
  EXPECT_EQ(found.in(), managed.in());
  expect_bad_param([&] { CORBA::Policy_var none = ref->_get_policy(4711); });

  // The manager still offers 20003 for this type. The override 9001 is found because overrides are
  // asked first.
  CORBA::Object_var overridden = ref->_set_policy_overrides(list_of({preference({9001})}), CORBA::ADD_OVERRIDE);
  CORBA::Policy_var own = overridden->_get_policy(1000);
  EXPECT_EQ(first_tag(own), 9001u);

  // The managers pass on to the reference with overrides, and their order is kept, as it decides
  // which policy is found.
  CORBA::DomainManagersList_var listed = overridden->_get_domain_managers();
  ASSERT_EQ(listed->length(), 2u);
  EXPECT_EQ(listed[0].in(), plain.in());
  EXPECT_EQ(listed[1].in(), with_prefs.in());
  CORBA::DomainManagersList_var none = CORBA::Object_var(new Built)->_get_domain_managers();
  EXPECT_EQ(none->length(), 0u);
}

int thing_def;

std::string every_interface_is_a_thing(CORBA::InterfaceDef_ptr) { return "IDL:Thing:1.0"; }

TEST(ObjectDomains, ANewReferenceSharesItsParentsManagersUnlessItsTypeGetsItsOwn) {
  ZORV::set_interface_id_reader(every_interface_is_a_thing);
  CORBA::DomainManager_var shared = new ZORV::DomainManager_impl;
  CORBA::DomainManager_var per_object = new ZORV::DomainManager_impl;
  CORBA::Policy_var prefs = preference({20002});
  per_object->set_domain_policy(prefs);
  CORBA::Policy_var construction = per_object->get_domain_policy(CORBA::SecConstruction);
  CORBA::ConstructionPolicy_var rule = CORBA::ConstructionPolicy::_narrow(construction);
  // TRUE asks for a manager of its own for each new object of the interface, whose id comes from
  // the reader set above. The reader therefore has to be in place before this call.
  rule->make_domain_manager(reinterpret_cast<CORBA::InterfaceDef_ptr>(&thing_def), TRUE);

  Built* parent = new Built;
  CORBA::Object_var parent_ref = parent;
  parent->_set_domain_managers(managers_of({shared, per_object}));

  struct Case {
    const char* repoid;
    bool own_second;
  } const cases[] = {{"IDL:Thing:1.0", true}, {"IDL:Other:1.0", false}};
  // Both children have the same parent and differ only in their repository id. Thing matches the
  // rule of per_object and gets a copy of it in the same position; Other matches nothing and
  // shares both managers.
  for (const Case& c : cases) {
    CORBA::Object_var child = new Built(c.repoid);
    child->_setup_domains(parent_ref);
    CORBA::DomainManagersList_var managers = child->_get_domain_managers();
    ASSERT_EQ(managers->length(), 2u);
    EXPECT_EQ(managers[0].in(), shared.in()) << c.repoid;
    EXPECT_EQ(managers[1].in() != per_object.in(), c.own_second) << c.repoid;
    // A manager of its own holds copies of the policies.
    CORBA::Policy_var found = child->_get_policy(1000);
    // A copied manager gives another policy object with the same tag 20002, so a change made for
    // one object does not reach its siblings.
    EXPECT_EQ(found.in() != prefs.in(), c.own_second) << c.repoid;
    EXPECT_EQ(first_tag(found), 20002u);
  }
}

TEST(ObjectDomains, AReferenceWithoutACreatorJoinsTheDefaultDomain) {
  // Before the process has an ORB, there is no domain to join.
  CORBA::Object_var early = new Built;
  // This half has to run before the first call of test_orb() in the process, since from then on
  // there is a default domain.
  early->_setup_domains(nullptr);
  EXPECT_EQ(CORBA::DomainManagersList_var(early->_get_domain_managers())->length(), 0u);

  CORBA::DomainManager_var manager;
  test_orb()->get_default_domain_manager(manager.out());
  CORBA::Object_var ref = new Built;
  ref->_setup_domains(nullptr);
  CORBA::DomainManagersList_var managers = ref->_get_domain_managers();
  ASSERT_EQ(managers->length(), 1u);
  EXPECT_EQ(managers[0].in(), manager.in());
  CORBA::Policy_var prefs = ref->_get_policy(1000);
  EXPECT_EQ(test_policies::preferences_of(prefs),
            (std::vector<CORBA::ULong>{0, 20002, 20004, 20002, 20003, 20005, 9001}));
}

// An application's own domain manager, without a construction policy.
class ForeignManager : public virtual CORBA::DomainManager {
 public:
  CORBA::Policy_ptr get_domain_policy(CORBA::PolicyType) override { zorv_throw(CORBA::INV_POLICY()); }
  void set_domain_policy(CORBA::Policy_ptr) override {}
  CORBA::DomainManager_ptr copy() override { return new ForeignManager; }
};

TEST(ObjectDomains, AManagerWithoutAConstructionPolicyIsShared) {
  CORBA::DomainManager_var foreign = new ForeignManager;
  Built* parent = new Built;
  CORBA::Object_var parent_ref = parent;
  parent->_set_domain_managers(managers_of({foreign}));
  CORBA::Object_var child = new Built;
  // The exception has to be taken as "no rule" and must not leave _setup_domains, or no child
  // could be made in such a domain.
  child->_setup_domains(parent_ref);
  CORBA::DomainManagersList_var managers = child->_get_domain_managers();
  ASSERT_EQ(managers->length(), 1u);
  EXPECT_EQ(managers[0].in(), foreign.in());
}

TEST(ObjectDomains, LocalObjectsBelongToNoDomain) {
  class Local : public CORBA::LocalObject {};
  CORBA::Object_var local = new Local;
  // The results are wrapped in holders, so a call that returned after all would not leak.
  EXPECT_THROW(CORBA::DomainManagersList_var(local->_get_domain_managers()), CORBA::NO_IMPLEMENT);
  EXPECT_THROW(CORBA::Policy_var(local->_get_policy(1000)), CORBA::NO_IMPLEMENT);
  EXPECT_THROW(CORBA::Object_var(local->_set_policy_overrides(CORBA::PolicyList(), CORBA::SET_OVERRIDE)),
               CORBA::NO_IMPLEMENT);
}

// Readers find a reference's policy and walk its preferences while another thread changes the domain's policies.
TEST(ObjectDomains, PoliciesAreReadWhileTheDomainChanges) {
  CORBA::DomainManager_var manager = ZORV::make_default_domain_manager();
  Built* built = new Built;
  CORBA::Object_var ref = built;
  built->_set_domain_managers(managers_of({manager}));

  // The writer alternates between two kinds of change, and its last round, 1999, is an odd one
  // that installs a new policy {1999, 1}.
  constexpr int rounds = 2000;
  constexpr int reader_count = 3;
  std::atomic<bool> stop{false};
  std::atomic<int> reading{0};
  std::atomic<int> torn{0};
  std::vector<std::thread> readers;
  for (int r = 0; r < reader_count; ++r) {
    readers.emplace_back([&] {
      bool first = true;
      while (!stop.load()) {
        CORBA::Policy_var found = ref->_get_policy(1000);
        // The holder has to stay alive as long as the list is used, since the writer may replace
        // this policy in the manager at any moment.
        ZORVPolicy::TransportPrefPolicy_var prefs = ZORVPolicy::TransportPrefPolicy::_narrow(found);
        // Every list the writer installs has two tags, the second 1 or 2; the default one has seven.
        const ProfileTagSeq& list = prefs->preferences_nocopy();
        if (list.length() != 7 && (list.length() != 2 || list[1] == 0 || list[1] > 2)) ++torn;
        // Each reader counts itself once, after a complete first pass. The writer waits for all
        // three, so its changes do meet running readers.
        if (first) ++reading;
        first = false;
      }
    });
  }
  while (reading.load() < reader_count) std::this_thread::yield();
  for (int i = 0; i < rounds; ++i) {
    // Odd rounds swap the policy in the manager, so readers may still hold the old one. Even
    // rounds change the tags inside the policy that readers may be walking, so the list they were
    // given must stay intact.
    if (i % 2) {
      CORBA::Policy_var replacement = preference({static_cast<CORBA::ULong>(i), 1});
      manager->set_domain_policy(replacement);
    } else {
      CORBA::Policy_var held = manager->get_domain_policy(1000);
      ZORVPolicy::TransportPrefPolicy_var prefs = ZORVPolicy::TransportPrefPolicy::_narrow(held);
      prefs->preferences(tags({static_cast<CORBA::ULong>(i), 2}));
    }
  }
  // The flag comes before the joins, as the readers loop until they see it. The joins come before
  // the vector is destroyed, since destroying a thread that was not joined ends the program.
  stop = true;
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(torn.load(), 0);
  // Once the threads are done, the reference sees the last change, so nothing found earlier is
  // cached in it.
  CORBA::Policy_var last = ref->_get_policy(1000);
  EXPECT_EQ(first_tag(last), static_cast<CORBA::ULong>(rounds - 1));
}

}  // namespace
