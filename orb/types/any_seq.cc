/*
 * Moves the basic sequence types into and out of an any through the shift operators. A template
 * specialization ties each sequence type to its static marshaller, and the insert and extract
 * templates hand that marshaller and the sequence to the any. Extraction either fills the caller's
 * sequence or lends a pointer to one the any keeps. The operators are stamped out by a macro over
 * ZORV_BASIC_SEQUENCES.
 */
#include <zorv/types/any_seq.h>
#include <zorv/types/static.h>

namespace {

// The marshaller of each basic sequence type.
template <class Seq>
CORBA::StaticTypeInfo* marshaller();

// The general template has no body, so each element and tid pair in ZORV_BASIC_SEQUENCES needs a
// matching specialization here, placed before the operators that use it.
#define ZORV_SEQUENCE_MARSHALLER(element, tid, name)                \
  template <>                                                       \
  CORBA::StaticTypeInfo* marshaller<SequenceTmpl<element, tid>>() { \
    return CORBA::_stcseq_##name;                                   \
  }
ZORV_SEQUENCE_MARSHALLER(CORBA::Any, ZORV_TID_DEF, any)
ZORV_SEQUENCE_MARSHALLER(CORBA::Char, ZORV_TID_CHAR, char)
ZORV_SEQUENCE_MARSHALLER(CORBA::Boolean, ZORV_TID_BOOL, boolean)
ZORV_SEQUENCE_MARSHALLER(CORBA::Octet, ZORV_TID_OCTET, octet)
ZORV_SEQUENCE_MARSHALLER(CORBA::UShort, ZORV_TID_DEF, ushort)
ZORV_SEQUENCE_MARSHALLER(CORBA::ULong, ZORV_TID_DEF, ulong)
ZORV_SEQUENCE_MARSHALLER(CORBA::Short, ZORV_TID_DEF, short)
ZORV_SEQUENCE_MARSHALLER(CORBA::Long, ZORV_TID_DEF, long)
ZORV_SEQUENCE_MARSHALLER(CORBA::LongLong, ZORV_TID_DEF, longlong)
ZORV_SEQUENCE_MARSHALLER(CORBA::ULongLong, ZORV_TID_DEF, ulonglong)
ZORV_SEQUENCE_MARSHALLER(CORBA::Float, ZORV_TID_DEF, float)
ZORV_SEQUENCE_MARSHALLER(CORBA::Double, ZORV_TID_DEF, double)
ZORV_SEQUENCE_MARSHALLER(CORBA::LongDouble, ZORV_TID_DEF, longdouble)
ZORV_SEQUENCE_MARSHALLER(CORBA::WChar, ZORV_TID_WCHAR, wchar)
ZORV_SEQUENCE_MARSHALLER(CORBA::WString_var, ZORV_TID_DEF, wstring)
ZORV_SEQUENCE_MARSHALLER(CORBA::String_var, ZORV_TID_DEF, string)
#undef ZORV_SEQUENCE_MARSHALLER

template <class Seq>
void insert(CORBA::Any& any, const Seq& seq) {
  any.from_static_any(CORBA::StaticAny(marshaller<Seq>(), &seq));
}

template <class Seq>
CORBA::Boolean extract(const CORBA::Any& any, Seq& seq) {
  // The wrapper points at the caller's sequence, so the value is decoded straight into it.
  CORBA::StaticAny sa(marshaller<Seq>(), &seq);
  return any.to_static_any(sa);
}

template <class Seq>
CORBA::Boolean extract(const CORBA::Any& any, const Seq*& seq) {
  // On failure seq keeps its old value. The cast from the untyped pointer holds because the same
  // Seq chose the marshaller. The result stays the any's and lasts until its next write.
  CORBA::StaticValueType value = nullptr;
  if (!any.to_static_any(marshaller<Seq>(), value)) return FALSE;
  seq = static_cast<const Seq*>(value);
  return TRUE;
}

}  // namespace

// The pointer form of insertion adopts: it copies, then deletes, so seq must be non-null, come
// from new and not be used afterwards.
#define ZORV_DEFINE_SEQUENCE_ANY_OPERATORS(element, tid)                                                           \
  void operator<<=(CORBA::Any& any, const SequenceTmpl<element, tid>& seq) { insert(any, seq); }                   \
  void operator<<=(CORBA::Any& any, SequenceTmpl<element, tid>* seq) {                                             \
    insert(any, *seq);                                                                                             \
    delete seq;                                                                                                    \
  }                                                                                                                \
  CORBA::Boolean operator>>=(const CORBA::Any& any, SequenceTmpl<element, tid>& seq) { return extract(any, seq); } \
  CORBA::Boolean operator>>=(const CORBA::Any& any, const SequenceTmpl<element, tid>*& seq) {                      \
    return extract(any, seq);                                                                                      \
  }
ZORV_BASIC_SEQUENCES(ZORV_DEFINE_SEQUENCE_ANY_OPERATORS)
#undef ZORV_DEFINE_SEQUENCE_ANY_OPERATORS
