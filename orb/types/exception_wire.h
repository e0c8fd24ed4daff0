// The wire form shared by every system exception, written by _encode and by the marshallers of the any operators.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/exception.h>

#include <string>

namespace ZORV {

// A status from a peer, with COMPLETED_MAYBE for a value outside the three.
CORBA::completion_status completion_from_wire(CORBA::ULong value);

void encode_system_exception(CORBA::DataEncoder& encoder, const char* repoid, const CORBA::SystemException& exception);
// Reads the id into repoid and stores the minor code and the status in exception as each arrives; FALSE when a read
// fails.
CORBA::Boolean decode_system_exception(CORBA::DataDecoder& decoder, std::string& repoid,
                                       CORBA::SystemException& exception);

}  // namespace ZORV
