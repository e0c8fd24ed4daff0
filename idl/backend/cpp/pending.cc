// The dispatch entries of the constructs whose writers are not built yet. Each refuses its definition with an
// "error: " line, so that a run that meets one fails rather than writing a file with a hole in it; building a
// construct replaces its entries here by a file of its own.
#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_impl.h"
#include "backend/cpp/code_gen_cpp_skel.h"
#include "backend/cpp/code_gen_cpp_stub.h"

#define ZORV_PENDING(klass, writer, type, construct) \
  void klass::writer(CORBA::type##_ptr d) { not_built(d, construct); }

ZORV_PENDING(CodeGenCPPCommon, emit_Interface, InterfaceDef, "interfaces")
ZORV_PENDING(CodeGenCPPCommon, emit_StringDef, StringDef, "bounded string types")
ZORV_PENDING(CodeGenCPPCommon, emit_WstringDef, WstringDef, "bounded wide string types")
ZORV_PENDING(CodeGenCPPCommon, emit_SequenceDef, SequenceDef, "anonymous sequence and array types")
ZORV_PENDING(CodeGenCPPCommon, emit_ArrayDef, ArrayDef, "anonymous sequence and array types")
ZORV_PENDING(CodeGenCPPCommon, emit_FixedDef, FixedDef, "fixed-point types")
ZORV_PENDING(CodeGenCPPCommon, emit_Value, ValueDef, "value types")
ZORV_PENDING(CodeGenCPPCommon, emit_ValueBox, ValueBoxDef, "value boxes")

ZORV_PENDING(CodeGenCPPStub, emit_Interface, InterfaceDef, "interfaces")
ZORV_PENDING(CodeGenCPPStub, emit_StringDef, StringDef, "bounded string types")
ZORV_PENDING(CodeGenCPPStub, emit_WstringDef, WstringDef, "bounded wide string types")
ZORV_PENDING(CodeGenCPPStub, emit_SequenceDef, SequenceDef, "anonymous sequence and array types")
ZORV_PENDING(CodeGenCPPStub, emit_ArrayDef, ArrayDef, "anonymous sequence and array types")
ZORV_PENDING(CodeGenCPPStub, emit_FixedDef, FixedDef, "fixed-point types")
ZORV_PENDING(CodeGenCPPStub, emit_Value, ValueDef, "value types")
ZORV_PENDING(CodeGenCPPStub, emit_ValueBox, ValueBoxDef, "value boxes")

ZORV_PENDING(CodeGenCPPSkel, emit_skel_Interface, InterfaceDef, "interfaces")
ZORV_PENDING(CodeGenCPPImpl, emit_impl_h_Interface, InterfaceDef, "interfaces")
ZORV_PENDING(CodeGenCPPImpl, emit_impl_cpp_Interface, InterfaceDef, "interfaces")

#undef ZORV_PENDING

// The shared pieces whose owners are not built yet.
bool CodeGenCPPUtil::is_marshallable(CORBA::IRObject_ptr type) {
  not_built(type, "marshallers");
  return false;
}

bool CodeGenCPPUtil::is_base_sequence(CORBA::SequenceDef_ptr s) {
  not_built(s, "anonymous sequence and array types");
  return false;
}

std::string CodeGenCPPUtil::marshaller_ref(CORBA::IRObject_ptr type, bool) {
  not_built(type, "marshallers");
  return {};
}

std::string CodeGenCPPUtil::marshaller_suffix(CORBA::IRObject_ptr type, bool) {
  not_built(type, "marshallers");
  return {};
}

void CodeGenCPPCommon::emit_marshal_prototype(CORBA::IRObject_ptr type) { not_built(type, "marshallers"); }
void CodeGenCPPStub::emit_marshaller(CORBA::IRObject_ptr type) { not_built(type, "marshallers"); }

std::string CodeGenCPPUtil::array_element_type(CORBA::IDLType_ptr type) {
  not_built(type, "anonymous sequence and array types");
  return {};
}

std::string CodeGenCPPUtil::array_innermost_type(CORBA::IDLType_ptr type) {
  not_built(type, "anonymous sequence and array types");
  return {};
}

std::string CodeGenCPPUtil::array_suffix(CORBA::IDLType_ptr) { return {}; }
std::string CodeGenCPPUtil::array_slice_suffix(CORBA::IDLType_ptr) { return {}; }
unsigned long CodeGenCPPUtil::array_element_count(CORBA::TypeCode_ptr) { return 0; }

// The POA section holds the skeleton classes of interfaces, the OBV section the OBV classes of values.
void CodeGenCPPCommon::emit_poa_obj(const IRObj& entry) {
  if (entry.object->def_kind() == CORBA::dk_Interface) not_built(entry.object.in(), "interfaces");
}

void CodeGenCPPCommon::emit_obv_obj(const IRObj& entry) {
  if (entry.object->def_kind() == CORBA::dk_Value) not_built(entry.object.in(), "value types");
}
