// What the servants of the naming service share about the request they serve.
#pragma once

#include <CORBA.h>

namespace naming {

// The object that the calling thread's request is for, and the POA that dispatched it.
struct CurrentObject {
  PortableServer::POA_var poa;
  PortableServer::ObjectId_var oid;
};

// PortableServer::Current::NoContext outside a request.
CurrentObject current_object(CORBA::ORB_ptr orb);

}  // namespace naming
