// The dispatch entries of the constructs whose writers are not built yet. Each refuses its definition with an
// "error: " line, so that a run that meets one fails rather than writing a file with a hole in it; building a
// construct replaces its entries here by a file of its own.
#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_impl.h"
#include "backend/cpp/code_gen_cpp_skel.h"
#include "backend/cpp/code_gen_cpp_stub.h"

#define ZORV_PENDING(klass, writer, type, construct) \
  void klass::writer(CORBA::type##_ptr d) { not_built(d, construct); }

#undef ZORV_PENDING
