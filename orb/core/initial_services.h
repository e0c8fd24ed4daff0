// The services that the ORB makes on the first resolve_initial_references of their name: "RootPOA", "POACurrent",
// "DynAnyFactory", "PrincipalCurrent", "CodecFactory" and "PICurrent". Each is built by an area above the core (the
// POA, the dynamic anys, the interceptors) or in it (the principal current, whose maker is there from the start); the
// area, or the start-up that knows them all, registers a maker for its names, and the ORB knows only the names. Until
// a name has a maker, resolving it raises CORBA::ORB::InvalidName and list_initial_services leaves it out.
//
// These names are always made here: the default initial reference prefix is never tried for them, so that a server
// started with one still gets its own root POA and interceptor current.
//
// The registry is constant-initialised, so areas may register from their static initialisers in any order. Any
// thread may register and look up at any time.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>

#include <array>
#include <string_view>

namespace ZORV {

class InitialServices {
 public:
  // Makes the service of name for orb. Answers a new reference, which the ORB enters under name, or nil when the
  // maker has entered the service itself (set_initial_reference), as the root POA does for both its names. A maker
  // runs without any lock of the ORB held and may resolve other initial references. The ORB runs one call of a maker
  // at a time: other threads that ask for a name of a running maker wait until it returns, and the running maker's
  // own thread gets CORBA::ORB::InvalidName for them.
  using Maker = CORBA::Object_ptr (*)(CORBA::ORB_ptr orb, const char* name);

  // In the order list_initial_services shows them.
  static constexpr std::array<std::string_view, 6> names = {"RootPOA",          "POACurrent",   "DynAnyFactory",
                                                            "PrincipalCurrent", "CodecFactory", "PICurrent"};

  // Installs maker for name, replacing an earlier one; null removes it. A name outside the list is a broken
  // invariant.
  static void register_maker(std::string_view name, Maker maker);
  // The maker of name; null when name is not built in or has no maker yet.
  static Maker maker(std::string_view name);
  static bool is_builtin(std::string_view name);
};

}  // namespace ZORV
