// The skeletons: one per plain interface of this file.
#include "backend/cpp/code_gen_cpp_skel.h"
#include "translate/db.h"

CodeGenCPPSkel::CodeGenCPPSkel(DB& db, IDLParam& params, CORBA::Container_ptr container)
    : CodeGen(container), CodeGenCPPUtil(db, params, container) {}

void CodeGenCPPSkel::emit_skel() {
  set_name_prefix(CORBA::Container::_nil());
  for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) {
    const IRObj& entry = *idl_objs[i];
    if (entry.forward || entry.object->def_kind() != CORBA::dk_Interface) continue;
    if (check_for_included_defn(entry.object.in(), true) || is_implicit(entry.object.in())) continue;
    ObjVar<CORBA::InterfaceDef> interface = CORBA::InterfaceDef::_narrow(entry.object.in());
    CORBA::String_var name = interface->absolute_name();
    if (!db.is_in_forward_dcl(name.in())) emit_skel_Interface(interface.in());
  }
}
