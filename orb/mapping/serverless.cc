#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/serverless.h>

#include <ostream>

namespace CORBA {

void MagicChecker::_check() const {
  if (magic_ != valid) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
}

void MagicChecker::_check(const Exception& ex) const {
  if (magic_ != valid) zorv_throw(ex);
}

Boolean MagicChecker::_check_nothrow() const {
  if (magic_ == valid) return TRUE;
  if (ZORV::Logger::IsLogged(ZORV::Logger::Warning)) {
    ZORVMT::AutoDebugLock lock;
    ZORV::Logger::Stream(ZORV::Logger::Warning) << "invalid object reference" << std::endl;
  }
  return FALSE;
}

void ServerlessObject::_ref() {
  _check();
  refs_.fetch_add(1, std::memory_order_relaxed);
}

Boolean ServerlessObject::_deref() {
  if (!_check_nothrow()) return FALSE;
  // The last reference's owner deletes the object: everything the others did with it must be seen by then.
  return refs_.fetch_sub(1, std::memory_order_acq_rel) <= 1;
}

Long ServerlessObject::_refcnt() const {
  _check();
  // Acquire, so that a holder that finds itself the last sees what the others did before they let go.
  return refs_.load(std::memory_order_acquire);
}

}  // namespace CORBA
