// The initial references that the ORB's options name: the implementation and interface repositories, the naming and
// trading services, each -ORBInitRef, and the default initial reference prefix.
#pragma once

#include "startup/orb_options.h"

#include <zorv/mapping/fwd.h>

namespace ZORV {

// Sets them on orb in that order. A service reached through its address that does not answer, or an -ORBInitRef
// whose reference converts to nil, is logged as a warning and left unset, except that the two repositories are always
// set, to nil if need be. CORBA::INITIALIZE for an -ORBInitRef without "="; what string_to_object raises leaves the
// call, after an error line that names the option and its reference.
void set_service_references(CORBA::ORB_ptr orb, const OrbSettings& settings);

}  // namespace ZORV
