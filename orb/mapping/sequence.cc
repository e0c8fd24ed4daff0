/*
 * Throws CORBA::BAD_PARAM with COMPLETED_NO on every call.
 */
#include <zorv/mapping/exception.h>
#include <zorv/mapping/sequence.h>

namespace ZORV {

void raise_sequence_bound() { zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO)); }

}  // namespace ZORV
