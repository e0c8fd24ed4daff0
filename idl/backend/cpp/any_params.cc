// Values moved into and out of an any one at a time: the right-hand side of an insertion or extraction, which
// chooses the any's helper type where the C++ type alone does not say the IDL type (char, octet, boolean, bounded
// strings, object references), and the element-wise transfer of an array.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_util.h"

// Builds the text to the right of `<<=` or `>>=`. Object is recognised through the repository
// definitions, the other cases through the TypeCode.
std::string CodeGenCPPUtil::any_param(CORBA::IDLType_ptr type, const std::string& expression, bool insert) {
  const std::string p = insert ? "CORBA::Any::from_" : "CORBA::Any::to_";
  std::string e = ID(expression);
  ObjVar<CORBA::IDLType> resolved = CORBA::IDLType::_duplicate(type);
  // Peels nested typedefs, so that a typedef of a typedef of Object still reaches the primitive
  // test below.
  while (resolved->def_kind() == CORBA::dk_Alias) {
    ObjVar<CORBA::AliasDef> alias = CORBA::AliasDef::_narrow(resolved.in());
    resolved = alias->original_type_def();
  }
  if (ObjVar<CORBA::PrimitiveDef> primitive = CORBA::PrimitiveDef::_narrow(resolved.in());
      !CORBA::is_nil(primitive.in()) && primitive->kind() == CORBA::pk_objref) {
    return p + "object( " + e + (insert ? ", \"Object\"" : "") + " )";
  }
  CORBA::TypeCode_var tc = type->type();
  // Tests the TypeCode before unalias(), because the _forany wrapper takes its name from the
  // typedef itself.
  if (tc->is_alias() && tc->is_array()) {
    ObjVar<CORBA::Contained> alias = CORBA::Contained::_narrow(type);
    return insert ? type_name(alias.in()) + "_forany( " + expression + " )" : expression;
  }
  const CORBA::TypeCode* real = tc->unalias();
  std::string cast;
  // Only the default case uses the cast; extraction casts to a reference because `>>=` has to
  // write into the variable.
  if (real->kind() == CORBA::tk_objref) cast = "(" + *spelled(type, Role::plain) + (insert ? "" : "&") + ") ";
  switch (real->kind()) {
    case CORBA::tk_char:
      return p + "char( " + e + " )";
    case CORBA::tk_wchar:
      return p + "wchar( " + e + " )";
    case CORBA::tk_octet:
      return p + "octet( " + e + " )";
    case CORBA::tk_boolean:
      return p + "boolean( " + e + " )";
    case CORBA::tk_string:
      // Length 0 means unbounded and needs no helper; a bound of 8 adds ", 8" to the helper's
      // arguments.
      if (real->length()) return p + "string( " + e + ", " + std::to_string(real->length()) + " )";
      return e;
    case CORBA::tk_wstring:
      if (real->length()) return p + "wstring( " + e + ", " + std::to_string(real->length()) + " )";
      return e;
    default:
      return cast + e;
  }
}

// The generated text expects the any as _a and the array as _s. The outermost call must pass depth
// 0, since the subscripts count from _i0.
void CodeGenCPPUtil::emit_array_marshalling(CORBA::ArrayDef_ptr array, bool insert, int depth) {
  const std::string verb = insert ? "put" : "get";
  const std::string i = "_i" + std::to_string(depth);
  o << "_a.array_" << verb << "_begin();" << std::endl;
  o << "for( CORBA::ULong " << i << " = 0; " << i << " < " << array->length() << "; " << i << "++ ) {" << std::endl
    << indent;
  ObjVar<CORBA::IDLType> element = array->element_type_def();
  // Only a directly nested array recurses; a typedef of an array is an alias here and goes to
  // any_param whole.
  if (element->def_kind() == CORBA::dk_Array) {
    ObjVar<CORBA::ArrayDef> inner = CORBA::ArrayDef::_narrow(element.in());
    ZORV_ASSERT(!CORBA::is_nil(inner.in()));
    emit_array_marshalling(inner.in(), insert, depth + 1);
  } else {
    std::string subscripts = "_s";
    // One subscript per enclosing loop: for dimensions [2][3] the inner call, at depth 1, writes
    // _s[ _i0 ][ _i1 ].
    for (int level = 0; level <= depth; ++level) subscripts += "[ _i" + std::to_string(level) + " ]";
    o << "_a " << (insert ? " <<= " : " >>= ") << any_param(element.in(), subscripts, insert) << ";" << std::endl;
  }
  o << exdent << "}" << std::endl;
  // Closes this level's begin, so with [2][3] the inner pair runs twice within the outer one.
  o << "_a.array_" << verb << "_end();" << std::endl;
}
