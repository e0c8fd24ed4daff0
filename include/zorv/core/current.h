// The current objects: CORBA::Current, the base of every object that tells the calling thread about the request it
// serves (the object adapter's and the interceptors' currents derive from it), and CORBA::PrincipalCurrent, which
// names the principal that sent that request. The ORB answers "PrincipalCurrent" with a PrincipalCurrent_impl.
//
// They are local objects: never marshalled, without an IOR. Any thread may use one; each thread sees its own
// request.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>
#include <zorv/reference/local_interface.h>
#include <zorv/reference/object.h>

namespace CORBA {

ZORV_DECLARE_INTERFACE(Current)
class Current : public virtual Object {
  ZORV_LOCAL_INTERFACE(Current, "IDL:omg.org/CORBA/Current:1.0", Object)
};

ZORV_DECLARE_INTERFACE(PrincipalCurrent)
class PrincipalCurrent : public virtual Current {
  ZORV_LOCAL_INTERFACE(PrincipalCurrent, "IDL:omg.org/CORBA/PrincipalCurrent:1.0", Current)

  // A new reference to the principal of the request the calling thread serves; nil outside any request, and for a
  // request that came without one.
  virtual Principal_ptr get_principal() = 0;
};

class PrincipalCurrent_impl : public virtual PrincipalCurrent, public virtual LocalObject {
 public:
  Principal_ptr get_principal() override;
};

}  // namespace CORBA
