// The header body: five walks over the definitions in dependency order.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

namespace {

// Drives the writing of the header body. Interfaces are forward declared first, so that later
// definitions can refer to them in any order; then come the includes, the definitions themselves,
// the POA classes and the OBV classes. emit_idl_obj sends each entry to the writer for its kind,
// and emitLocalDecls uses it again for what is nested inside an interface or exception. The set
// fwd_declared is shared by all of these paths, so a name is forward declared once.
bool is_interface_kind(CORBA::DefinitionKind kind) {
  return kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface || kind == CORBA::dk_LocalInterface;
}

}  // namespace

CodeGenCPPCommon::CodeGenCPPCommon(DB& db, IDLParam& params, CORBA::Container_ptr container)
    : CodeGen(container), CodeGenCPPUtil(db, params, container) {}

// The inclusion check runs first, even for implicit entries, since with emit_include set it does
// more than answer the question.
bool CodeGenCPPCommon::is_written(const IRObj& entry, bool emit_include) {
  return !check_for_included_defn(entry.object.in(), emit_include) && !is_implicit(entry.object.in());
}

void CodeGenCPPCommon::emit_common() {
  cur_scope = CORBA::Container::_duplicate(container.in());

  for (const IRObj* entry : entries_in("")) {
    if (!is_written(*entry, false)) continue;
    ObjVar<CORBA::Contained> d = CORBA::Contained::_narrow(entry->object.in());
    if (CORBA::is_nil(d.in()) || !is_interface_kind(d->def_kind())) continue;
    ObjVar<CORBA::Container> scope = d->defined_in();
    enter_scope(scope.in(), "");
    emit_ForwardDcl(d.in());
  }
  // Going back to the outer container leaves the scope of the last interface, so what follows is
  // written at the outer level.
  enter_scope(container.in(), "");
  o << std::endl;

  // The result is ignored: this walk is made only for the effect of passing true, which brings in
  // the includes before the first definition.
  for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) check_for_included_defn(idl_objs[i]->object.in(), true);
  o << std::endl;

  for (const IRObj* entry : entries_in("")) {
    if (!is_written(*entry, true)) continue;
    if (ObjVar<CORBA::Contained> d = CORBA::Contained::_narrow(entry->object.in()); !CORBA::is_nil(d.in())) {
      ObjVar<CORBA::Container> scope = d->defined_in();
      enter_scope(scope.in(), "");
      set_name_prefix(scope.in());
    }
    emit_idl_obj(*entry);
  }
  enter_scope(container.in(), "");

  // The guard is written even when no POA classes are wanted, and then encloses nothing.
  o << "#ifndef ZORV_CONF_NO_POA" << std::endl << std::endl;
  if (params.poa && !params.pseudo) {
    for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) {
      if (is_written(*idl_objs[i], true)) emit_poa_obj(*idl_objs[i]);
    }
    enter_scope(container.in(), "POA_");
  }
  o << "#endif // ZORV_CONF_NO_POA" << std::endl << std::endl;

  for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) {
    if (is_written(*idl_objs[i], true)) emit_obv_obj(*idl_objs[i]);
  }
  enter_scope(container.in(), "OBV_");
}

// Unlike the top-level walk this does not call enter_scope, because the entries are written inside
// the class body that the caller has already opened.
void CodeGenCPPCommon::emitLocalDecls(CORBA::Container_ptr c) {
  ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(c);
  ZORV_ASSERT(!CORBA::is_nil(contained.in()));
  CORBA::String_var name = contained->absolute_name();
  for (const IRObj* entry : entries_in(name.in())) emit_idl_obj(*entry);
}

void CodeGenCPPCommon::emit_idl_obj(const IRObj& entry) {
  CORBA::IRObject_ptr d = entry.object.in();
  if (check_for_included_defn(d, true)) return;
  if (ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(d); !CORBA::is_nil(contained.in())) {
    CORBA::String_var name = contained->absolute_name();
    if (db.is_implicit(name.in())) return;
    // Either sign is enough to write just the forward declaration and stop before the full
    // definition.
    if (db.is_in_forward_dcl(name.in()) || entry.forward) {
      emit_ForwardDcl(contained.in());
      return;
    }
  } else {
    // An entry that is not a Contained has no name, so it cannot be declared forward.
    ZORV_ASSERT(!entry.forward);
  }
  switch (const CORBA::DefinitionKind kind = d->def_kind()) {
    ZORV_CPP_WRITER_CASES(d)
    ZORV_CPP_WRITER_CASE(d, dk_Native, emit_Native, NativeDef)
    default:
      // Kinds that are part of another definition are written with their owner and skipped here;
      // any other unknown kind is an error in the generator.
      if (!is_part_of_definition(kind)) ZORV_UNREACHABLE();
  }
}

void CodeGenCPPCommon::emit_ForwardDcl(CORBA::Contained_ptr d) {
  CORBA::String_var id = d->id();
  // insert reports false for an id already present, so repeated calls, such as the one from
  // emit_Interface, write nothing. A second set of these typedefs inside a class would not
  // compile.
  if (!fwd_declared.insert(id.in()).second) return;
  if (check_for_included_defn(d, true)) return;
  CORBA::String_var simple = d->name();
  const std::string name = ID(simple.in());
  switch (d->def_kind()) {
    case CORBA::dk_Interface:
    case CORBA::dk_AbstractInterface:
    case CORBA::dk_LocalInterface:
      print({{"N", name}}, R"(
        class $N$;
        typedef $N$ *$N$_ptr;
        typedef $N$_ptr $N$Ref;
        typedef ObjVar< $N$ > $N$_var;
        typedef ObjOut< $N$ > $N$_out;
      )");
      break;
    case CORBA::dk_Value:
      print({{"N", name}}, R"(
        class $N$;
        typedef $N$ *$N$_ptr;
        typedef $N$_ptr $N$Ref;
        typedef ValueVar< $N$ > $N$_var;
        typedef ValueOut< $N$ > $N$_out;
      )");
      break;
    case CORBA::dk_Struct:
    case CORBA::dk_Union: {
      ObjVar<CORBA::IDLType> type = CORBA::IDLType::_narrow(d);
      CORBA::TypeCode_var tc = type->type();
      // A struct of two longs has a fixed length and gets TFixVar with a plain reference as its
      // _out type; a string member makes it variable, giving TVarVar and TVarOut.
      const bool variable = tc->is_variable();
      print({{"N", name},
             {"KIND", d->def_kind() == CORBA::dk_Struct ? "struct" : "class"},
             {"VAR", variable ? "TVarVar" : "TFixVar"},
             {"OUT", variable ? "TVarOut< " + name + " >" : name + "&"}},
            R"(
        $KIND$ $N$;
        typedef $VAR$< $N$ > $N$_var;
        typedef $OUT$ $N$_out;

      )");
      break;
    }
    // Other kinds have no forward form, and returning here also avoids the blank line below.
    default:
      return;
  }
  o << std::endl;
}
