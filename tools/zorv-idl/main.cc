// The IDL compiler. Its ORB serves nothing: it only calls out, to an interface repository given by the ORB's
// options. Those options may stand anywhere on the command line; the compiler's own follow, then the file. It
// speaks GIOP 1.2 unless -ORBGIOPVersion says otherwise, since constants may hold wide strings, which GIOP 1.0
// cannot carry.
#include <CORBA.h>
#include <zorv/core/orb.h>

#include "compile.h"
#include "daemon/unusable_reference.h"
#include "syntax/idl_param.h"

#include <iostream>
#include <vector>

int main(int argc, char* argv[]) {
  std::vector<char*> arguments(argv, argv + argc);
  char no_server[] = "-ORBNoIIOPServer", giop[] = "-ORBGIOPVersion", giop_version[] = "1.2";
  arguments.insert(arguments.begin() + 1, {no_server, giop, giop_version});
  arguments.push_back(nullptr);
  int count = argc + 3;
  CORBA::ORB_var orb = ZORV::start_orb(count, arguments.data(), "");
  try {
    IDLParam param(count, arguments.data());
    const int status = compile(orb.in(), param);
    orb->destroy();
    return status;
  } catch (const CORBA::Exception& e) {
    std::cerr << "error: ";
    e._print(std::cerr);
    std::cerr << std::endl;
    return 1;
  }
}
