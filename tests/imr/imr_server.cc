// The server the repository's cross-process test starts: it takes the ORB's options from its arguments, keeps an
// implementation repository in its root POA, writes "repository <reference>" and then "end" on its standard output,
// and ends when its standard input closes.
#include <CORBA.h>
#include <unistd.h>
#include <zorv/core/orb.h>
#include <zorv/imr/impl_repository.h>

#include <iostream>

#include "support/serve_until_input_closes.h"

int main(int argc, char** argv) {
  // Outlives the ORB, whose root POA holds it until it is destroyed.
  ZORV::ImplRepository_impl repository;
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  {
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
    PortableServer::POAManager_var manager = root->the_POAManager();
    manager->activate();
    CORBA::ImplRepository_var reference = repository._this();
    CORBA::String_var text = orb->object_to_string(reference.in());
    std::cout << "repository " << text.in() << "\nend" << std::endl;
    serve_until_input_closes(orb.in());
  }
  orb->destroy();
  return 0;
}
