// The test process's ORB as a client only: it listens nowhere.
#pragma once

#include <CORBA.h>

inline CORBA::ORB_ptr client_orb() {
  int argc = 2;
  char name[] = "client_tests", no_server[] = "-ORBNoIIOPServer";
  char* argv[] = {name, no_server, nullptr};
  return CORBA::ORB_init(argc, argv);
}
