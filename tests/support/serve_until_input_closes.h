// The main loop of the tests' server programs: the parent ends a server by closing its standard input.
#pragma once

#include <CORBA.h>
#include <unistd.h>

#include <iostream>
#include <thread>

// Runs orb until the standard input closes, then shuts it down; a servant may have shut it down already, even before
// it ran.
inline void serve_until_input_closes(CORBA::ORB_ptr orb) {
  std::thread stopper([orb] {
    char octet;
    while (::read(0, &octet, 1) > 0) {
    }
    try {
      orb->shutdown(FALSE);
    } catch (const CORBA::BAD_INV_ORDER&) {
    }
  });
  // Requests are served before run is entered (by connection threads, say), so a servant may shut the ORB down
  // first, and run then refuses a shut-down ORB.
  try {
    orb->run();
  } catch (const CORBA::BAD_INV_ORDER&) {
  }
  stopper.join();
}

// The whole life of a server program of the tests with one servant in the root POA: writes the object's reference on
// a line of the standard output, serves until the standard input closes, then takes the POA down.
inline void serve_until_input_closes(CORBA::ORB_ptr orb, PortableServer::Servant servant) {
  CORBA::Object_var root = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(root.in());
  PortableServer::ObjectId_var id = poa->activate_object(servant);
  CORBA::Object_var obj = poa->id_to_reference(id.in());
  PortableServer::POAManager_var(poa->the_POAManager())->activate();
  CORBA::String_var ior = orb->object_to_string(obj.in());
  std::cout << ior.in() << std::endl;
  serve_until_input_closes(orb);
  poa->destroy(TRUE, TRUE);
}

// The whole main of a server program of the tests with one servant of class Servant: ORB_init with the program's
// arguments, the servant served as above, the ORB destroyed; the status is 0.
template <class Servant>
int serve_one_until_input_closes(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  Servant servant;
  serve_until_input_closes(orb.in(), &servant);
  orb->destroy();
  return 0;
}
