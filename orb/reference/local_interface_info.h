// The static marshaller and any operators of a local interface that has a TypeCode. Values are X_ptr slots. A
// reference travels as a plain object reference, so only a nil one can be written: a local object has no IOR, and
// writing one sets the encoder's failed flag. A decoded reference converts only when it denotes a local object.
//
// The marshallers hold no state; each is constant-initialised, never destroyed, and shared by every thread.
#pragma once

#include <zorv/reference/local_interface.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

namespace ZORV {

template <class X, CORBA::TypeCodeConst* Tc>
class LocalInterfaceInfo final : public CORBA::StaticTypeInfo {
 public:
  constexpr LocalInterfaceInfo() = default;

  CORBA::StaticValueType create() const override { return new X*(nullptr); }
  void assign(CORBA::StaticValueType dst, const void* src) const override {
    X*& slot = *static_cast<X**>(dst);
    X* fresh = X::_duplicate(*static_cast<X* const*>(src));
    CORBA::release(slot);
    slot = fresh;
  }
  void free(CORBA::StaticValueType v) const override {
    if (!v) return;
    CORBA::release(*static_cast<X**>(v));
    delete static_cast<X**>(v);
  }
  void release(CORBA::StaticValueType v) const override {
    X*& slot = *static_cast<X**>(v);
    CORBA::release(slot);
    slot = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override {
    CORBA::Object_var plain;
    if (!CORBA::_stc_Object->demarshal(dec, &plain._for_demarshal())) return FALSE;
    X* narrowed = X::_narrow(plain);
    if (plain && !narrowed) return FALSE;
    X*& slot = *static_cast<X**>(v);
    CORBA::release(slot);
    slot = narrowed;
    return TRUE;
  }
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override {
    CORBA::Object_ptr plain = *static_cast<X**>(v);
    CORBA::_stc_Object->marshal(enc, &plain);
  }
  CORBA::TypeCode_ptr typecode() override { return *Tc; }
};

template <class X>
void insert_local(CORBA::Any& any, CORBA::StaticTypeInfo* info, X* ref) {
  any.from_static_any(CORBA::StaticAny(info, &ref));
}

template <class X>
CORBA::Boolean extract_local(const CORBA::Any& any, CORBA::StaticTypeInfo* info, X*& ref) {
  CORBA::StaticValueType value = nullptr;
  if (!any.to_static_any(info, value)) return FALSE;
  ref = *static_cast<X**>(value);
  return TRUE;
}

}  // namespace ZORV

// Defines what ZORV_LOCAL_INTERFACE_ANY declares, through the marshaller info.
#define ZORV_DEFINE_LOCAL_INTERFACE_ANY(X, info)                                      \
  void operator<<=(CORBA::Any& any, X* ref) { ::ZORV::insert_local(any, info, ref); } \
  void operator<<=(CORBA::Any& any, X** ref) {                                        \
    ::ZORV::insert_local(any, info, *ref);                                            \
    CORBA::release(*ref);                                                             \
    *ref = nullptr;                                                                   \
  }                                                                                   \
  CORBA::Boolean operator>>=(const CORBA::Any& any, X*& ref) { return ::ZORV::extract_local(any, info, ref); }
