// The dispatch entries of the constructs whose writers are not built yet. Each refuses its definition with an
// "error: " line, so that a run that meets one fails rather than writing a file with a hole in it; building a
// construct replaces its entries here by a file of its own.
#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_impl.h"
#include "backend/cpp/code_gen_cpp_skel.h"
#include "backend/cpp/code_gen_cpp_stub.h"

#define ZORV_PENDING(klass, writer, type, construct) \
  void klass::writer(CORBA::type##_ptr d) { not_built(d, construct); }

ZORV_PENDING(CodeGenCPPCommon, emit_Value, ValueDef, "value types")
ZORV_PENDING(CodeGenCPPCommon, emit_ValueBox, ValueBoxDef, "value boxes")

ZORV_PENDING(CodeGenCPPStub, emit_Value, ValueDef, "value types")
ZORV_PENDING(CodeGenCPPStub, emit_ValueBox, ValueBoxDef, "value boxes")

#undef ZORV_PENDING

// The OBV section holds the OBV classes of values.
void CodeGenCPPCommon::emit_obv_obj(const IRObj& entry) {
  if (entry.object->def_kind() == CORBA::dk_Value) not_built(entry.object.in(), "value types");
}
