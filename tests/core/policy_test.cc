#include <gtest/gtest.h>
#include <zorv/core/connection_policies.h>
#include <zorv/core/policy.h>
#include <zorv/core/policy_factory.h>
#include <zorv/core/policy_impl.h>
#include <zorv/types/any.h>
#include <zorv/types/any_seq.h>

#include "support/policies.h"

#include <memory>
#include <vector>

namespace {

using ProfileTagSeq_var = ZORVPolicy::TransportPrefPolicy::ProfileTagSeq_var;
using test_policies::listed;
using test_policies::ProfileTagSeq;
using test_policies::tags;

CORBA::Short policy_error_reason(CORBA::PolicyType type, const CORBA::Any& value) {
  try {
    CORBA::Policy_var made = ZORV::create_policy(type, value);
    ADD_FAILURE() << "type " << type << " made a policy";
  } catch (const CORBA::PolicyError& error) {
    return error.reason;
  }
  return -1;
}

TEST(CreatePolicy, MakesTheCoresPoliciesFromTheirValues) {
  CORBA::Any prefs;
  prefs <<= tags({20002, 0});
  CORBA::Policy_var transport = ZORV::create_policy(1000, prefs);
  EXPECT_EQ(transport->policy_type(), 1000u);
  ZORVPolicy::TransportPrefPolicy_var narrowed = ZORVPolicy::TransportPrefPolicy::_narrow(transport);
  ASSERT_TRUE(narrowed);
  EXPECT_EQ(listed(narrowed->preferences_nocopy()), (std::vector<CORBA::ULong>{20002, 0}));

  CORBA::Any empty;
  empty <<= ProfileTagSeq();
  ZORVPolicy::TransportPrefPolicy_var none =
      ZORVPolicy::TransportPrefPolicy::_narrow(CORBA::Policy_var(ZORV::create_policy(1000, empty)));
  EXPECT_EQ(none->preferences_nocopy().length(), 0u);

  CORBA::Any both;
  both <<= CORBA::UShort(BiDirPolicy::BOTH);
  BiDirPolicy::BidirectionalPolicy_var bidir =
      BiDirPolicy::BidirectionalPolicy::_narrow(CORBA::Policy_var(ZORV::create_policy(37, both)));
  ASSERT_TRUE(bidir);
  EXPECT_EQ(bidir->policy_type(), 37u);
  EXPECT_EQ(bidir->value(), BiDirPolicy::BOTH);
}

TEST(CreatePolicy, RefusesWrongValuesAndUnknownTypesWithBadPolicyType) {
  CORBA::Any text;
  text <<= "20002";
  CORBA::Any wide;
  wide <<= CORBA::ULong(1);
  CORBA::Any nothing;
  struct Case {
    CORBA::PolicyType type;
    const CORBA::Any& value;
  } const cases[] = {
      {1000, text},
      {1000, nothing},
      {37, wide},
      {37, text},
      // The construction policy is not made here, nor the adapter's policies before it registers them.
      {11, wide},
      {16, wide},
      {4711, wide},
  };
  for (const Case& c : cases) EXPECT_EQ(policy_error_reason(c.type, c.value), CORBA::BAD_POLICY_TYPE) << c.type;
}

class Recorded final : public ZORV::Policy_impl {
 public:
  explicit Recorded(CORBA::PolicyType type) : Policy_impl(type) {}
  CORBA::Policy_ptr copy() override { return new Recorded(policy_type()); }
};

class RecordingMaker final : public ZORV::PolicyMaker {
 public:
  CORBA::Policy_ptr create_policy(CORBA::PolicyType type, const CORBA::Any& value) override {
    CORBA::Long setting = 0;
    if (!(value >>= setting)) zorv_throw(CORBA::NO_PERMISSION(7, CORBA::COMPLETED_NO));
    ++made;
    return new Recorded(type);
  }
  int made = 0;
};

TEST(CreatePolicy, AsksTheMakerRegisteredForTheTypeAndLetsItsExceptionsThrough) {
  auto maker = std::make_shared<RecordingMaker>();
  EXPECT_FALSE(ZORV::has_policy_maker(5000));
  EXPECT_TRUE(ZORV::register_policy_maker(5000, maker));
  EXPECT_FALSE(ZORV::register_policy_maker(5000, std::make_shared<RecordingMaker>()));
  EXPECT_FALSE(ZORV::register_policy_maker(1000, std::make_shared<RecordingMaker>()));
  EXPECT_TRUE(ZORV::has_policy_maker(5000));

  CORBA::Any value;
  value <<= CORBA::Long(3);
  CORBA::Policy_var made = ZORV::create_policy(5000, value);
  EXPECT_EQ(made->policy_type(), 5000u);
  EXPECT_EQ(maker->made, 1);

  CORBA::Any wrong;
  wrong <<= "three";
  try {
    CORBA::Policy_var refused = ZORV::create_policy(5000, wrong);
    ADD_FAILURE();
  } catch (const CORBA::NO_PERMISSION& raised) {
    EXPECT_EQ(raised.minor(), 7u);
  }

  EXPECT_TRUE(ZORV::unregister_policy_maker(5000));
  EXPECT_FALSE(ZORV::unregister_policy_maker(5000));
  EXPECT_EQ(policy_error_reason(5000, value), CORBA::BAD_POLICY_TYPE);
  EXPECT_EQ(maker->made, 1);
}

TEST(Policies, CopiesAreIndependentObjectsOfTheSameKindTypeAndValue) {
  ZORV::TransportPrefPolicy_impl original(tags({0, 9001}));
  ZORVPolicy::TransportPrefPolicy_var copy =
      ZORVPolicy::TransportPrefPolicy::_narrow(CORBA::Policy_var(original.copy()));
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.in(), static_cast<ZORVPolicy::TransportPrefPolicy*>(&original));
  EXPECT_EQ(copy->_refcnt(), 1);
  copy->preferences(tags({20004}));
  EXPECT_EQ(listed(original.preferences_nocopy()), (std::vector<CORBA::ULong>{0, 9001}));

