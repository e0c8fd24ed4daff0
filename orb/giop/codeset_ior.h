// What the code set IOR interceptor does when a POA is made: with -ORBCodeSetsInIIOPProfile, it puts the code sets
// component into the IIOP profile (tag 0) and the secure IIOP profile (tag 20002) of the POA's IOR template, so that
// every reference the POA makes carries it there too.
//
// The interceptor itself, and the ORB initializer that registers it, are portable interceptors: they call
// establish_codeset_components with an IORComponentTarget over the IORInfo they are given. Runs in the thread that
// makes the POA.
#pragma once

#include <zorv/base/types.h>
#include <zorv/generated/ioptypes.h>

namespace ZORV {

// Where establish_codeset_components adds its component: the IOR template of the POA being made.
class IORComponentTarget {
 public:
  virtual ~IORComponentTarget() = default;
  // Adds the component to the profiles of that tag; FALSE when the template has none.
  virtual bool add_component_to_profile(const IOP::TaggedComponent& component, CORBA::ULong profile_tag) = 0;
};

// The code sets component with the native code sets and no conversion code sets: its encapsulation in the host byte
// order, the byte-order octet first, as IOR information takes it.
IOP::TaggedComponent codeset_tagged_component();

// Adds the component to the IIOP and secure IIOP profiles, logging at level ORB each one that is missing; does
// nothing unless -ORBCodeSetsInIIOPProfile was given and negotiation is on.
void establish_codeset_components(IORComponentTarget& target);

}  // namespace ZORV
