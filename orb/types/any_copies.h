// The three moves between an any and a value of a hand-written type that its any operators make, through the type's
// static marshaller: a copy in, a copy out, and a look at the value the any holds, which stays the any's.
#pragma once

#include <zorv/types/any.h>
#include <zorv/types/static.h>

namespace ZORV {

template <class T>
void insert_copy(CORBA::Any& any, CORBA::StaticTypeInfo* info, const T& value) {
  any.from_static_any(CORBA::StaticAny(info, &value));
}

template <class T>
CORBA::Boolean extract_copy(const CORBA::Any& any, CORBA::StaticTypeInfo* info, T& value) {
  CORBA::StaticAny sa(info, &value);
  return any.to_static_any(sa);
}

template <class T>
CORBA::Boolean extract_lent(const CORBA::Any& any, CORBA::StaticTypeInfo* info, const T*& value) {
  CORBA::StaticValueType held = nullptr;
  if (!any.to_static_any(info, held)) return FALSE;
  value = static_cast<const T*>(held);
  return TRUE;
}

}  // namespace ZORV

// The four any operators of a hand-written struct, exception or sequence type, through its marshaller info: copy in,
// adopt, copy out and look.
#define ZORV_VALUE_ANY_OPERATORS(type, info)                                                                      \
  void operator<<=(CORBA::Any& any, const type& value) { ZORV::insert_copy(any, info, value); }                   \
  void operator<<=(CORBA::Any& any, type* value) {                                                                \
    ZORV::insert_copy(any, info, *value);                                                                         \
    delete value;                                                                                                 \
  }                                                                                                               \
  CORBA::Boolean operator>>=(const CORBA::Any& any, type& value) { return ZORV::extract_copy(any, info, value); } \
  CORBA::Boolean operator>>=(const CORBA::Any& any, const type*& value) { return ZORV::extract_lent(any, info, value); }
