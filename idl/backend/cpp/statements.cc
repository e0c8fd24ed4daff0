// The statements that generated code writes for a value of any IDL type: freeing a plain variable and copying one
// value into another.
#include <zorv/base/assert.h>

#include <cctype>

#include "backend/cpp/code_gen_cpp_util.h"

void CodeGenCPPUtil::emit_release(CORBA::IDLType_ptr type, const std::string& variable) {
  CORBA::TypeCode_var tc = type->type();
  ZORV_ASSERT(tc.in() != nullptr);
  std::string statement;
  if (tc->is_string()) {
    statement = "CORBA::string_free( " + variable + " );";
  } else if (tc->is_wstring()) {
    statement = "CORBA::wstring_free( " + variable + " );";
  } else if (tc->is_objref() || tc->is_type_code() || is_abstract_base(type)) {
    // The native AbstractBase is a reference too: deleting it would bypass its count.
    statement = "CORBA::release( " + variable + " );";
  } else if (tc->is_valuetype()) {
    statement = "CORBA::remove_ref( " + variable + " );";
  } else if (tc->is_array()) {
    if (tc->is_alias()) {
      ObjVar<CORBA::Contained> alias = CORBA::Contained::_narrow(type);
      statement = type_name(alias.in()) + "_free( " + variable + " );";
    } else {
      // An anonymous array has no free function of its own; its storage comes from new[].
      statement = "delete[] " + variable + ";";
    }
  } else if (tc->is_variable()) {
    statement = "delete " + variable + ";";
  } else {
    return;
  }
  o << statement << std::endl;
}

void CodeGenCPPUtil::emit_assignment(const std::string& target, const std::string& source, CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  ZORV_ASSERT(tc.in() != nullptr);
  if (!tc->is_array()) {
    o << target << " = " << source << ";" << std::endl;
    return;
  }
  if (tc->is_alias()) {
    ObjVar<CORBA::Contained> alias = CORBA::Contained::_narrow(type);
    o << type_name(alias.in()) << "_copy( " << target << ", " << source << " );" << std::endl;
    return;
  }
  // An anonymous array, of any number of dimensions and perhaps of array typedefs, is one flat run of its innermost
  // elements, copied element by element so that holders copy what they hold.
  std::string index = "_iter_" + target;
  for (char& c : index) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  print({{"I", index},
         {"N", std::to_string(array_element_count(tc.in()))},
         {"E", array_innermost_type(type)},
         {"T", target},
         {"S", source}},
        R"(
    for( CORBA::ULong $I$ = 0; $I$ < $N$; $I$++ )
      (($E$*) $T$)[ $I$ ] = ((const $E$*) $S$)[ $I$ ];
  )");
}
