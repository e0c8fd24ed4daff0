// The source file's main text: one walk over the definitions in dependency order, names qualified from file scope.
#include <zorv/base/assert.h>

#include <vector>

#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

CodeGenCPPStub::CodeGenCPPStub(DB& db, IDLParam& params, CORBA::Container_ptr container)
    : CodeGen(container), CodeGenCPPUtil(db, params, container) {}

void CodeGenCPPStub::emit_stub() {
  set_name_prefix(CORBA::Container::_nil());
  for (const IRObj* entry : entries_in("")) {
    if (!entry->forward) emit_contained(entry->object.in());
  }
}

void CodeGenCPPStub::emit_container(CORBA::Container_ptr c) {
  ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(c);
  ZORV_ASSERT(!CORBA::is_nil(contained.in()));
  CORBA::String_var name = contained->absolute_name();
  for (const IRObj* entry : entries_in(name.in())) {
    if (!entry->forward) emit_contained(entry->object.in());
  }
}

void CodeGenCPPStub::emit_contained(CORBA::IRObject_ptr d) {
  if (check_for_included_defn(d, true)) return;
  if (ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(d); !CORBA::is_nil(contained.in())) {
    CORBA::String_var name = contained->absolute_name();
    if (db.is_implicit(name.in()) || db.is_in_forward_dcl(name.in())) return;
  }
  switch (const CORBA::DefinitionKind kind = d->def_kind()) {
    ZORV_CPP_WRITER_CASES(d)
    default:
      // A native type has no code of its own.
      if (kind != CORBA::dk_Native && !is_part_of_definition(kind)) ZORV_UNREACHABLE();
  }
}

void CodeGenCPPStub::emit_var_def(CORBA::Container_ptr c, const std::string& name, const std::string& head,
                                  const std::string& tail) {
  // Modules become namespace blocks; interfaces, values, structs, unions and exceptions qualify the name.
  std::vector<std::string> modules;
  std::string qualified = ID(name);
  ObjVar<CORBA::Container> at = CORBA::Container::_duplicate(c);
  while (!CORBA::is_nil(at.in()) && at->def_kind() != CORBA::dk_Repository) {
    ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(at.in());
    ZORV_ASSERT(!CORBA::is_nil(contained.in()));
    CORBA::String_var simple = contained->name();
    if (at->def_kind() == CORBA::dk_Module) {
      modules.insert(modules.begin(), ID(simple.in()));
    } else {
      qualified = ID(simple.in()) + "::" + qualified;
    }
    at = contained->defined_in();
  }
  for (const std::string& module : modules) o << "namespace " << module << " {" << std::endl;
  o << head << qualified << tail << std::endl;
  for (std::size_t i = 0; i < modules.size(); ++i) o << "}" << std::endl;
}

void CodeGenCPPStub::emit_type_code_def(CORBA::Contained_ptr d, CORBA::TypeCode_ptr tc) {
  if (!params.typecode) return;
  CORBA::String_var name = d->name();
  CORBA::String_var absolute = d->absolute_name();
  ObjVar<CORBA::Container> scope = d->defined_in();
  // Constant initialisation: the constant is usable by every other unit's static objects.
  emit_var_def(scope.in(), "_tc_" + ID(name.in()), "CORBA::TypeCodeConst ",
               "(\n" + type_code_literal(tc, absolute.in()) + ");");
  o << std::endl;
}
