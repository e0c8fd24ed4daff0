// Which values the static invocation lets the marshaller allocate, and which inout values are pointers that the
// callee may replace.
#include "backend/cpp/code_gen_cpp_util.h"

bool CodeGenCPPUtil::is_variable_for_sii(CORBA::TypeCode_ptr tc) {
  return tc->is_variable() && !tc->is_string() && !tc->is_wstring() && !tc->is_objref() && !tc->is_type_code() &&
         !tc->is_valuetype();
}

bool CodeGenCPPUtil::is_variable_for_sii(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  return is_variable_for_sii(tc.in());
}

bool CodeGenCPPUtil::is_var_inout(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  return tc->is_string() || tc->is_wstring() || tc->is_objref() || tc->is_type_code() || tc->is_valuetype();
}
