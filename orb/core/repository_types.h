// What the ORB needs of the interface and implementation repositories' types to ask an object for its interface
// definition ("_interface") and its implementation ("_implementation"): how the reference the object answers becomes
// a CORBA::InterfaceDef or a CORBA::ImplementationDef. Those types are built above the core; ORB start-up installs
// the narrowing of each. Until then ORB::get_iface and ORB::get_impl raise CORBA::NO_IMPLEMENT without asking the
// object.
//
// Constant-initialised: any thread may install and read at any time.
#pragma once

#include <zorv/core/orb.h>

namespace ZORV {

class RepositoryTypes {
 public:
  // A new reference to obj as the type, or nil when obj is not one.
  using InterfaceNarrow = CORBA::InterfaceDef_ptr (*)(CORBA::Object_ptr obj);
  using ImplementationNarrow = CORBA::ImplementationDef_ptr (*)(CORBA::Object_ptr obj);

  // null uninstalls.
  static void install(InterfaceNarrow narrow);
  static void install(ImplementationNarrow narrow);
  // Null while none is installed.
  static InterfaceNarrow interface_narrow();
  static ImplementationNarrow implementation_narrow();
};

}  // namespace ZORV
