// A program whose IDL includes the naming service's, built against the installed services library.
#include <directory.h>

#include <iostream>

int main() {
  Directory::Entry entry;
  entry.name.length(1);
  entry.name[0].id = CORBA::string_dup("bank");
  entry.name[0].kind = CORBA::string_dup("account");
  CosNaming::NamingContext_var context = CosNaming::NamingContext::_narrow(CORBA::Object::_nil());
  std::cout << entry.name[0].id.in() << "." << entry.name[0].kind.in() << (CORBA::is_nil(context.in()) ? " nil" : "")
            << "\n";
  return 0;
}
