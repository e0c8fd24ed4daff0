// The unbounded sequences of the basic types that the CORBA module names, with their _var and _out holders. Their
// marshallers and any operators are those of the basic sequences (<zorv/types/any_seq.h>).
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>
#include <zorv/mapping/var.h>

namespace CORBA {

#define ZORV_BASIC_SEQUENCE_TYPES(name, ...) \
  using name = __VA_ARGS__;                  \
  using name##_var = TSeqVar<name>;          \
  using name##_out = TSeqOut<name>;
ZORV_BASIC_SEQUENCE_TYPES(AnySeq, SequenceTmpl<Any, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(BooleanSeq, SequenceTmpl<Boolean, ZORV_TID_BOOL>)
ZORV_BASIC_SEQUENCE_TYPES(CharSeq, SequenceTmpl<Char, ZORV_TID_CHAR>)
ZORV_BASIC_SEQUENCE_TYPES(WCharSeq, SequenceTmpl<WChar, ZORV_TID_WCHAR>)
ZORV_BASIC_SEQUENCE_TYPES(OctetSeq, SequenceTmpl<Octet, ZORV_TID_OCTET>)
ZORV_BASIC_SEQUENCE_TYPES(ShortSeq, SequenceTmpl<Short, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(UShortSeq, SequenceTmpl<UShort, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(LongSeq, SequenceTmpl<Long, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(ULongSeq, SequenceTmpl<ULong, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(LongLongSeq, SequenceTmpl<LongLong, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(ULongLongSeq, SequenceTmpl<ULongLong, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(FloatSeq, SequenceTmpl<Float, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(DoubleSeq, SequenceTmpl<Double, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(LongDoubleSeq, SequenceTmpl<LongDouble, ZORV_TID_DEF>)
ZORV_BASIC_SEQUENCE_TYPES(StringSeq, StringSequenceTmpl<String_var>)
ZORV_BASIC_SEQUENCE_TYPES(WStringSeq, WStringSequenceTmpl<WString_var>)
#undef ZORV_BASIC_SEQUENCE_TYPES

}  // namespace CORBA
