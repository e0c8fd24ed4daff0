// TEMPORARY: refuses every copy until the repository copier is in the tree; delete with ir_copier.h's stand-in.
#include "translate/ir_copier.h"

#include <cstdlib>
#include <iostream>

CORBA::Container_ptr IRCopier(DB&, IDLParam&, CORBA::Repository_ptr, CORBA::Container_ptr) {
  std::cerr << "error in IR copy: the repository copier is not built yet" << std::endl;
  std::exit(1);
}
