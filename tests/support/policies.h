// What the tests of policies and domains share: transport preference lists written as lists of numbers, and
// references of a given type to an object elsewhere.
#pragma once

#include <gtest/gtest.h>
#include <zorv/core/connection_policies.h>
#include <zorv/core/policy_impl.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>

#include <initializer_list>
#include <vector>

namespace test_policies {

using ProfileTagSeq = ZORVPolicy::TransportPrefPolicy::ProfileTagSeq;

inline ProfileTagSeq tags(std::initializer_list<CORBA::ULong> values) {
  ProfileTagSeq seq;
  seq.length(static_cast<CORBA::ULong>(values.size()));
  CORBA::ULong i = 0;
  for (CORBA::ULong v : values) seq[i++] = v;
  return seq;
}

inline std::vector<CORBA::ULong> listed(const ProfileTagSeq& seq) {
  std::vector<CORBA::ULong> out;
  for (CORBA::ULong i = 0; i < seq.length(); ++i) out.push_back(seq[i]);
  return out;
}

// A new transport preference policy of these tags.
inline CORBA::Policy_ptr preference(std::initializer_list<CORBA::ULong> values) {
  return new ZORV::TransportPrefPolicy_impl(tags(values));
}

// The tags of a transport preference policy; none, with a failure, for another policy.
inline std::vector<CORBA::ULong> preferences_of(CORBA::Policy_ptr policy) {
  ZORVPolicy::TransportPrefPolicy_var prefs = ZORVPolicy::TransportPrefPolicy::_narrow(policy);
  EXPECT_TRUE(prefs) << "not a transport preference";
  return prefs ? listed(prefs->preferences_nocopy()) : std::vector<CORBA::ULong>();
}

inline CORBA::IOR* iiop_ior(const char* repoid) {
  const char key[] = "k";
  return new CORBA::IOR(repoid, {new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key), 1,
                                                       ZORV::InetAddress("127.0.0.1", 1))});
}

// A reference of type repoid to an object of another process.
inline CORBA::Object_ptr remote(const char* repoid) { return new CORBA::Object(iiop_ior(repoid)); }

}  // namespace test_policies
