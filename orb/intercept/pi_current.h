// PICurrent: the slot values of the calling thread, one any per slot that ORB initializers allocated. The process
// has one, made on first use and never destroyed; every ORB hands out that object as "PICurrent". Each thread
// reaches only its own values, so no lock is taken.
#pragma once

#include <zorv/intercept/portable_interceptor.h>

namespace ZORV {

class Current_impl final : public PortableInterceptor::Current, public CORBA::LocalObject {
 public:
  // The process's object, not duplicated.
  static Current_impl* instance();

  // InvalidSlot for an id not below the number of slots allocated.
  CORBA::Any* get_slot(PortableInterceptor::SlotId id) override;
  void set_slot(PortableInterceptor::SlotId id, const CORBA::Any& data) override;

  // The calling thread's values, grown to the number of slots allocated.
  static CORBA::AnySeq& slots();
};

}  // namespace ZORV
