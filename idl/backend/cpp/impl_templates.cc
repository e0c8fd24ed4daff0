// The implementation templates: one servant class per plain interface of this file, deriving from the templates of
// its plain bases of this file and from its own skeleton. Abstract interfaces and those of included files get no
// template here, so a class that inherits from one implements that interface's members itself.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_impl.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

// Writes servant skeletons for the user to fill in, as a header of class declarations and a source
// file of member bodies. Both passes run the same walk, and header_ selects what each step writes,
// so every declared member has a body with the same signature. A class inherits the members of
// bases that have templates; those of other ancestors are written into the class itself.
// Interfaces that are only declared forward are skipped.
CodeGenCPPImpl::CodeGenCPPImpl(DB& db, IDLParam& params, CORBA::Container_ptr container)
    : CodeGen(container), CodeGenCPPUtil(db, params, container) {}

void CodeGenCPPImpl::emit_impl_h() {
  header_ = true;
  emit_impl();
}

void CodeGenCPPImpl::emit_impl_cpp() {
  header_ = false;
  emit_impl();
}

void CodeGenCPPImpl::emit_impl() {
  // All type names are written absolutely, since the templates stand outside the IDL scopes. The
  // previous setting is put back at the end for other users of the generator.
  const bool relative = use_rel_names(false);
  for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) {
    const IRObj& entry = *idl_objs[i];
    if (entry.forward || entry.object->def_kind() != CORBA::dk_Interface) continue;
    ObjVar<CORBA::InterfaceDef> interface = CORBA::InterfaceDef::_narrow(entry.object.in());
    if (!has_template(interface.in())) continue;
    CORBA::String_var absolute = interface->absolute_name();
    if (!db.is_in_forward_dcl(absolute.in())) emit_Interface(interface.in());
  }
  use_rel_names(relative);
}

// In the source pass only the comment and the member bodies are written; the class head and its
// closing brace belong to the header pass.
void CodeGenCPPImpl::emit_Interface(CORBA::InterfaceDef_ptr i) {
  ZORV_ASSERT(i->def_kind() == CORBA::dk_Interface);
  set_name_prefix(i);
  CORBA::String_var simple = i->name();
  CORBA::String_var absolute = i->absolute_name();
  const std::string name = ID(simple.in());
  const std::string scoped = ID(absolute.in()).substr(2);
  // With POA the prefix goes on the outermost name: "M::I" gives "POA_M::I", and a top-level "I"
  // gives "POA_I". Without it the suffix goes on the interface, "M::I_skel".
  const std::string skeleton = params.poa ? "POA_" + scoped : scoped + "_skel";
  o << std::endl << "// Implementation for interface " << name << std::endl;
  if (header_) {
    o << "class " << name << "_impl :";
    std::vector<std::string> bases;
    CORBA::InterfaceDefSeq_var direct = i->base_interfaces();
    for (CORBA::ULong b = 0; b < direct->length(); ++b) {
      // Only a base that has a template has an _impl class to derive from. The others are covered
      // by untemplated_ancestors below.
      if (!has_template(direct[b].in())) continue;
      CORBA::String_var base = direct[b]->name();
      bases.push_back(ID(base.in()) + "_impl");
    }
    if (bases.empty()) {
      o << " virtual public " << skeleton << std::endl;
    } else {
      o << indent << std::endl;
      for (const std::string& base : bases) o << "virtual public " << base << "," << std::endl;
      o << "virtual public " << skeleton << std::endl << exdent;
    }
    o << "{" << std::endl << indent << "public:" << indent << std::endl;
  }
  // These members have no _impl class to come from, so they are written under this class's name
  // before the interface's own.
  for (const auto& ancestor : untemplated_ancestors(i)) emitPrototypes(ancestor.in(), name + "_impl");
  emitPrototypes(i, name + "_impl");
  if (header_) o << exdent << exdent << "};" << std::endl << std::endl;
}

