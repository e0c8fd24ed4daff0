// Serves one Greeter and prints its reference, then serves until it is stopped.
#include <CORBA.h>

#include <iostream>
#include <string>

#include "greeter.h"

class Greeter_impl : public virtual POA_Greeter {
 public:
  // The caller of greet() frees the result, so it has to be a CORBA string and not the temporary's
  // buffer.
  char* greet(const char* name) override { return CORBA::string_dup(("Hello, " + std::string(name)).c_str()); }
};

int main(int argc, char* argv[]) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(object.in());
  // Must outlive orb->destroy(), as the POA calls it in place.
  Greeter_impl greeter;
  PortableServer::ObjectId_var id = poa->activate_object(&greeter);
  object = poa->id_to_reference(id.in());
  CORBA::String_var reference = orb->object_to_string(object.in());

  PortableServer::POAManager_var manager = poa->the_POAManager();
  // Activated before the reference is printed, so a client that reads it finds the object already
  // being served.
  manager->activate();
  std::cout << reference.in() << std::endl;
  orb->run();
  orb->destroy();
  return 0;
}
