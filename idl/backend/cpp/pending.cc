// The dispatch entries of the constructs whose writers are not built yet. Each refuses its definition with an
// "error: " line, so that a run that meets one fails rather than writing a file with a hole in it; building a
// construct replaces its entries here by a file of its own.
#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_impl.h"
#include "backend/cpp/code_gen_cpp_skel.h"
#include "backend/cpp/code_gen_cpp_stub.h"

#define ZORV_PENDING(klass, writer, type, construct) \
  void klass::writer(CORBA::type##_ptr d) { not_built(d, construct); }

ZORV_PENDING(CodeGenCPPCommon, emit_Exception, ExceptionDef, "exceptions")
ZORV_PENDING(CodeGenCPPCommon, emit_Struct, StructDef, "structs")
ZORV_PENDING(CodeGenCPPCommon, emit_Union, UnionDef, "unions")
ZORV_PENDING(CodeGenCPPCommon, emit_Value, ValueDef, "value types")
ZORV_PENDING(CodeGenCPPCommon, emit_ValueBox, ValueBoxDef, "value boxes")

ZORV_PENDING(CodeGenCPPStub, emit_Exception, ExceptionDef, "exceptions")
ZORV_PENDING(CodeGenCPPStub, emit_Struct, StructDef, "structs")
ZORV_PENDING(CodeGenCPPStub, emit_Union, UnionDef, "unions")
ZORV_PENDING(CodeGenCPPStub, emit_Value, ValueDef, "value types")
ZORV_PENDING(CodeGenCPPStub, emit_ValueBox, ValueBoxDef, "value boxes")


#undef ZORV_PENDING

// The shared pieces whose owners are not built yet.
void CodeGenCPPStub::emit_union_demarshal(CORBA::IRObject_ptr type) { not_built(type, "union marshallers"); }
void CodeGenCPPStub::emit_union_marshal(CORBA::IRObject_ptr type) { not_built(type, "union marshallers"); }

void CodeGenCPPUtil::emit_release(CORBA::IDLType_ptr type, const std::string&) { not_built(type, "releases"); }
void CodeGenCPPUtil::emit_assignment(const std::string&, const std::string&, CORBA::IDLType_ptr type) {
  not_built(type, "assignments");
}

bool CodeGenCPPUtil::is_variable_for_sii(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  if (tc->is_string() || tc->is_wstring() || tc->is_objref() || tc->is_type_code() || tc->is_valuetype() ||
      tc->is_abstract_interface())
    return false;
  return tc->is_variable();
}

void CodeGenCPPCommon::emit_DefaultMembers(const std::string&) {}

bool CodeGenCPPUtil::contains_a_valuetype(CORBA::IRObject_ptr type) {
  not_built(type, "valuetypes in data");
  return false;
}

bool CodeGenCPPUtil::check_for_possible_circle(CORBA::ValueDef_ptr root) {
  not_built(root, "value types");
  return false;
}

void CodeGenCPPStub::emit_ValueRekCheck(CORBA::IRObject_ptr type, const std::string&, int) {
  not_built(type, "valuetypes in data");
}
void CodeGenCPPStub::emit_ValueReleaser(CORBA::IRObject_ptr type, const std::string&, int) {
  not_built(type, "valuetypes in data");
}

// The OBV section holds the OBV classes of values.
void CodeGenCPPCommon::emit_obv_obj(const IRObj& entry) {
  if (entry.object->def_kind() == CORBA::dk_Value) not_built(entry.object.in(), "value types");
}
