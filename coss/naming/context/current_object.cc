/*
 * Reads the request's POA and object id through the ORB's POACurrent, looked up anew on each call.
 */
#include "naming/context/current_object.h"

namespace naming {

CurrentObject current_object(CORBA::ORB_ptr orb) {
  CORBA::Object_var obj = orb->resolve_initial_references("POACurrent");
  PortableServer::Current_var current = PortableServer::Current::_narrow(obj.in());
  return {current->get_POA(), current->get_object_id()};
}

}  // namespace naming
