#include "core/request_support.h"

#include <zorv/base/debug_lock.h>
#include <zorv/base/scope_exit.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>
#include <zorv/core/interception.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/types/static.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/typecode.h>

#include <memory>
#include <ostream>

#include "core/orb_impl.h"

namespace ZORV {

CORBA::ORB_var request_orb(CORBA::Object_ptr target) { return CORBA::ORB::_duplicate(target->_orbnc()); }

CORBA::Boolean demarshal_argument(CORBA::StaticAny& value, CORBA::DataDecoder& decoder, bool may_take) {
  CORBA::Buffer& buffer = *decoder.buffer();
  buffer.allow_hand_over(may_take && value.type() == CORBA::_stcseq_octet);
  const ScopeExit deny([&] { buffer.allow_hand_over(false); });
  return value.demarshal(decoder);
}

CORBA::InvokeStatus report_server_outcome(CORBA::ORBInvokeRec* rec, CORBA::Exception* ex) noexcept {
  const CORBA::InvokeStatus status = ex == nullptr                                      ? CORBA::InvokeSucceeded
                                     : CORBA::SystemException::_downcast(ex) != nullptr ? CORBA::InvokeSystemException
                                                                                        : CORBA::InvokeUserException;
  try {
    ServerInterception* pi = server_interception();
    if (pi != nullptr && rec != nullptr && rec->requestinfo() != nullptr) pi->set_exception(rec->requestinfo(), ex);
  } catch (...) {
    // The outcome stands whatever the interceptor layer makes of it.
  }
  return status;
}

void abandon_record(CORBA::ORBInvokeRec* rec) noexcept {
  try {
    CORBA::ORB_var orb = ProcessOrb::get();
    if (CORBA::is_nil(orb)) {
      CORBA::ORBInvokeRec::_release(rec);
      return;
    }
    orb->cancel(rec);
    CORBA::Object_var forward;
    CORBA::ORBRequest* req = nullptr;
    CORBA::Short ad = 0;
    orb->get_invoke_reply(rec, forward.out(), req, ad);
  } catch (...) {
    // What the request stores while it goes concerns no one any more.
  }
}

bool describes_value(CORBA::TypeCode_ptr tc) {
  if (tc == nullptr) return false;
  const CORBA::TCKind kind = tc->unalias()->kind();
  return kind != CORBA::tk_void && kind != CORBA::tk_null;
}

CORBA::Exception* system_outcome(CORBA::Exception* ex) {
  if (ex != nullptr && CORBA::SystemException::_downcast(ex) != nullptr) return ex;
  CORBA::UnknownUserException* unknown = CORBA::UnknownUserException::_downcast(ex);
  if (unknown != nullptr) {
    // Its body has the wire form of every system exception: the id, the minor code and the completion status.
    try {
      CORBA::StaticAny& read = unknown->exception(TCUNKNOWN::instance());
      return static_cast<CORBA::UNKNOWN*>(read.value())->_clone();
    } catch (const CORBA::SystemException&) {
    }
  }
  return new CORBA::MARSHAL(0, CORBA::COMPLETED_MAYBE);
}

bool returns_from_forward(const CORBA::Exception* ex) {
  const CORBA::SystemException* sys = CORBA::SystemException::_downcast(ex);
  if (sys == nullptr || sys->completed() != CORBA::COMPLETED_NO) return false;
  return CORBA::COMM_FAILURE::_downcast(ex) != nullptr || CORBA::TRANSIENT::_downcast(ex) != nullptr ||
         CORBA::OBJECT_NOT_EXIST::_downcast(ex) != nullptr;
}

bool usable_forward(CORBA::Object_ptr target) { return !CORBA::is_nil(target) && target->_ior() != nullptr; }

CORBA::SystemException* refused_forward(CORBA::Object_ptr target, int resends) {
  if (!usable_forward(target)) return new CORBA::MARSHAL(0, CORBA::COMPLETED_NO);
  if (resends >= max_call_resends) return new CORBA::TRANSIENT(0, CORBA::COMPLETED_NO);
  return nullptr;
}

bool usable_disposition(CORBA::Short ad) { return ad >= CORBA::IOR::KEY_ADDR && ad <= CORBA::IOR::REFERENCE_ADDR; }

}  // namespace ZORV
