/*
 * Carries sequences of TypeCodes in and out of an Any: the operators pair the address of the
 * caller's sequence with one static marshaller, and the Any does the rest through it.
 */
#include <zorv/types/typecode_seq.h>

#include "types/static_info.h"

#include <memory>

namespace {

constinit ZORV::Forever<ZORV::HolderSequenceInfo<
    CORBA::TypeCodeSeq, ZORV::ReferenceSlot<CORBA::TypeCode_var, &CORBA::_tc_TypeCode>, &CORBA::_stc_TypeCode>>
    marshaller_typecode_seq;

}  // namespace

constinit CORBA::StaticTypeInfo* _marshaller__seq_TypeCode = &marshaller_typecode_seq.value;

void operator<<=(CORBA::Any& any, const CORBA::TypeCodeSeq& seq) {
  any.from_static_any(CORBA::StaticAny(_marshaller__seq_TypeCode, &seq));
}

// Takes ownership of seq, which must not be null; it is deleted even if the insertion throws.
void operator<<=(CORBA::Any& any, CORBA::TypeCodeSeq* seq) {
  std::unique_ptr<CORBA::TypeCodeSeq> adopted(seq);
  any <<= *adopted;
}

CORBA::Boolean operator>>=(const CORBA::Any& any, CORBA::TypeCodeSeq& seq) {
  CORBA::StaticAny target(_marshaller__seq_TypeCode, &seq);
  return any.to_static_any(target);
}

// On failure seq keeps its old value.
CORBA::Boolean operator>>=(const CORBA::Any& any, const CORBA::TypeCodeSeq*& seq) {
  CORBA::StaticValueType value = nullptr;
  if (!any.to_static_any(_marshaller__seq_TypeCode, value)) return FALSE;
  seq = static_cast<const CORBA::TypeCodeSeq*>(value);
  return TRUE;
}
