#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/connection_policies.h>
#include <zorv/core/policy.h>
#include <zorv/core/policy_impl.h>
#include <zorv/types/any.h>
#include <zorv/types/typecode.h>

#include <memory>
#include <string>

#include "support/policies.h"

namespace {

std::string hex(const CORBA::Buffer& buffer) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (CORBA::ULong i = 0; i < buffer.wpos(); ++i) {
    out += digits[buffer.buffer()[i] >> 4];
    out += digits[buffer.buffer()[i] & 15];
  }
  return out;
}

using test_policies::remote;

TEST(PolicyInterfaces, NarrowOnlyToWhatTheLocalObjectImplements) {
  CORBA::Policy_var transport = new ZORV::TransportPrefPolicy_impl;
  CORBA::Object_var named_remotely = remote("IDL:omg.org/CORBA/Policy:1.0");
  CORBA::Object_ptr nil = nullptr;
  struct Case {
    CORBA::Object_ptr object;
    bool policy, transport_pref, construction, bidirectional, domain_manager;
  } const cases[] = {
      {transport, true, true, false, false, false},
      // A reference that names the interface but lives elsewhere is no local policy, and no request is sent.
      {named_remotely, false, false, false, false, false},
      {nil, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    CORBA::Policy_var policy = CORBA::Policy::_narrow(c.object);
    ZORVPolicy::TransportPrefPolicy_var pref = ZORVPolicy::TransportPrefPolicy::_narrow(c.object);
    CORBA::ConstructionPolicy_var construction = CORBA::ConstructionPolicy::_narrow(c.object);
    BiDirPolicy::BidirectionalPolicy_var bidir = BiDirPolicy::BidirectionalPolicy::_narrow(c.object);
    CORBA::DomainManager_var manager = CORBA::DomainManager::_narrow(c.object);
    EXPECT_EQ(!!policy, c.policy);
    EXPECT_EQ(!!pref, c.transport_pref);
    EXPECT_EQ(!!construction, c.construction);
    EXPECT_EQ(!!bidir, c.bidirectional);
    EXPECT_EQ(!!manager, c.domain_manager);
  }

  // The same object, with one more reference.
  CORBA::Policy_var again = CORBA::Policy::_narrow(static_cast<CORBA::Object_ptr>(transport.in()));
  EXPECT_EQ(again.in(), transport.in());
  EXPECT_EQ(transport->_refcnt(), 2);
  EXPECT_EQ(ZORVPolicy::TransportPrefPolicy::_duplicate(nullptr), nullptr);
  EXPECT_EQ(ZORVPolicy::TransportPrefPolicy::_nil(), nullptr);
}

TEST(PolicyTypes, TypeCodesDescribeTheTypesAndTheirAliases) {
  using TP = ZORVPolicy::TransportPrefPolicy;
  EXPECT_EQ(TP::_tc_ProfileTag->kind(), CORBA::tk_alias);
  EXPECT_STREQ(TP::_tc_ProfileTag->id(), "IDL:omg.org/ZORVPolicy/TransportPrefPolicy/ProfileTag:1.0");
  EXPECT_EQ(CORBA::TypeCode_var(TP::_tc_ProfileTag->content_type())->kind(), CORBA::tk_ulong);

  EXPECT_STREQ(TP::_tc_ProfileTagSeq->name(), "ProfileTagSeq");
  CORBA::TypeCode_var seq = TP::_tc_ProfileTagSeq->content_type();
  EXPECT_EQ(seq->kind(), CORBA::tk_sequence);
  EXPECT_EQ(seq->length(), 0u);
  // The element is the ProfileTag alias, not a bare unsigned long.
  CORBA::TypeCode_var element = seq->content_type();
  EXPECT_EQ(element->kind(), CORBA::tk_alias);
  EXPECT_STREQ(element->name(), "ProfileTag");

  EXPECT_EQ(ZORVPolicy::_tc_TransportPrefPolicy->kind(), CORBA::tk_objref);
  EXPECT_STREQ(ZORVPolicy::_tc_TransportPrefPolicy->id(), ZORVPolicy::TransportPrefPolicy::repository_id);
  EXPECT_STREQ(ZORVPolicy::_tc_TransportPrefPolicy->name(), "TransportPrefPolicy");
  EXPECT_STREQ(BiDirPolicy::_tc_BidirectionalPolicyValue->id(), "IDL:omg.org/BiDirPolicy/BidirectionalPolicyValue:1.0");
  EXPECT_EQ(CORBA::TypeCode_var(BiDirPolicy::_tc_BidirectionalPolicyValue->content_type())->kind(), CORBA::tk_ushort);
  EXPECT_EQ(BiDirPolicy::_tc_BidirectionalPolicy->kind(), CORBA::tk_objref);
  EXPECT_STREQ(BiDirPolicy::_tc_BidirectionalPolicy->name(), "BidirectionalPolicy");
  EXPECT_EQ(_marshaller_ZORVPolicy_TransportPrefPolicy->typecode(), ZORVPolicy::_tc_TransportPrefPolicy);
}

TEST(PolicyTypes, OnlyANilReferenceTravels) {
  ZORVPolicy::TransportPrefPolicy_ptr nil = nullptr;
  ZORV::CDREncoder enc;
  _marshaller_ZORVPolicy_TransportPrefPolicy->marshal(enc, &nil);
  EXPECT_FALSE(enc.failed());
  // The empty IOR: an empty type id and no profiles.
  EXPECT_EQ(hex(*enc.buffer()), "010000000000000000000000");

  // Decoding replaces what the slot held.
  ZORVPolicy::TransportPrefPolicy_var local = new ZORV::TransportPrefPolicy_impl;
  ZORVPolicy::TransportPrefPolicy_ptr read = ZORVPolicy::TransportPrefPolicy::_duplicate(local);
  ZORV::CDRDecoder dec(enc.buffer(), FALSE);
  EXPECT_TRUE(_marshaller_ZORVPolicy_TransportPrefPolicy->demarshal(dec, &read));
  EXPECT_EQ(read, nullptr);
  EXPECT_EQ(local->_refcnt(), 1);

  ZORVPolicy::TransportPrefPolicy_ptr held = local.in();
  ZORV::CDREncoder refused;
  _marshaller_ZORVPolicy_TransportPrefPolicy->marshal(refused, &held);
  EXPECT_TRUE(refused.failed());

  // A peer's reference to an object elsewhere does not convert.
  ZORV::CDREncoder peer;
  CORBA::Object_var elsewhere = remote(ZORVPolicy::TransportPrefPolicy::repository_id);
  CORBA::Object_ptr plain = elsewhere.in();
  CORBA::_stc_Object->marshal(peer, &plain);
  ZORV::CDRDecoder from_peer(peer.buffer(), FALSE);
  BiDirPolicy::BidirectionalPolicy_ptr untouched = nullptr;
  EXPECT_FALSE(_marshaller_BiDirPolicy_BidirectionalPolicy->demarshal(from_peer, &untouched));
  EXPECT_EQ(untouched, nullptr);
}

TEST(PolicyTypes, AnysHoldNilReferencesOfTheInterfaceType) {
  CORBA::Any any;
  any <<= ZORVPolicy::TransportPrefPolicy::_nil();
  CORBA::TypeCode_var type = any.type();
  EXPECT_STREQ(type->id(), ZORVPolicy::TransportPrefPolicy::repository_id);
  ZORVPolicy::TransportPrefPolicy_ptr out = reinterpret_cast<ZORVPolicy::TransportPrefPolicy_ptr>(&any);
  EXPECT_TRUE(any >>= out);
  EXPECT_EQ(out, nullptr);
  BiDirPolicy::BidirectionalPolicy_ptr other = nullptr;
  EXPECT_FALSE(any >>= other);

  // A local policy has no IOR: the any refuses it and holds no value, and the consuming form still takes it over.
  ZORVPolicy::TransportPrefPolicy_ptr local = new ZORV::TransportPrefPolicy_impl;
  ZORVPolicy::TransportPrefPolicy_var watch = ZORVPolicy::TransportPrefPolicy::_duplicate(local);
  any <<= &local;
  EXPECT_EQ(local, nullptr);
  EXPECT_EQ(watch->_refcnt(), 1);
  EXPECT_FALSE(any >>= out);
}

TEST(PolicyError, CarriesItsReasonAndStaysInTheProcess) {
  EXPECT_EQ(CORBA::PolicyError().reason, 0);
  const CORBA::PolicyError error(CORBA::BAD_POLICY_TYPE);
  std::unique_ptr<CORBA::Exception> clone(error._clone());
  ASSERT_TRUE(CORBA::PolicyError::_downcast(clone.get()));
  EXPECT_EQ(CORBA::PolicyError::_downcast(clone.get())->reason, 2);
  EXPECT_STREQ(clone->_repoid(), "IDL:omg.org/CORBA/PolicyError:1.0");

  CORBA::BAD_PARAM bad_param;
  EXPECT_EQ(CORBA::PolicyError::_downcast(&bad_param), nullptr);
  try {
    zorv_throw(*clone);
  } catch (const CORBA::PolicyError& caught) {
    EXPECT_EQ(caught.reason, 2);
  }

  ZORV::CDREncoder enc;
  CORBA::Any any;
  for (auto encode : {+[](const CORBA::Exception&e, ZORV::CDREncoder&to, CORBA::Any&) { e._encode(to); },
                      +[](const CORBA::Exception&e, ZORV::CDREncoder&, CORBA::Any&to) { e._encode_any(to); }}) {
    try {
      encode(error, enc, any);
      ADD_FAILURE();
    } catch (const CORBA::MARSHAL& refused) {
      EXPECT_EQ(refused.minor(), 0u);
      EXPECT_EQ(refused.completed(), CORBA::COMPLETED_MAYBE);
    }
  }
  EXPECT_EQ(enc.buffer()->length(), 0u);
}

}  // namespace
