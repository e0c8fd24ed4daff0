#include "daemon/register_with_naming.h"

#include <coss/CosNaming.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "daemon/unusable_reference.h"

namespace ZORV {

namespace {

[[noreturn]] void give_up(const char* message) {
  std::cerr << message << std::endl;
  std::exit(1);
}

bool has_name_service(CORBA::ORB_ptr orb) {
  CORBA::ORB::ObjectIdList_var services = orb->list_initial_services();
  for (CORBA::ULong i = 0; i < services->length(); ++i) {
    if (std::strcmp(services[i].in(), "NameService") == 0) return true;
  }
  return false;
}

// Creates each missing leading context of name, then binds its last component.
void bind_stringified(CORBA::Object_ptr service, const char* name, CORBA::Object_ptr object) {
  CosNaming::NamingContextExt_var root = CosNaming::NamingContextExt::_narrow(service);
  if (CORBA::is_nil(root.in())) give_up("Found no CosNaming::NamingContextExt, use a simple regname.");

  CosNaming::Name_var whole;
  try {
    whole = root->to_name(name);
  } catch (const CosNaming::NamingContext::InvalidName&) {
    give_up("Wrong format for regname!");
  }
  // Nothing checks that an existing leading name is a context: binding through an object fails at the next step.
  CosNaming::Name leading;
  for (CORBA::ULong k = 1; k < whole->length(); ++k) {
    leading.length(k);
    leading[k - 1] = whole[k - 1];
    try {
      CORBA::Object_var ignored = root->resolve(leading);
    } catch (const CosNaming::NamingContext::NotFound&) {
      CosNaming::NamingContext_var ignored = root->bind_new_context(leading);
    }
  }
  root->rebind(whole.in(), object);
}

void bind_word(CORBA::Object_ptr service, const char* name, CORBA::Object_ptr object) {
  CosNaming::NamingContext_var root = CosNaming::NamingContext::_narrow(service);
  if (CORBA::is_nil(root.in())) give_up("Cannot register with name service !");
  CosNaming::Name word;
  word.length(1);
  word[0].id = CORBA::string_dup(name);
  word[0].kind = CORBA::string_dup("");
  try {
    root->rebind(word, object);
  } catch (const CORBA::UserException&) {
    give_up("Cannot register with name service !");
  }
}

}  // namespace

void register_with_naming(CORBA::ORB_ptr orb, const char* name, CORBA::Object_ptr object) {
  if (!has_name_service(orb)) return;
  CORBA::Object_var service;
  try {
    service = orb->resolve_initial_references("NameService");
    if (CORBA::is_nil(service.in())) give_up("Cannot register with name service !");
    if (std::strpbrk(name, "./") != nullptr) {
      bind_stringified(service.in(), name, object);
    } else {
      bind_word(service.in(), name, object);
    }
  } catch (const CORBA::SystemException& e) {
    // A naming service that cannot be reached, or that fails.
    exit_unusable("NameService", service.in(), e);
  }
}

}  // namespace ZORV
