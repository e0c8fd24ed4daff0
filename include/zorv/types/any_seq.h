// The any operators of the unbounded sequences of the basic types, as generated code provides them for every
// sequence type of its own: copying and consuming insertion, extraction into a caller's sequence, and extraction of a
// pointer to a sequence that the any keeps until it is next written, reset, assigned or destroyed. Each goes through
// the sequence's static marshaller, which supplies the TypeCode (an anonymous sequence of the element's basic type)
// and the encoding.
#pragma once

#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>
#include <zorv/types/any.h>

// Element type and sequence tag of each basic sequence.
#define ZORV_BASIC_SEQUENCES(X)       \
  X(CORBA::Any, ZORV_TID_DEF)         \
  X(CORBA::Char, ZORV_TID_CHAR)       \
  X(CORBA::Boolean, ZORV_TID_BOOL)    \
  X(CORBA::Octet, ZORV_TID_OCTET)     \
  X(CORBA::UShort, ZORV_TID_DEF)      \
  X(CORBA::ULong, ZORV_TID_DEF)       \
  X(CORBA::Short, ZORV_TID_DEF)       \
  X(CORBA::Long, ZORV_TID_DEF)        \
  X(CORBA::LongLong, ZORV_TID_DEF)    \
  X(CORBA::ULongLong, ZORV_TID_DEF)   \
  X(CORBA::Float, ZORV_TID_DEF)       \
  X(CORBA::Double, ZORV_TID_DEF)      \
  X(CORBA::LongDouble, ZORV_TID_DEF)  \
  X(CORBA::WChar, ZORV_TID_WCHAR)     \
  X(CORBA::WString_var, ZORV_TID_DEF) \
  X(CORBA::String_var, ZORV_TID_DEF)

#define ZORV_DECLARE_SEQUENCE_ANY_OPERATORS(element, tid)                             \
  void operator<<=(CORBA::Any& any, const SequenceTmpl<element, tid>& seq);           \
  void operator<<=(CORBA::Any& any, SequenceTmpl<element, tid>* seq);                 \
  CORBA::Boolean operator>>=(const CORBA::Any& any, SequenceTmpl<element, tid>& seq); \
  CORBA::Boolean operator>>=(const CORBA::Any& any, const SequenceTmpl<element, tid>*& seq);
ZORV_BASIC_SEQUENCES(ZORV_DECLARE_SEQUENCE_ANY_OPERATORS)
#undef ZORV_DECLARE_SEQUENCE_ANY_OPERATORS
