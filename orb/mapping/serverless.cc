#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/serverless.h>

#include <ostream>

namespace CORBA {

void MagicChecker::_raise_invalid() { zorv_throw(BAD_PARAM(0, COMPLETED_NO)); }

void MagicChecker::_check(const Exception& ex) const {
  if (magic_ != valid) zorv_throw(ex);
}

Boolean MagicChecker::_report_invalid() {
  if (ZORV::Logger::IsLogged(ZORV::Logger::Warning)) {
    ZORVMT::AutoDebugLock lock;
    ZORV::Logger::Stream(ZORV::Logger::Warning) << "invalid object reference" << std::endl;
  }
  return FALSE;
}

Long ServerlessObject::_refcnt() const {
  _check();
  // Acquire, so that a holder that finds itself the last sees what the others did before they let go.
  return refs_.load(std::memory_order_acquire);
}

}  // namespace CORBA
