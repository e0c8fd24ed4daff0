// How a caller waits for the answer of its record, in each client concurrency model.
#include "core/orb_impl.h"

#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/core/interception.h>
#include <zorv/reference/address.h>
#include <zorv/reference/object.h>
#include "thread/mt_manager.h"

#include <memory>

namespace CORBA {

// ---- Waiting ----

namespace {

// Kept out of line so that wait carries only the level test on its usual path.
[[gnu::cold, gnu::noinline]] void log_wait(const ORBInvokeRec* rec) {
  ZORVMT::AutoDebugLock lock;
  ZORV::Logger::Stream(ZORV::Logger::ORB) << "ORB::wait for " << static_cast<const void*>(rec) << std::endl;
}

}  // namespace

Boolean ORB::wait(ORBInvokeRec* rec, Long timeout) {
  ZORV_ASSERT(rec != nullptr);
  ZORV::lend_interceptor_lock();
  if (ZORV::Logger::IsLogged(ZORV::Logger::ORB)) [[unlikely]]
    log_wait(rec);
  // The wait holds a reference of its own, so the record outlives a release by another thread
  // meanwhile. Hold gives it back on every way out, exceptions included.
  ORBInvokeRec::_duplicate(rec);
  struct Hold {
    ORBInvokeRec* rec;
    ~Hold() { ORBInvokeRec::_release(rec); }
  } hold{rec};
  // A caller drives the dispatcher itself in the reactive model, and in the threaded one when it
  // is a reader thread, which could not read replies while it merely blocked. Other callers sleep
  // until the record is answered.
  const bool drive =
      ZORV::MTManager::reactive_client() || (ZORV::MTManager::threaded_client() && ZORV::ReaderThread::is_current());
  if (!drive) return rec->await(timeout);
  // The adapter that carries the record may name a dispatcher for it; otherwise the ORB's own is
  // driven.
  Dispatcher* d = rec->oa() != nullptr ? rec->oa()->dispatcher_for(rec) : nullptr;
  return rec->await_driving(d != nullptr ? d : dispatcher(), timeout);
}

// ---- Synchronous forms ----

InvokeStatus ORB::invoke(Object_ptr& obj, ORBRequest* req, Principal_ptr pr, Boolean response_expected) {
  ORBInvokeRec* rec = invoke_async(obj, req, pr, response_expected);
  // Without a record there is no reply to collect.
  if (rec == nullptr) return InvokeSucceeded;
  if (!response_expected) {
    // Answered by the ORB itself: nobody waits for a oneway.
    ORBInvokeRec::_release(rec);
    return InvokeSucceeded;
  }
  ZORV_ASSERT(wait(rec, -1));
  ORBRequest* answered;
  Short ad;
  Object_var forward;
  const InvokeStatus status = get_invoke_reply(rec, forward.out(), answered, ad);
  // The caller's reference is swapped for the new one, so obj must be a reference the caller owns.
  // The request is not sent again here: the caller does that on seeing InvokeForwarded.
  if (status == InvokeForwarded) {
    CORBA::release(obj);
    obj = forward._retn();
  }
  return status;
}

LocateStatus ORB::locate(Object_ptr& obj) {
  ORBInvokeRec* rec = locate_async(obj);
  ZORV_ASSERT(wait(rec, -1));
  Short ad;
  Object_var forward;
  const LocateStatus status = get_locate_reply(rec, forward.out(), ad);
  if (status == LocateForwarded) {
    CORBA::release(obj);
    obj = forward._retn();
  }
  return status;
}

LocateStatus ORB::bind(const char* repoid, const ObjectTag& tag, Address* addr, Object_ptr& obj) {
  ORBInvokeRec* rec = bind_async(repoid, tag, addr);
  ZORV_ASSERT(wait(rec, -1));
  Object_var found;
  const LocateStatus status = get_bind_reply(rec, found.out());
  // Unlike invoke and locate, this overwrites obj without releasing it, so callers pass one that
  // holds no reference.
  obj = found._retn();
  return status;
}

// An explicit address is the only one tried; a null one means the configured list, in order.
// Addresses that do not parse are skipped, and nil is returned when none has the object.
Object_ptr ORB::bind(const char* repoid, const ObjectTag& tag, const char* addr) {
  std::vector<std::string> addrs;
  if (addr != nullptr) {
    addrs.emplace_back(addr);
  } else {
    addrs = bind_addrs_;
  }
  for (const std::string& text : addrs) {
    std::unique_ptr<Address> parsed(Address::parse(text.c_str()));
    if (!parsed) {
      if (ZORV::Logger::IsLogged(ZORV::Logger::Warning)) {
        ZORVMT::AutoDebugLock lock;
        ZORV::Logger::Stream(ZORV::Logger::Warning) << "Warning: bad bind address: " << text << std::endl;
      }
      continue;
    }
    Object_ptr found = Object::_nil();
    if (bind(repoid, tag, parsed.get(), found) == LocateObjectHere) return found;
    // Any status but LocateObjectHere, a forward included, moves on to the next address, so a
    // reference that came with it is given back first.
    CORBA::release(found);
  }
  return Object::_nil();
}

Object_ptr ORB::bind(const char* repoid, const char* addr) { return bind(repoid, ObjectTag(), addr); }

}  // namespace CORBA
