// A daemon's publication in the naming service, and nothing else: registers the reference given as the second word
// (after the ORB's options) under the name given as the first, then says so on its standard output.
#include <iostream>

#include "daemon/register_with_naming.h"

int main(int argc, char* argv[]) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv, "zorv-local-orb");
  if (argc != 3) return 2;
  CORBA::Object_var object = orb->string_to_object(argv[2]);
  ZORV::register_with_naming(orb.in(), argv[1], object.in());
  std::cout << "registered" << std::endl;
  orb->destroy();
  return 0;
}
