// Calls the Registrar whose reference is its first argument: its own operation, and one it inherits from the naming
// context, which the naming skeleton compiled into the server answers.
#include <CORBA.h>

#include <iostream>

#include "registrar.h"

int main(int argc, char* argv[]) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <reference of the registrar>\n";
    return 1;
  }
  CORBA::Object_var object = orb->string_to_object(argv[1]);
  Registry::Registrar_var registrar = Registry::Registrar::_narrow(object.in());
  CORBA::String_var answer = registrar->enrol("ada");
  std::cout << answer.in();
  CosNaming::Name name;
  name.length(1);
  name[0].id = CORBA::string_dup("nobody");
  name[0].kind = CORBA::string_dup("");
  try {
    object = registrar->resolve(name);
  } catch (const CosNaming::NamingContext::NotFound& e) {
    std::cout << ", " << e.rest_of_name[0].id.in() << " not found";
  }
  std::cout << std::endl;
  orb->destroy();
  return 0;
}
