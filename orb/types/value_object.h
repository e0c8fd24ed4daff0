// Object references lie above the valuetype runtime, which reaches them only through their marshaller,
// CORBA::_stc_Object, defined with the object reference.
#pragma once

#include <zorv/types/static.h>

namespace ZORV {

// Gives back the reference in obj and leaves it nil.
inline void release_object(CORBA::Object_ptr& obj) {
  if (obj) CORBA::_stc_Object->release(&obj);
}

}  // namespace ZORV
