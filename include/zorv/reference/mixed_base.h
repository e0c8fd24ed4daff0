// The base of a plain or local interface that has an abstract base: its references are object references and
// abstract interfaces at once. Joining the two roots in one class gives the mapping's release and is_nil one best
// match for such a reference, where a pointer that converts to both Object_ptr and AbstractBase_ptr would make the
// call ambiguous. Used like any object reference, from any thread.
#pragma once

#include <zorv/reference/object.h>
#include <zorv/types/value.h>

namespace CORBA {

class MixedBase : public virtual Object, public virtual AbstractBase {
 protected:
  MixedBase() = default;
  ~MixedBase() override = default;
};

using MixedBase_ptr = MixedBase*;

// A mixed reference is counted as the object it is.
inline Boolean is_nil(MixedBase_ptr p) { return p == nullptr; }
inline void release(MixedBase_ptr p) { release(static_cast<Object_ptr>(p)); }

}  // namespace CORBA