// The base list and the ancestor search both use this test, so a direct base is either derived
// from or has its members written out. Passing false only asks whether the definition is included.
bool CodeGenCPPImpl::has_template(CORBA::InterfaceDef_ptr i) {
  return i->def_kind() == CORBA::dk_Interface && !check_for_included_defn(i, false) && !is_implicit(i);
}

// Collects the interfaces whose members the class must write itself, by a depth-first walk from
// the direct bases without a template. If C derives from an included B, which derives from an
// included A, the result is B, A. A class derived from C starts from no such base, gets an empty
// list and inherits those members through C_impl.
std::vector<ObjVar<CORBA::InterfaceDef>> CodeGenCPPImpl::untemplated_ancestors(CORBA::InterfaceDef_ptr i) {
  std::vector<ObjVar<CORBA::InterfaceDef>> found;
  std::vector<ObjVar<CORBA::InterfaceDef>> pending;
  CORBA::InterfaceDefSeq_var direct = i->base_interfaces();
  for (CORBA::ULong b = 0; b < direct->length(); ++b) {
    // The sequence releases its references when it goes out of scope, so each pending entry takes
    // one of its own.
    if (!has_template(direct[b].in())) pending.push_back(CORBA::InterfaceDef::_duplicate(direct[b].in()));
  }
  while (!pending.empty()) {
    ObjVar<CORBA::InterfaceDef> next = pending.back();
    pending.pop_back();
    bool seen = false;
    // An ancestor reached by two paths, as in a diamond, must be kept once, or its members would
    // be declared twice in the class. Interfaces are compared as objects, since two references to
    // one interface need not be equal pointers.
    for (const auto& known : found) seen = seen || known->_is_equivalent(next.in());
    if (seen) continue;
    CORBA::InterfaceDefSeq_var bases = next->base_interfaces();
    for (CORBA::ULong b = 0; b < bases->length(); ++b)
      pending.push_back(CORBA::InterfaceDef::_duplicate(bases[b].in()));
    found.push_back(next);
  }
  return found;
}

