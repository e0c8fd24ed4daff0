#include "naming/context/current_object.h"

namespace naming {

void deactivate_current_object(CORBA::ORB_ptr orb) {
  CORBA::Object_var obj = orb->resolve_initial_references("POACurrent");
  PortableServer::Current_var current = PortableServer::Current::_narrow(obj.in());
  PortableServer::POA_var poa = current->get_POA();
  PortableServer::ObjectId_var oid = current->get_object_id();
  poa->deactivate_object(oid.in());
}

}  // namespace naming
