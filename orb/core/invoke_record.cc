#include <zorv/base/assert.h>
#include <zorv/core/dispatcher.h>
#include <zorv/core/interception.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>

#include <chrono>
#include <utility>

#include "base/spare_block.h"

namespace CORBA {

namespace {

[[gnu::cold, gnu::noinline]] void let_go(ObjVar<Object>& obj, ObjVar<ORBRequest>& req, ObjVar<Principal>& pr) {
  obj = Object::_nil();
  req = static_cast<ORBRequest*>(nullptr);
  pr = static_cast<Principal*>(nullptr);
}

// A pass of d, if no other thread drives it, that a timer ends after ms milliseconds.
[[gnu::noinline]] bool drive_within(Dispatcher* d, Long ms, DriveWaiter* waiter) {
  const Timeout timeout(d, ms);
  return d->run_if_free(waiter);
}

}  // namespace

ORBCallback::~ORBCallback() = default;

Boolean ORBAsyncCallback::waitfor(ORB_ptr, ORBInvokeRec*, Event, Long timeout) {
  ZORVMT::AutoLock lock(mutex_);
  if (timeout < 0) {
    while (!done_) changed_.wait();
  } else if (timeout > 0 && !done_) {
    changed_.timedwait(static_cast<ULong>(timeout));
  }
  return done_;
}

void ORBAsyncCallback::notify(ORB_ptr, ORBInvokeRec*, Event) {
  ZORVMT::AutoLock lock(mutex_);
  done_ = true;
  changed_.broadcast();
}

void* ORBInvokeRec::operator new(std::size_t size) { return ZORV::SpareBlock<ORBInvokeRec>::take(size); }

void ORBInvokeRec::operator delete(void* block, std::size_t size) { ZORV::SpareBlock<ORBInvokeRec>::give(block, size); }

ORBInvokeRec::ORBInvokeRec(ULong id) : id_(id) {}

ORBInvokeRec::~ORBInvokeRec() {
  if (requestinfo_ != nullptr) interception_->release(requestinfo_);
}

ORBInvokeRec* ORBInvokeRec::_duplicate(ORBInvokeRec* rec) {
  if (rec != nullptr) rec->refs_.fetch_add(1, std::memory_order_relaxed);
  return rec;
}

void ORBInvokeRec::_release(ORBInvokeRec* rec) {
  if (rec != nullptr && rec->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete rec;
}

inline bool ORBInvokeRec::reset(RequestType type, ORB_ptr orb, ORBCallback* cb, ObjectAdapter* oa) {
  // A server's record is in the server's tables before it starts, and a connection that closes meanwhile may cancel
  // it: it stays cancelled, and nobody is told of it.
  ZORVMT::AutoLock lock(wait_mutex_);
  if (state_.load(std::memory_order_acquire) == Cancelled) return false;
  type_ = type;
  orb_ = orb;
  cb_ = cb;
  oa_.store(oa, std::memory_order_release);
  target_ = Object::_nil();
  if (bind_ != nullptr) [[unlikely]]
    bind_->addr = nullptr;
  ad_ = 0;
  driver_left_ = false;
  state_.store(Open, std::memory_order_release);
  return true;
}

void ORBInvokeRec::init_invoke(ORB_ptr orb, Object_ptr obj, ORBRequest* req, Principal_ptr pr,
                               Boolean response_expected, ORBCallback* cb, ObjectAdapter* oa) {
  // A record is mostly new here; one that carried a request before lets go of what that one left first.
  if (obj_.in() != nullptr || req_.in() != nullptr || principal_.in() != nullptr) [[unlikely]]
    let_go(obj_, req_, principal_);
  obj_.inout() = Object::_duplicate(obj);
  if (req != nullptr) req->_ref();
  req_.inout() = req;
  if (pr != nullptr) pr->_ref();
  principal_.inout() = pr;
  response_expected_ = response_expected;
  if (!reset(RequestTypeInvoke, orb, cb, oa)) return;
  // Only the server side of a request that an adapter of this process serves is intercepted here.
  ZORV::ServerInterception* pi = ZORV::server_interception();
  if (pi != nullptr && oa != nullptr && oa->is_local()) [[unlikely]]
    intercept_request(pi, orb, req, oa);
}

void ORBInvokeRec::intercept_request(ZORV::ServerInterception* pi, ORB_ptr orb, ORBRequest* req, ObjectAdapter* oa) {
  Object_ptr obj = obj_.in();
  if (requestinfo_ != nullptr) interception_->release(std::exchange(requestinfo_, nullptr));
  interception_ = pi;
  requestinfo_ = pi->create(obj, req->op_name(), request_id(), response_expected_, req->context());
  if (requestinfo_ == nullptr) return;
  // What the first server point raises answers the record here and goes on to the caller, which returns the answered
  // record without handing it to the adapter.
  try {
    pi->receive_request_service_contexts(requestinfo_, req->context(), oa);
  } catch (const SystemException& ex) {
    req->set_out_args(const_cast<SystemException*>(&ex));
    orb->answer_invoke(this, InvokeSystemException, Object::_nil(), req, 0);
    throw;
  } catch (const UserException& ex) {
    if (Object_ptr forward = pi->forward_of(ex)) {
      orb->answer_invoke(this, InvokeForwarded, forward, req, 0);
    } else {
      req->set_out_args(const_cast<UserException*>(&ex));
      orb->answer_invoke(this, InvokeUserException, Object::_nil(), req, 0);
    }
    throw;
  } catch (...) {
    UNKNOWN unknown;
    req->set_out_args(&unknown);
    orb->answer_invoke(this, InvokeSystemException, Object::_nil(), req, 0);
    zorv_throw(unknown);
  }
}

void ORBInvokeRec::init_bind(ORB_ptr orb, const char* repoid, const SequenceTmpl<Octet, ZORV_TID_OCTET>& tag,
                             Address* addr, ORBCallback* cb, ObjectAdapter* oa) {
  obj_ = Object::_nil();
  req_ = static_cast<ORBRequest*>(nullptr);
  principal_ = static_cast<Principal*>(nullptr);
  response_expected_ = TRUE;
  if (bind_ == nullptr) bind_ = std::make_unique<BindTarget>();
  bind_->repoid = repoid;
  bind_->tag = tag;
  if (reset(RequestTypeBind, orb, cb, oa)) bind_->addr = addr;
}

const SequenceTmpl<Octet, ZORV_TID_OCTET>& ORBInvokeRec::tag() const {
  // Never destroyed: a record may be asked while the process exits.
  static const auto* const none = new SequenceTmpl<Octet, ZORV_TID_OCTET>;
  return bind_ != nullptr ? bind_->tag : *none;
}

void ORBInvokeRec::init_locate(ORB_ptr orb, Object_ptr obj, ORBCallback* cb, ObjectAdapter* oa) {
  obj_ = Object::_duplicate(obj);
  req_ = static_cast<ORBRequest*>(nullptr);
  principal_ = static_cast<Principal*>(nullptr);
  response_expected_ = TRUE;
  reset(RequestTypeLocate, orb, cb, oa);
}

Boolean ORBInvokeRec::begin_answer() {
  // Under the lock, so that a cancel either finds the record open or finds this thread counted as notifying.
  ZORVMT::AutoLock lock(wait_mutex_);
  unsigned char open = Open;
  if (!state_.compare_exchange_strong(open, Answering, std::memory_order_acq_rel)) return FALSE;
  notifying_.store(true, std::memory_order_relaxed);
  notifier_ = ZORVMT::Thread::self();
  return TRUE;
}

namespace {

// The outcome stored when an adapter's answer cannot stand: a forward without target, a disposition that names no
// addressing form, or an outcome the caller's request cannot take.
void store_marshal(ORBRequest* req, completion_status completed) {
  if (req == nullptr) return;
  MARSHAL marshal(0, completed);
  req->set_out_args(&marshal);
}

// A forward or a disposition that can stand: storing it calls nobody.
[[gnu::noinline]] bool redirect_stands(InvokeStatus status, Object_ptr target, Short ad) {
  if (status == InvokeForwarded) return !CORBA::is_nil(target);
  return status == InvokeAddressingMode && ad >= 0 && ad <= 2;
}

}  // namespace

Boolean ORBInvokeRec::set_answer_invoke(InvokeStatus status, Object_ptr target, ORBRequest* req, Short ad) {
  if (!begin_answer()) return FALSE;
  if (type_ != RequestTypeInvoke) {
    // An answer of the wrong kind: the record learns that its object is unknown.
    locate_status_ = LocateUnknownObject;
    return TRUE;
  }
  store_invoke_outcome(status, target, req, ad);
  if (requestinfo_ != nullptr) intercept_local_reply();
  return TRUE;
}

// Whether an adapter of this process answers the record: its request's contexts are then the reply's to come.
bool ORBInvokeRec::serves_here() const {
  ObjectAdapter* adapter = oa();
  return adapter != nullptr && adapter->is_local();
}

// A forward's reply carries what the server's interceptors add to it, not the contexts its request came with. The
// interceptors that forwarded it themselves have emptied the list already, before their send_other added to it.
void ORBInvokeRec::forget_request_contexts(ORBRequest& own) {
  if (requestinfo_ == nullptr || !interception_->own_exception(requestinfo_)) own.context()->length(0);
}

// A step of every answer, inline so that it costs the call nothing; set_answer_invoke in this file is its one caller.
inline void ORBInvokeRec::store_invoke_outcome(InvokeStatus status, Object_ptr target, ORBRequest* req, Short ad) {
  ORBRequest* own = req_.in();
  invoke_status_ = status;
  switch (status) {
    case InvokeSucceeded:
    case InvokeSystemException:
    case InvokeUserException:
      if (own != nullptr && req != nullptr && own != req && !own->copy_out_args(req)) {
        store_marshal(own, COMPLETED_YES);
        invoke_status_ = InvokeSystemException;
        if (requestinfo_ != nullptr) {
          MARSHAL marshal(0, COMPLETED_YES);
          interception_->set_exception(requestinfo_, &marshal);
        }
      }
      break;
    case InvokeForwarded:
    case InvokeAddressingMode:
      if (redirect_stands(status, target, ad)) {
        store_redirect(status, target, ad);
      } else {
        store_marshal(own, COMPLETED_MAYBE);
        invoke_status_ = InvokeSystemException;
      }
      break;
    default:
      store_marshal(own, COMPLETED_MAYBE);
      invoke_status_ = InvokeSystemException;
      break;
  }
}

void ORBInvokeRec::intercept_local_reply() {
  ORBRequest* own = req_.in();
  ZORV::ServerInterception* pi = interception_;
  try {
    switch (invoke_status_) {
      case InvokeSucceeded:
        pi->send_reply(requestinfo_);
        break;
      case InvokeForwarded:
        if (!pi->own_exception(requestinfo_)) pi->send_other(requestinfo_, 3, target_.in());
        break;
      case InvokeSystemException:
        if (!pi->own_exception(requestinfo_)) pi->send_exception(requestinfo_, 1);
        break;
      case InvokeUserException:
        if (!pi->own_exception(requestinfo_)) pi->send_exception(requestinfo_, 2);
        break;
      case InvokeAddressingMode:
        pi->send_other(requestinfo_, 5, Object::_nil());
        break;
    }
  } catch (const SystemException& ex) {
    if (own != nullptr) own->set_out_args(const_cast<SystemException*>(&ex));
    invoke_status_ = InvokeSystemException;
  } catch (const UserException& ex) {
    Object_ptr forward = invoke_status_ == InvokeSucceeded ? Object::_nil() : pi->forward_of(ex);
    if (!CORBA::is_nil(forward)) {
      target_ = Object::_duplicate(forward);
      invoke_status_ = InvokeForwarded;
    } else {
      if (own != nullptr) own->set_out_args(const_cast<UserException*>(&ex));
      invoke_status_ = InvokeUserException;
    }
  } catch (...) {
    UNKNOWN unknown;
    if (own != nullptr) own->set_out_args(&unknown);
    invoke_status_ = InvokeSystemException;
  }
}

Boolean ORBInvokeRec::set_answer_bind(LocateStatus status, Object_ptr target) {
  if (!begin_answer()) return FALSE;
  if (type_ == RequestTypeInvoke) {
    store_marshal(req_.in(), COMPLETED_MAYBE);
    invoke_status_ = InvokeSystemException;
    return TRUE;
  }
  locate_status_ = status == LocateAddressingMode || type_ != RequestTypeBind ? LocateUnknownObject : status;
  if (locate_status_ == LocateObjectHere) {
    if (CORBA::is_nil(target)) {
      locate_status_ = LocateUnknownObject;
    } else {
      target_ = Object::_duplicate(target);
    }
  }
  return TRUE;
}

Boolean ORBInvokeRec::set_answer_locate(LocateStatus status, Object_ptr target, Short ad) {
  if (!begin_answer()) return FALSE;
  if (type_ == RequestTypeInvoke) {
    store_marshal(req_.in(), COMPLETED_MAYBE);
    invoke_status_ = InvokeSystemException;
    return TRUE;
  }
  locate_status_ = status;
  if (type_ != RequestTypeLocate) {
    locate_status_ = LocateUnknownObject;
  } else if (status == LocateForwarded) {
    if (CORBA::is_nil(target)) {
      locate_status_ = LocateUnknownObject;
    } else {
      target_ = Object::_duplicate(target);
    }
  } else if (status == LocateAddressingMode) {
    if (ad < 0 || ad > 2) {
      locate_status_ = LocateUnknownObject;
    } else {
      ad_ = ad;
    }
  }
  return TRUE;
}

void ORBInvokeRec::finish_answer(ORBCallback::Event event) {
  Dispatcher* driving;
  bool sleepers;
  ORBCallback* cb;
  {
    ZORVMT::AutoLock lock(wait_mutex_);
    state_.store(Answered, std::memory_order_seq_cst);
    driving = waiting_in_.load(std::memory_order_seq_cst);
    sleepers = sleepers_ != 0;
    cb = cb_;
    // Without a callback the answer is complete here; taking the lock once more would only make the waiter wait.
    if (cb == nullptr) notifying_.store(false, std::memory_order_relaxed);
  }
  announce_answer(driving, sleepers, cb, event);
}

[[gnu::noinline]] void ORBInvokeRec::store_redirect(InvokeStatus status, Object_ptr target, Short ad) {
  if (status == InvokeForwarded) {
    target_ = Object::_duplicate(target);
    ORBRequest* own = req_.in();
    if (own != nullptr && serves_here()) forget_request_contexts(*own);
  } else {
    ad_ = ad;
  }
}

inline Boolean ORBInvokeRec::answer_plainly(InvokeStatus status, Object_ptr target, ORBRequest* req, Short ad) {
  if (requestinfo_ != nullptr || type_ != RequestTypeInvoke) return FALSE;
  const bool outcome = status == InvokeSucceeded || status == InvokeSystemException || status == InvokeUserException;
  if (outcome) [[likely]] {
    // The outcome is in the record's own request already.
    ORBRequest* const own = req_.in();
    if (own != nullptr && req != nullptr && own != req) return FALSE;
  } else if (!redirect_stands(status, target, ad)) {
    return FALSE;
  }
  Dispatcher* driving;
  bool sleepers;
  ORBCallback* cb;
  {
    ZORVMT::AutoLock lock(wait_mutex_);
    unsigned char open = Open;
    if (!state_.compare_exchange_strong(open, Answering, std::memory_order_acq_rel)) return TRUE;
    invoke_status_ = status;
    if (!outcome) [[unlikely]]
      store_redirect(status, target, ad);
    state_.store(Answered, std::memory_order_seq_cst);
    driving = waiting_in_.load(std::memory_order_seq_cst);
    sleepers = sleepers_ != 0;
    cb = cb_;
    if (cb != nullptr) {
      notifying_.store(true, std::memory_order_relaxed);
      notifier_ = ZORVMT::Thread::self();
    }
  }
  announce_answer(driving, sleepers, cb, ORBCallback::EventInvoke);
  return TRUE;
}

// Here rather than with the other answers, so that the plain answer is part of it.
void ORB::answer_invoke(ORBInvokeRec* rec, InvokeStatus status, Object_ptr target, ORBRequest* req, Short ad) {
  if (rec == nullptr) return;
  // A reference of this thread's while it answers: the others may go with the callback.
  struct Hold {
    ORBInvokeRec* rec;
    ~Hold() { ORBInvokeRec::_release(rec); }
  } hold{ORBInvokeRec::_duplicate(rec)};
  if (rec->answer_plainly(status, target, req, ad)) return;
  if (rec->set_answer_invoke(status, target, req, ad)) rec->finish_answer(ORBCallback::EventInvoke);
}

void ORBInvokeRec::announce_answer(Dispatcher* driving, bool sleepers, ORBCallback* cb, ORBCallback::Event event) {
  // Woken after the lock is given back, the waiter finds it free: woken under it, the waiter would wait for it at
  // once, and each side would make two more system calls. The record stays alive meanwhile: whoever answers holds it.
  if (sleepers) wait_changed_.broadcast();
  // A waiter that drives a dispatcher sleeps in it, not on the condition. When the waiter's own pass brought the
  // answer, it looks at the state as soon as that pass returns, and a wake-up would only cost it two system calls.
  if (driving != nullptr && !::pthread_equal(waiter_.load(std::memory_order_relaxed), ZORVMT::Thread::self()))
    driving->wake();
  if (cb == nullptr) return;
  cb->notify(orb_, this, event);
  // Both in one total order with the canceller's count and look: it either counted itself before this looks, and is
  // woken under the lock, or looks after this store and does not wait.
  notifying_.store(false, std::memory_order_seq_cst);
  if (notify_waiters_.load(std::memory_order_seq_cst) == 0) return;
  ZORVMT::AutoLock lock(wait_mutex_);
  if (sleepers_ != 0) wait_changed_.broadcast();
}

Boolean ORBInvokeRec::cancel() {
  // Under the lock, so that a record still being opened is either opened first or never.
  ZORVMT::AutoLock lock(wait_mutex_);
  unsigned char open = Open;
  const bool cancelled = state_.compare_exchange_strong(open, Cancelled, std::memory_order_acq_rel);
  if (cancelled) {
    cb_ = nullptr;
    if (sleepers_ != 0) wait_changed_.broadcast();
    if (Dispatcher* driving = waiting_in_.load(std::memory_order_seq_cst)) driving->wake();
    return TRUE;
  }
  // An answer in progress in another thread finishes first, so that its callback is never told after this returns.
  if (!::pthread_equal(notifier_, ZORVMT::Thread::self())) {
    notify_waiters_.fetch_add(1, std::memory_order_seq_cst);
    while (notifying_.load(std::memory_order_seq_cst)) sleep_locked(-1);
    notify_waiters_.fetch_sub(1, std::memory_order_relaxed);
  }
  cb_ = nullptr;
  return FALSE;
}

Boolean ORBInvokeRec::sleep_locked(Long ms) {
  ++sleepers_;
  const Boolean woken = ms < 0 ? wait_changed_.wait() : wait_changed_.timedwait(static_cast<ULong>(ms));
  --sleepers_;
  return woken;
}

Boolean ORBInvokeRec::await(Long ms) {
  ZORVMT::AutoLock lock(wait_mutex_);
  while (state_.load(std::memory_order_acquire) < Answered) {
    if (ms < 0) {
      sleep_locked(-1);
    } else if (ms == 0 || !sleep_locked(ms)) {
      return state_.load(std::memory_order_acquire) >= Answered;
    }
  }
  return TRUE;
}

Boolean ORBInvokeRec::await_driving(Dispatcher* d, Long ms) {
  // Told by the dispatcher when the thread that drives it leaves.
  struct DriverLeft : DriveWaiter {
    explicit DriverLeft(ORBInvokeRec* rec) : rec(rec) {}
    void driver_left() override { rec->wake_waiter(); }
    ORBInvokeRec* rec;
  } left(this);

  // Only a wait with a limit reads the clock.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = ms > 0 ? Clock::now() + std::chrono::milliseconds(ms) : Clock::time_point{};
  auto remaining = [&]() -> Long {
    if (ms <= 0) return ms < 0 ? -1 : 0;
    const auto left_ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left_ms > 0 ? static_cast<Long>(left_ms) : 0;
  };
  for (;;) {
    if (state_.load(std::memory_order_seq_cst) >= Answered) return TRUE;
    const Long budget = remaining();
    if (budget == 0) return FALSE;
    // Published before the state is looked at again, so that an answer either is seen here or wakes the pass.
    waiter_.store(ZORVMT::Thread::self(), std::memory_order_relaxed);
    waiting_in_.store(d, std::memory_order_seq_cst);
    if (state_.load(std::memory_order_seq_cst) >= Answered) {
      waiting_in_.store(nullptr, std::memory_order_relaxed);
      return TRUE;
    }
    const bool drove = budget < 0 ? d->run_if_free(&left) : drive_within(d, budget, &left);
    waiting_in_.store(nullptr, std::memory_order_seq_cst);
    if (drove) [[likely]]
      continue;
    {
      ZORVMT::AutoLock lock(wait_mutex_);
      while (state_.load(std::memory_order_acquire) < Answered && !driver_left_) {
        const Long wait_ms = remaining();
        if (wait_ms < 0) {
          sleep_locked(-1);
        } else if (wait_ms == 0 || !sleep_locked(wait_ms)) {
          break;
        }
      }
      driver_left_ = false;
    }
    d->forget_waiter(&left);
  }
}

void ORBInvokeRec::wake_waiter() {
  ZORVMT::AutoLock lock(wait_mutex_);
  driver_left_ = true;
  if (sleepers_ != 0) wait_changed_.broadcast();
}

Boolean ORBInvokeRec::get_answer_bind(LocateStatus& status, Object_ptr& target) {
  if (!completed()) return FALSE;
  status = locate_status_;
  target = target_.in();
  return TRUE;
}

Boolean ORBInvokeRec::get_answer_locate(LocateStatus& status, Object_ptr& target, Short& ad) {
  if (!completed()) return FALSE;
  status = locate_status_;
  target = target_.in();
  ad = ad_;
  return TRUE;
}

void ORBInvokeRec::redo() {
  ObjectAdapter* const oa = oa_.load(std::memory_order_acquire);
  ZORV_ASSERT(oa != nullptr && state_.load(std::memory_order_acquire) == Open);
  switch (type_) {
    case RequestTypeInvoke:
      obj_->_unforward();
      oa->invoke(this, obj_.in(), req_.in(), principal_.in(), response_expected_);
      break;
    case RequestTypeBind:
      oa->bind(this, bind_->repoid.in(), bind_->tag, bind_->addr);
      break;
    case RequestTypeLocate:
      oa->locate(this, obj_.in());
      break;
    default:
      ZORV_ASSERT(false);
  }
}

}  // namespace CORBA