// Writes the attributes and then the operations that c itself declares. class_name is the class
// being written, which differs from c's own when c is an untemplated ancestor.
void CodeGenCPPImpl::emitPrototypes(CORBA::InterfaceDef_ptr c, const std::string& class_name) {
  const std::string x = header_ ? "" : class_name + "::";
  // TRUE leaves out inherited members, which arrive through a base class or through a separate
  // call for the ancestor.
  CORBA::ContainedSeq_var attributes = c->contents(CORBA::dk_Attribute, TRUE);
  for (CORBA::ULong i = 0; i < attributes->length(); ++i) {
    ObjVar<CORBA::AttributeDef> attribute = CORBA::AttributeDef::_narrow(attributes[i].in());
    ZORV_ASSERT(!CORBA::is_nil(attribute.in()));
    ObjVar<CORBA::IDLType> type = attribute->type_def();
    CORBA::String_var simple = attribute->name();
    const auto result = spelled(type.in(), Role::result);
    const auto in = spelled(type.in(), Role::in);
    // The header has reported a type that no C++ parameter can have.
    if (!result || !in) continue;
    o << *result << " " << x << ID(simple.in()) << "()";
    emit_impl_here(type.in(), {});
    // A readonly attribute has a getter only.
    if (attribute->mode() == CORBA::ATTR_READONLY) continue;
    o << "void " << x << ID(simple.in()) << "( " << *in << " _new_value )";
    // The nil type stands for a void result, so the setter's body gets no retval.
    emit_impl_here(CORBA::IDLType::_nil(), {"_new_value"});
  }

  CORBA::ContainedSeq_var operations = c->contents(CORBA::dk_Operation, TRUE);
  for (CORBA::ULong i = 0; i < operations->length(); ++i) {
    ObjVar<CORBA::OperationDef> operation = CORBA::OperationDef::_narrow(operations[i].in());
    ZORV_ASSERT(!CORBA::is_nil(operation.in()));
    ObjVar<CORBA::IDLType> result_type = operation->result_def();
    const auto result = spelled(result_type.in(), Role::result);
    std::string parameters;
    std::vector<std::string> names;
    bool spellable = result.has_value();
    CORBA::ParDescriptionSeq_var described = operation->params();
    for (CORBA::ULong p = 0; p < described->length(); ++p) {
      const auto type = spelled(described[p].type_def.in(), role_of(described[p].mode));
      spellable = spellable && type;
      names.push_back(ID(described[p].name.in()));
      if (type) parameters += std::string(p > 0 ? "," : "") + " " + *type + " " + names.back();
    }
    // One type without a C++ spelling drops the whole operation, as a signature lacking a
    // parameter would not match the skeleton.
    if (!spellable) continue;
    CORBA::ContextIdSeq_var contexts = operation->contexts();
    // An operation with a context clause takes a last parameter for it, which joins names so that
    // its body marks it unused as well.
    if (contexts->length() > 0) {
      parameters += std::string(described->length() > 0 ? ", " : "") + "CORBA::Context_ptr _ctx";
      names.push_back("_ctx");
    }
    // Each parameter starts with a space, and this adds the closing one: "( A x, B y )" for two
    // parameters, "()" for none.
    if (!parameters.empty()) parameters += " ";
    CORBA::String_var simple = operation->name();
    o << std::endl << *result;
    if (header_) {
      o << " ";
    } else {
      o << std::endl;
    }
    o << x << ID(simple.in()) << "(" << parameters << ")";
    if (!params.no_exceptions) {
      // C++17 has no dynamic exception specifications; the list stays to tell the reader what the member may raise.
      o << std::endl << indent << "/* throw(" << std::endl << indent << "::CORBA::SystemException";
      CORBA::ExceptionDefSeq_var exceptions = operation->exceptions();
      for (CORBA::ULong e = 0; e < exceptions->length(); ++e) {
        CORBA::String_var raised = exceptions[e]->absolute_name();
        o << "," << std::endl << ID(raised.in());
      }
      o << ") */" << std::endl << exdent << exdent;
    }
    emit_impl_here(result_type.in(), names);
  }
}

// Ends a member whose signature has just been written: with a semicolon in the header, with a
// placeholder body in the source. The part between the REMOVE markers throws NO_IMPLEMENT until
// the user replaces it, while retval and its return stay outside the markers.
void CodeGenCPPImpl::emit_impl_here(CORBA::IDLType_ptr result, const std::vector<std::string>& parameters) {
  if (header_) {
    o << ";" << std::endl;
    return;
  }
  std::string type;
  if (!CORBA::is_nil(result)) {
    CORBA::TypeCode_var tc = result->type();
    // A void result leaves type empty, which suppresses both the retval declaration and the
    // return.
    if (tc->kind() != CORBA::tk_void) type = spelled(result, Role::result).value_or("");
  }
  o << std::endl << "{" << std::endl << indent;
  // The empty braces value-initialise retval, so a pointer or number has a defined value even if
  // the user never sets it.
  if (!type.empty()) o << type << " retval{};" << std::endl << std::endl;
  std::string unused;
  // Parameters a and b give "(void) a; (void) b;" on one line.
  for (const std::string& parameter : parameters) unused += (unused.empty() ? "(void) " : " (void) ") + parameter + ";";
  o << "// add your implementation here" << std::endl << "  // REMOVE  " << std::endl;
  // What goes with the markers keeps an unedited template free of warnings.
  if (!unused.empty()) o << "  " << unused << std::endl;
  o << "  zorv_throw(::CORBA::NO_IMPLEMENT());" << std::endl << "  // REMOVE " << std::endl << std::endl;
  if (!type.empty()) o << "return retval; " << std::endl;
  o << exdent << "}" << std::endl << std::endl;
}
