// The server side of the POA's mediator test, as a child process: it takes the ORB's and the POA's options from its
// arguments (-POAImplName and -POARemoteIOR among them), activates the object "x" in a persistent POA "P", writes
// "object <reference>" and then "end" on its standard output, and ends, destroying its ORB, when its standard input
// closes.
#include <CORBA.h>
#include <unistd.h>
#include <zorv/core/orb.h>

#include <iostream>

#include "echo_servant.h"
#include "support/serve_until_input_closes.h"

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  {
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
    PortableServer::POAManager_var manager = root->the_POAManager();
    CORBA::PolicyList policies(2);
    policies.length(2);
    policies[0] = root->create_lifespan_policy(PortableServer::PERSISTENT);
    policies[1] = root->create_id_assignment_policy(PortableServer::USER_ID);
    PortableServer::POA_var poa = root->create_POA("P", manager.in(), policies);
    for (CORBA::ULong i = 0; i < policies.length(); i++) policies[i]->destroy();
    PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId("x");
    // The POA owns the servant from here on.
    auto* echo = new Echo("x");
    poa->activate_object_with_id(id.in(), echo);
    echo->_remove_ref();
    CORBA::Object_var reference = poa->id_to_reference(id.in());
    manager->activate();
    CORBA::String_var text = orb->object_to_string(reference.in());
    std::cout << "object " << text.in() << "\nend" << std::endl;
    serve_until_input_closes(orb.in());
    orb->destroy();
  }
  return 0;
}
