// The interface repository that the compiler's tests feed: a server of its own, listening where the ORB's options
// say. It prints its repository's reference and then "end" on its standard output, and ends when its standard
// input closes.
#include <CORBA.h>
#include <unistd.h>
#include <zorv/ifr/interface_repository.h>

#include <iostream>

#include "support/serve_until_input_closes.h"

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  {
    CORBA::Repository_var repository = ZORV::create_interface_repository(orb.in(), FALSE);
    CORBA::String_var reference = orb->object_to_string(repository.in());
    std::cout << reference.in() << "\nend" << std::endl;
    serve_until_input_closes(orb.in());
  }
  orb->destroy();
  return 0;
}