  ZORV::BidirectionalPolicy_impl bidir(BiDirPolicy::BOTH);
  BiDirPolicy::BidirectionalPolicy_var bidir_copy =
      BiDirPolicy::BidirectionalPolicy::_narrow(CORBA::Policy_var(bidir.copy()));
  ASSERT_TRUE(bidir_copy);
  EXPECT_EQ(bidir_copy->value(), BiDirPolicy::BOTH);
  EXPECT_EQ(bidir_copy->policy_type(), 37u);
  EXPECT_EQ(ZORV::BidirectionalPolicy_impl().value(), BiDirPolicy::NORMAL);

  // destroy() does not end a policy: its last reference does.
  CORBA::Policy_var held = original.copy();
  held->destroy();
  EXPECT_EQ(held->policy_type(), 1000u);
}

// A policy interface of the object adapter's kind, to build with POA_Policy.
enum class Flavour : CORBA::ULong { Plain, Spicy };
ZORV_DECLARE_INTERFACE(FlavourPolicy)
class FlavourPolicy : public virtual CORBA::Policy {
  ZORV_LOCAL_INTERFACE(FlavourPolicy, "IDL:test/FlavourPolicy:1.0", CORBA::Policy)
  virtual Flavour value() = 0;
};

TEST(Policies, ThePolicyTemplateHoldsItsTypeAndValue) {
  CORBA::Policy_var made = new ZORV::POA_Policy<FlavourPolicy, Flavour>(16, Flavour::Spicy);
  FlavourPolicy_var flavour = FlavourPolicy::_narrow(made);
  ASSERT_TRUE(flavour);
  EXPECT_EQ(flavour->value(), Flavour::Spicy);
  FlavourPolicy_var copy = FlavourPolicy::_narrow(CORBA::Policy_var(flavour->copy()));
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.in(), flavour.in());
  EXPECT_EQ(copy->policy_type(), 16u);
  EXPECT_EQ(copy->value(), Flavour::Spicy);
}

TEST(TransportPreference, HandsOutCopiesAndAListThatStaysValidWhenReplaced) {
  ZORV::TransportPrefPolicy_impl policy(tags({0, 20002}));
  const ProfileTagSeq& before = policy.preferences_nocopy();

  ProfileTagSeq_var copy = policy.preferences();
  (*copy)[0] = 77;
  EXPECT_EQ(listed(policy.preferences_nocopy()), (std::vector<CORBA::ULong>{0, 20002}));

  ProfileTagSeq replacement = tags({20005});
  policy.preferences(replacement);
  replacement[0] = 1;
  EXPECT_EQ(listed(policy.preferences_nocopy()), (std::vector<CORBA::ULong>{20005}));
  // A reader that walks the earlier list meanwhile still sees it whole.
  EXPECT_EQ(listed(before), (std::vector<CORBA::ULong>{0, 20002}));
  EXPECT_TRUE(ZORV::TransportPrefPolicy_impl().preferences_nocopy().length() == 0);
}

}  // namespace
