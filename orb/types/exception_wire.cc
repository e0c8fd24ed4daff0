// The wire forms of the exceptions, and how they are rebuilt from a decoder or an any.
#include <zorv/cdr/codec.h>
#include <zorv/mapping/exception.h>

#include <string>

#include "types/exception_wire.h"

namespace ZORV {

CORBA::completion_status completion_from_wire(CORBA::ULong value) {
  switch (value) {
    case CORBA::COMPLETED_YES:
      return CORBA::COMPLETED_YES;
    case CORBA::COMPLETED_NO:
      return CORBA::COMPLETED_NO;
    default:
      return CORBA::COMPLETED_MAYBE;
  }
}

void encode_system_exception(CORBA::DataEncoder& encoder, const char* repoid, const CORBA::SystemException& exception) {
  encoder.except_begin(repoid);
  encoder.put_ulong(exception.minor());
  encoder.enumeration(exception.completed());
  encoder.except_end();
}

CORBA::Boolean decode_system_exception(CORBA::DataDecoder& decoder, std::string& repoid,
                                       CORBA::SystemException& exception) {
  CORBA::ULong minor = 0;
  CORBA::ULong completed = 0;
  if (!decoder.except_begin(repoid) || !decoder.get_ulong(minor)) return FALSE;
  exception.minor(minor);
  if (!decoder.enumeration(completed)) return FALSE;
  exception.completed(completion_from_wire(completed));
  return decoder.except_end();
}

}  // namespace ZORV

namespace CORBA {

void SystemException::_encode(DataEncoder& encoder) const { ZORV::encode_system_exception(encoder, _repoid(), *this); }

SystemException* SystemException::_decode(DataDecoder& decoder) {
  std::string repoid;
  SystemException read;
  if (!ZORV::decode_system_exception(decoder, repoid, read)) return nullptr;
  return _create_sysex(repoid.c_str(), read.minor(), read.completed());
}

void UserException::_encode(DataEncoder& encoder) const {
  // Not the virtual _repoid: a class derived without a wire form of its own still writes the bare base.
  encoder.except_begin("IDL:omg.org/CORBA/UserException:1.0");
  encoder.except_end();
}

}  // namespace CORBA
