// How a reference read from a peer or a file becomes an object reference: made as the process ORB makes every
// reference that it is handed (CORBA::ORB::ior_to_object), in the ORB's default policy domain and, for an object of
// this process, as its servant's side, so that calls on it stay in the process. The ORB lies above the references:
// this is declared here and defined with the ORB. Any thread may call it.
#pragma once

#include <zorv/mapping/fwd.h>

namespace ZORV {

// A new reference on ior, which the call takes over; nil when no profile of ior is reachable. While the process has
// no ORB (a decoder used on its own) a plain reference, for no ORB is made to read a value.
CORBA::Object_ptr reference_from_ior(CORBA::IOR* ior);

}  // namespace ZORV
