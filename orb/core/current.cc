#include <zorv/core/current.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/orb.h>
#include <zorv/types/dii.h>

#include "core/orb_impl.h"

namespace CORBA {

Principal_ptr PrincipalCurrent_impl::get_principal() {
  // Without an ORB no request is being served.
  ORB_var orb = ZORV::ProcessOrb::get();
  ORBInvokeRec* served = orb ? orb->get_current_invoke_rec() : nullptr;
  return served ? Principal::_duplicate(served->principal()) : nullptr;
}

}  // namespace CORBA
