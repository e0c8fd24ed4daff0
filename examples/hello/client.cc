// Calls the Greeter whose reference is its first argument.
#include <CORBA.h>

#include <iostream>

#include "greeter.h"

int main(int argc, char* argv[]) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  // Counted after ORB_init, which removes the ORB's own options from argc and argv, so only the
  // reference should be left.
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <reference of the greeter>\n";
    return 1;
  }
  CORBA::Object_var object = orb->string_to_object(argv[1]);
  Greeter_var greeter = Greeter::_narrow(object.in());
  // The caller owns the returned string; the String_var frees it.
  CORBA::String_var answer = greeter->greet("world");
  std::cout << answer.in() << std::endl;
  orb->destroy();
  return 0;
}
