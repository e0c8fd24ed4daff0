// What the rest of the ORB asks of an interface repository through its client side: the interface definition an
// object names, a servant's own definition, and the argument list of an operation.
#include <zorv/core/orb.h>
#include <zorv/ifr/interface_repository.h>
#include <zorv/mapping/exception.h>
#include <zorv/poa/servant.h>
#include <zorv/throw.h>
#include <zorv/types/dii.h>
#include <zorv/types/value_standard.h>

#include "core/orb_impl.h"
#include "core/repository_types.h"

namespace {

// Connects the ORB core to an interface repository and builds argument lists from operation
// definitions. install_interface_repository_client() registers the functions above it, which find
// the repository through the process ORB on each lookup and give nil when there is none.
// create_operation_list() stands apart and needs only the operation it is given.
CORBA::InterfaceDef_ptr narrow_interface(CORBA::Object_ptr obj) { return CORBA::InterfaceDef::_narrow(obj); }

// The process ORB's "InterfaceRepository"; nil when the ORB names none.
CORBA::Repository_ptr process_repository() {
  CORBA::ORB_var orb = ZORV::ProcessOrb::get();
  if (CORBA::is_nil(orb)) return CORBA::Repository::_nil();
  return ZORV::named_interface_repository(orb.in());
}

CORBA::InterfaceDef_ptr lookup_interface_id(const char* repoid) {
  CORBA::Repository_var repository = process_repository();
  if (CORBA::is_nil(repository)) return CORBA::InterfaceDef::_nil();
  CORBA::Contained_var found = repository->lookup_id(repoid);
  // Narrowing nil gives nil, so an unknown id and the id of something other than an interface look
  // the same to the caller.
  return CORBA::InterfaceDef::_narrow(found.in());
}

CORBA::ValueDef_ptr lookup_value_id(const char* repoid) {
  CORBA::Repository_var repository = process_repository();
  if (CORBA::is_nil(repository)) return CORBA::ValueDef::_nil();
  CORBA::Contained_var found = repository->lookup_id(repoid);
  return CORBA::ValueDef::_narrow(found.in());
}

CORBA::Boolean interface_is_a(CORBA::InterfaceDef_ptr def, const char* repoid) { return def->is_a(repoid); }

void release_interface(CORBA::InterfaceDef_ptr def) { CORBA::release(def); }

// Registered by address, so it has to be a namespace-scope object that lives as long as the hooks
// are in use.
constexpr ZORV::InterfaceRepositoryHooks hooks{lookup_interface_id, interface_is_a, release_interface};

}  // namespace

CORBA::Repository_ptr ZORV::named_interface_repository(CORBA::ORB_ptr orb) {
  CORBA::Object_var obj;
  try {
    obj = orb->resolve_initial_references("InterfaceRepository");
  } catch (const CORBA::ORB::InvalidName&) {
    // Only an unregistered name counts as having no repository; any other exception reaches the
    // caller.
    return CORBA::Repository::_nil();
  }
  return CORBA::Repository::_narrow(obj.in());
}

void ZORV::install_interface_repository_client() {
  ZORV::RepositoryTypes::install(narrow_interface);
  ZORV::install_interface_repository_hooks(&hooks);
  ZORV::install_value_def_lookup(lookup_value_id);
}

void CORBA::ORB::create_operation_list(OperationDef_ptr op, NVList_out list) {
  if (CORBA::is_nil(op)) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  ParDescriptionSeq_var params = op->params();
  // Owns the list while it is filled, so an unexpected mode releases it; the out parameter is set
  // only once all parameters are in.
  NVList_var made;
  create_list(0, made.out());
  for (ULong i = 0; i < params->length(); i++) {
    Flags flags = 0;
    switch (params[i].mode) {
      case PARAM_IN:
        flags = ARG_IN;
        break;
      case PARAM_OUT:
        flags = ARG_OUT;
        break;
      case PARAM_INOUT:
        flags = ARG_INOUT;
        break;
      default:
        zorv_throw(BAD_PARAM(0, COMPLETED_NO));  // a mode no peer may send
    }
    // Entries follow the parameter order and get a direction and a type, but no name. Parameters
    // of modes in and out give two entries, flagged ARG_IN and ARG_OUT.
    made->add(flags)->value()->set_type(params[i].type.in());
  }
  list = made._retn();
}
