// IDL typedefs: the new name of the aliased type and the names of its holders, and its TypeCode constant. An alias
// has no marshaller of its own; code that marshals it uses that of the type it resolves to.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"

namespace {

// The absolute name over which a typedef of a reference or value names the aliased type's holders.
std::string holder_base(CORBA::IDLType_ptr original) {
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(original);
  if (CORBA::is_nil(named.in())) return "CORBA::Object";
  CORBA::String_var absolute = named->absolute_name();
  return CodeGenCPPUtil::ID(absolute.in());
}

}  // namespace

void CodeGenCPPCommon::emit_Alias(CORBA::AliasDef_ptr a) {
  ZORV_ASSERT(a->def_kind() == CORBA::dk_Alias);
  ObjVar<CORBA::IDLType> original = a->original_type_def();
  ZORV_ASSERT(!CORBA::is_nil(original.in()));
  CORBA::TypeCode_var tc = original->type();
  CORBA::String_var simple = a->name();
  const std::string name = ID(simple.in());
  const bool primitive_value_base = [&] {
    ObjVar<CORBA::PrimitiveDef> p = CORBA::PrimitiveDef::_narrow(original.in());
    return !CORBA::is_nil(p.in()) && p->kind() == CORBA::pk_value_base;
  }();

  if (tc->is_string() || tc->is_wstring()) {
    const bool wide = tc->is_wstring();
    print({{"C", wide ? "CORBA::WChar*" : "char*"}, {"H", wide ? "CORBA::WString" : "CORBA::String"}, {"N", name}},
          R"(
      typedef $C$ $N$;
      typedef $H$_var $N$_var;
      typedef $H$_out $N$_out;

    )");
  } else if (tc->is_type_code()) {
    print({{"N", name}}, R"(
      typedef CORBA::TypeCode $N$;
      typedef CORBA::TypeCode_ptr $N$_ptr;
      typedef CORBA::TypeCode_var $N$_var;
      typedef CORBA::TypeCode_out $N$_out;
    )");
  } else if (tc->is_objref() || tc->is_valuetype()) {
    if (tc->is_native()) return not_built(a, "typedefs of natives");
    const std::string base = primitive_value_base ? "CORBA::ValueBase" : holder_base(original.in());
    print({{"G", base}, {"N", name}}, R"(
      typedef $G$ $N$;
      typedef $G$_ptr $N$_ptr;
      typedef $G$Ref $N$Ref;
      typedef $G$_var $N$_var;
      typedef $G$_out $N$_out;

    )");
  } else if (tc->is_array() || tc->is_sequence() || tc->is_native()) {
    return not_built(a, "typedefs of sequences, arrays and natives");
  } else {
    const auto type = spelled(original.in(), Role::managed);
    if (!type) return;
    o << "typedef " << *type << " " << name << ";" << std::endl;
    if (tc->is_base_type() || tc->is_enum()) {
      o << "typedef " << name << "& " << name << "_out;" << std::endl;
    } else {
      print({{"T", *type}, {"N", name}}, R"(
        typedef $T$_var $N$_var;
        typedef $T$_out $N$_out;

      )");
    }
  }
  if (params.typecode) {
    ObjVar<CORBA::Container> scope = a->defined_in();
    const CORBA::DefinitionKind kind = scope->def_kind();
    const bool at_namespace = kind == CORBA::dk_Repository || kind == CORBA::dk_Module;
    o << (at_namespace ? params.extern_keyword : params.static_keyword) << " CORBA::TypeCodeConst _tc_" << name << ";"
      << std::endl
      << std::endl;
  }
}

void CodeGenCPPStub::emit_Alias(CORBA::AliasDef_ptr a) {
  ZORV_ASSERT(a->def_kind() == CORBA::dk_Alias);
  CORBA::TypeCode_var tc = a->type();
  emit_type_code_def(a, tc.in());
  o << std::endl;
}
