// IDL constants: complete in the header at file scope and in modules; declared in the class and defined in the
// source inside interfaces and values.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"

namespace {

bool at_namespace_scope(CORBA::ConstantDef_ptr c) {
  ObjVar<CORBA::Container> scope = c->defined_in();
  const CORBA::DefinitionKind kind = scope->def_kind();
  return kind == CORBA::dk_Repository || kind == CORBA::dk_Module;
}

// Strings are written as constant pointers to constant characters, aliased or not, so both files agree.
std::optional<std::string> string_type(CORBA::TypeCode_ptr tc) {
  if (tc->is_string()) return "const char* const";
  if (tc->is_wstring()) return "const CORBA::WChar* const";
  return std::nullopt;
}

// An enumerator is named in the scope that encloses its enum, aliases of the enum resolved.
std::string enumerator_scope(CORBA::IDLType_ptr type) {
  ObjVar<CORBA::IDLType> resolved = CORBA::IDLType::_duplicate(type);
  while (resolved->def_kind() == CORBA::dk_Alias) {
    ObjVar<CORBA::AliasDef> alias = CORBA::AliasDef::_narrow(resolved.in());
    resolved = alias->original_type_def();
  }
  ObjVar<CORBA::Contained> enumeration = CORBA::Contained::_narrow(resolved.in());
  ZORV_ASSERT(!CORBA::is_nil(enumeration.in()));
  CORBA::String_var absolute = enumeration->absolute_name();
  const std::string name = CodeGenCPPUtil::ID(absolute.in());
  const auto last = name.rfind("::");
  return last == 0 ? std::string() : name.substr(0, last + 2);
}

}  // namespace

void CodeGenCPPCommon::emit_Constant(CORBA::ConstantDef_ptr c) {
  ZORV_ASSERT(c->def_kind() == CORBA::dk_Constant);
  ObjVar<CORBA::IDLType> type = c->type_def();
  CORBA::TypeCode_var tc = type->type();
  ObjVar<CORBA::Container> scope = c->defined_in();
  CORBA::String_var simple = c->name();
  const auto type_text = string_type(tc.in());
  const auto plain = type_text ? type_text : spelled(type.in(), Role::plain);
  if (!plain) return;
  // A namespace-scope const has internal linkage already; at file scope and in classes it is static.
  const bool in_module = scope->def_kind() == CORBA::dk_Module;
  const std::string declared =
      (in_module ? "" : "static ") + std::string(type_text ? "" : "const ") + *plain + " " + ID(simple.in());
  if (!at_namespace_scope(c)) {
    o << declared << ";" << std::endl;
    return;
  }
  CORBA::Any_var value = c->value();
  const std::string prefix = tc->is_enum() ? enumerator_scope(type.in()) : std::string();
  o << declared << " = " << prefix << const_value(value.in()) << ";" << std::endl;
}

void CodeGenCPPStub::emit_Constant(CORBA::ConstantDef_ptr c) {
  ZORV_ASSERT(c->def_kind() == CORBA::dk_Constant);
  if (at_namespace_scope(c)) return;
  ObjVar<CORBA::IDLType> type = c->type_def();
  CORBA::TypeCode_var tc = type->type();
  const auto type_text = string_type(tc.in());
  const auto plain = type_text ? type_text : spelled(type.in(), Role::plain);
  if (!plain) return;
  CORBA::Any_var value = c->value();
  const std::string prefix = tc->is_enum() ? enumerator_scope(type.in()) : std::string();
  ObjVar<CORBA::Container> scope = c->defined_in();
  CORBA::String_var simple = c->name();
  emit_var_def(scope.in(), simple.in(), (type_text ? "" : "const ") + *plain + " ",
               " = " + prefix + const_value(value.in()) + ";");
  o << std::endl;
}
