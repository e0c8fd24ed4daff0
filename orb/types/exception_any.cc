// The standard system exceptions in anys: their TypeCodes, marshallers and operators, one template for all 31.
#include <zorv/cdr/codec.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/typecode.h>

#include <memory>
#include <string>

#include "types/exception_wire.h"

namespace ZORV {

// Each exception class has one marshaller, made on first use and never deleted, so pointers to it
// stay valid while the process shuts down.
template <class E>
SystemExceptionInfo<E>* SystemExceptionInfo<E>::instance() {
  static SystemExceptionInfo* const made = new SystemExceptionInfo;
  return made;
}

template <class E>
CORBA::Boolean SystemExceptionInfo<E>::demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const {
  // The wire form begins with the repository id, which has to be read to reach the members. The
  // class to fill is already settled by E.
  std::string repoid;
  return decode_system_exception(dec, repoid, *static_cast<E*>(v));
}

template <class E>
void SystemExceptionInfo<E>::marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const {
  encode_system_exception(enc, E::repository_id, *static_cast<const E*>(v));
}

namespace {

// The TypeCode constant of each class.
template <class E>
CORBA::TypeCode_ptr typecode_of();
// Gives each class its specialisation. The primary template has no body, so a class missing from
// the list cannot be built.
#define ZORV_SYSTEM_EXCEPTION_TYPECODE(name)       \
  template <>                                      \
  CORBA::TypeCode_ptr typecode_of<CORBA::name>() { \
    return CORBA::_tc_##name;                      \
  }
ZORV_SYSTEM_EXCEPTIONS(ZORV_SYSTEM_EXCEPTION_TYPECODE)
#undef ZORV_SYSTEM_EXCEPTION_TYPECODE

}  // namespace

template <class E>
CORBA::TypeCode_ptr SystemExceptionInfo<E>::typecode() {
  return typecode_of<E>();
}

template <class E>
void StandardSystemException<E>::_encode_any(CORBA::Any& any) const {
  // The cast selects the operator written for E. Passed as a plain Exception, the object would
  // reach the general operator, which calls _encode_any again without end.
  any <<= static_cast<const E&>(*this);
}

template <class E>
void insert(CORBA::Any& any, const E& exception) {
  any.from_static_any(CORBA::StaticAny(SystemExceptionInfo<E>::instance(), &exception));
}

template <class E>
void insert(CORBA::Any& any, E* exception) {
  // Takes ownership, so the exception is deleted on return even when the insertion throws. A null
  // pointer inserts a default-built E.
  std::unique_ptr<E> adopted(exception ? exception : new E);
  insert(any, *adopted);
}

template <class E>
CORBA::Boolean extract(const CORBA::Any& any, E& exception) {
  // The static any wraps the caller's own object, so the extracted members are written straight
  // into it.
  CORBA::StaticAny target(SystemExceptionInfo<E>::instance(), &exception);
  return any.to_static_any(target);
}

template <class E>
CORBA::Boolean extract(const CORBA::Any& any, E*& exception) {
  CORBA::StaticValueType value = nullptr;
  // On FALSE the caller's pointer keeps its old value. On success it points at the extracted value
  // itself, not at a copy made for the caller.
  if (!any.to_static_any(SystemExceptionInfo<E>::instance(), value)) return FALSE;
  exception = static_cast<E*>(value);
  return TRUE;
}

}  // namespace ZORV

// The templates are instantiated explicitly because their member definitions are visible only in
// this source file. The four operators of each class merely forward to the insert and extract
// overloads above.
#define ZORV_SYSTEM_EXCEPTION_ANY(name)                                                                               \
  template class ZORV::SystemExceptionInfo<CORBA::name>;                                                              \
  template class ZORV::StandardSystemException<CORBA::name>;                                                          \
  void operator<<=(CORBA::Any& any, const CORBA::name& exception) { ZORV::insert(any, exception); }                   \
  void operator<<=(CORBA::Any& any, CORBA::name* exception) { ZORV::insert(any, exception); }                         \
  CORBA::Boolean operator>>=(const CORBA::Any& any, CORBA::name& exception) { return ZORV::extract(any, exception); } \
  CORBA::Boolean operator>>=(const CORBA::Any& any, CORBA::name*& exception) { return ZORV::extract(any, exception); }
ZORV_SYSTEM_EXCEPTIONS(ZORV_SYSTEM_EXCEPTION_ANY)
#undef ZORV_SYSTEM_EXCEPTION_ANY

void operator<<=(CORBA::Any& any, const CORBA::Exception& exception) { exception._encode_any(any); }

void operator<<=(CORBA::Any& any, CORBA::Exception* exception) {
  // Adopted at once, so the exception is deleted even if _encode_any throws. Null leaves the any
  // as it was, unlike the typed pointer operators, which insert a default exception.
  std::unique_ptr<CORBA::Exception> adopted(exception);
  if (adopted) adopted->_encode_any(any);
}
