// What the servants of the naming service share about the request they serve.
#pragma once

#include <CORBA.h>

namespace naming {

// Deactivates the object that the calling thread's request is for, in the POA that dispatched it.
void deactivate_current_object(CORBA::ORB_ptr orb);

}  // namespace naming
