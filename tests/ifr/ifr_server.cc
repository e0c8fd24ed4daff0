// The server the repository's cross-process tests start: a persistent interface repository on the address its
// arguments give, whose reference it writes as "repository <reference>" and then "end" on its standard output. It
// ends when its standard input closes.
#include <CORBA.h>
#include <unistd.h>
#include <zorv/ifr/interface_repository.h>

#include <iostream>

#include "support/serve_until_input_closes.h"

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  {
    CORBA::Repository_var repository = ZORV::create_interface_repository(orb.in(), TRUE);
    CORBA::String_var text = orb->object_to_string(repository.in());
    std::cout << "repository " << text.in() << std::endl << "end" << std::endl;
    serve_until_input_closes(orb.in());
  }
  orb->destroy();
  return 0;
}
