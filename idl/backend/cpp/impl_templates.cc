// The implementation templates: one class per plain or local interface of this file.
#include "backend/cpp/code_gen_cpp_impl.h"
#include "translate/db.h"

CodeGenCPPImpl::CodeGenCPPImpl(DB& db, IDLParam& params, CORBA::Container_ptr container)
    : CodeGen(container), CodeGenCPPUtil(db, params, container) {}

namespace {

// The interfaces that get a template, in list order.
template <class F>
void for_each_template(IRObjSeq& entries, F&& f) {
  for (CORBA::ULong i = 0; i < entries.length(); ++i) {
    const IRObj& entry = *entries[i];
    const CORBA::DefinitionKind kind = entry.object->def_kind();
    if (entry.forward || (kind != CORBA::dk_Interface && kind != CORBA::dk_LocalInterface)) continue;
    f(entry);
  }
}

}  // namespace

void CodeGenCPPImpl::emit_impl_h() {
  set_name_prefix(CORBA::Container::_nil());
  for_each_template(idl_objs, [&](const IRObj& entry) {
    if (check_for_included_defn(entry.object.in(), false) || is_implicit(entry.object.in())) return;
    emit_impl_h_Interface(ObjVar<CORBA::InterfaceDef>(CORBA::InterfaceDef::_narrow(entry.object.in())).in());
  });
}

void CodeGenCPPImpl::emit_impl_cpp() {
  set_name_prefix(CORBA::Container::_nil());
  for_each_template(idl_objs, [&](const IRObj& entry) {
    if (check_for_included_defn(entry.object.in(), false) || is_implicit(entry.object.in())) return;
    emit_impl_cpp_Interface(ObjVar<CORBA::InterfaceDef>(CORBA::InterfaceDef::_narrow(entry.object.in())).in());
  });
}
