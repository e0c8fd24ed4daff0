// Object references lie above the valuetype runtime, which reaches them only through their marshaller, defined with
// the object reference. The reference to it is weak, so that the runtime links where that marshaller is absent:
// writing a reference then fails the stream and reading one answers FALSE.
#pragma once

#include <zorv/types/static.h>

namespace CORBA {
extern StaticTypeInfo* _stc_Object __attribute__((weak));
}  // namespace CORBA

namespace ZORV {

// The marshaller of object references, or null.
inline CORBA::StaticTypeInfo* object_marshaller() { return &CORBA::_stc_Object ? CORBA::_stc_Object : nullptr; }

// Gives back the reference in obj and leaves it nil.
inline void release_object(CORBA::Object_ptr& obj) {
  if (!obj) return;
  if (CORBA::StaticTypeInfo* stc = object_marshaller()) stc->release(&obj);
}

}  // namespace ZORV
