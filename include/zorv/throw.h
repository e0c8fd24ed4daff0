// The raise helpers that generated code and applications call: every raise site throws through zorv_throw, which
// calls the exception's virtual _throwit, so that an exception held by a base reference is thrown as its own class;
// a stub raises what its static request ended with through zorv_sii_throw.
#pragma once

#include <zorv/base/assert.h>
#include <zorv/core/static_request.h>
#include <zorv/mapping/exception.h>

// The exception pointed to, which must not be null; the caller keeps it.
[[noreturn]] inline void zorv_throw(const CORBA::Exception* exception) {
  ZORV_ASSERT(exception);
  zorv_throw(*exception);
}
