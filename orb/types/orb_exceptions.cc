/*
 * Provides one function that raises MARSHAL with completion status COMPLETED_MAYBE.
 */
#include <zorv/types/orb_exceptions.h>

namespace ZORV {

void raise_unencodable_exception() { zorv_throw(CORBA::MARSHAL(0, CORBA::COMPLETED_MAYBE)); }

}  // namespace ZORV
