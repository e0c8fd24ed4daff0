// The dynamic invocation request: construction, sending, collecting the reply with its forwards and re-sends, and
// the completion callback that the thread delivering the answer tells.
#include <zorv/core/interception.h>
#include <zorv/core/interceptor.h>
#include <zorv/core/orb.h>
#include <zorv/core/request.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/reference/ior.h>
#include <zorv/types/orb_exceptions.h>

#include <cstring>
#include <iostream>
#include <utility>

#include "core/request_support.h"

namespace CORBA {

RequestCallback::~RequestCallback() = default;

namespace {

void check_target(Object_ptr target, const char* operation) {
  if (CORBA::is_nil(target) || operation == nullptr) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  target->_check(OBJECT_NOT_EXIST(0, COMPLETED_NO));
  if (target->_ior() == nullptr) zorv_throw(NO_IMPLEMENT(0, COMPLETED_NO));
}

}  // namespace

Request::Request(Object_ptr target, Context_ptr ctx, const char* operation, NVList_ptr args, NamedValue_ptr result,
                 Flags flags) {
  init(target, ctx, operation, args, result, nullptr, nullptr, flags);
}

Request::Request(Object_ptr target, Context_ptr ctx, const char* operation, NVList_ptr args, NamedValue_ptr result,
                 ExceptionList_ptr exceptions, ContextList_ptr contexts, Flags flags) {
  init(target, ctx, operation, args, result, exceptions, contexts, flags);
}

Request::Request(Object_ptr target, const char* operation) {
  init(target, nullptr, operation, nullptr, nullptr, nullptr, nullptr, 0);
}

void Request::init(Object_ptr target, Context_ptr ctx, const char* operation, NVList_ptr args, NamedValue_ptr result,
                   ExceptionList_ptr exceptions, ContextList_ptr contexts, Flags flags) {
  check_target(target, operation);
  target_ = Object::_duplicate(target);
  context_ = Context::_duplicate(ctx);
  operation_ = operation;
  args_ = args != nullptr ? NVList::_duplicate(args) : new NVList;
  result_ = result != nullptr ? NamedValue::_duplicate(result) : new NamedValue;
  flags_ = flags;
  exceptions_ = exceptions != nullptr ? ExceptionList::_duplicate(exceptions) : new ExceptionList;
  contexts_ = contexts != nullptr ? ContextList::_duplicate(contexts) : new ContextList;
  env_ = new Environment;
  local_ = new ZORV::LocalRequest(this);
  lwreq_ = Interceptor::ClientInterceptor::_create_request(target_, operation_, *local_->context(), this);
  make_info();
}

Request::~Request() {
  if (pending_) {
    // A record tied to the completion callback keeps the request alive until it is told, so this one is not.
    ORBInvokeRec* rec = rec_;
    rec_ = nullptr;
    pending_ = false;
    ZORV::abandon_record(rec);
  }
  local_->req_ = nullptr;
  CORBA::release(local_);
  CORBA::release(lwreq_);
  drop_info();
}

Request_ptr Request::_duplicate(Request_ptr req) {
  if (req != nullptr) req->_ref();
  return req;
}

void Request::make_info() {
  interception_ = ZORV::client_interception();
  if (interception_ != nullptr) {
    info_ = interception_->create(target_.in(), operation_.in(), args_.in(), exceptions_.in(), contexts_.in(),
                                  context_.in(), result_.in(), TRUE);
  }
}

void Request::drop_info() {
  if (info_ != nullptr) interception_->release(info_);
  info_ = nullptr;
}

// ---- Accessors ----

NVList_ptr Request::arguments() {
  _check();
  return args_.in();
}

void Request::ctx(Context_ptr c) {
  _check();
  context_ = Context::_duplicate(c);
}

Any& Request::return_value() { return *result_->value(); }

void Request::set_return_type(TypeCode_ptr tc) { result_->value()->set_type(tc); }

Any& Request::add_arg(const char* name, Flags flags) {
  NamedValue_ptr item = name != nullptr ? args_->add_item(name, flags) : args_->add(flags);
  return *item->value();
}

Any& Request::add_in_arg() { return add_arg(nullptr, ARG_IN); }
Any& Request::add_in_arg(const char* name) { return add_arg(name, ARG_IN); }
Any& Request::add_out_arg() { return add_arg(nullptr, ARG_OUT); }
Any& Request::add_out_arg(const char* name) { return add_arg(name, ARG_OUT); }
Any& Request::add_inout_arg() { return add_arg(nullptr, ARG_INOUT); }
Any& Request::add_inout_arg(const char* name) { return add_arg(name, ARG_INOUT); }

// ---- Sending ----

void Request::interception_failed() {
  if (info_ != nullptr) {
    if (const Exception* recorded = interception_->exception(info_)) env_->exception(recorded->_clone());
  }
  pending_ = false;
}

template <class Point>
void Request::intercept(Point&& point) {
  if (info_ == nullptr) return;
  try {
    point();
  } catch (...) {
    interception_failed();
    throw;
  }
}

void Request::start(ORB_ptr orb, RequestCallback* cb) {
  env_->clear();
  local_->have_exception_ = false;
  local_->have_result_ = false;
  ZORV::RecordRef rec(orb->new_orbid(0));
  Object_var to;
  intercept([&] {
    to = interception_->send_request(info_, rec.get()->id(), args_.in(), nullptr, contexts_.in(), context_.in(),
                                     local_->context(), TRUE);
  });
  if (!CORBA::is_nil(to.in())) {
    forward_to(to.in());
    resend(orb, cb);
    return;
  }
  pending_ = true;
  rec_ = rec.get();
  if (cb != nullptr) {
    _ref();  // given back by the notify of this record, or by whoever cuts the record from its callback
    ZORVMT::AutoLock lock(completion_lock_);
    callback_rec_ = rec_;
    callback_ = cb;
    callback_notified_ = false;
  }
  orb->invoke_async(target_.in(), local_, nullptr, TRUE, cb != nullptr ? this : nullptr, rec.release());
}

void Request::invoke() {
  send_deferred(nullptr);
  get_response(TRUE);
}

void Request::send_deferred(RequestCallback* cb) {
  _check();
  // The callback may be told, and may let the request go, before the ORB returns.
  Request_var self = _duplicate(this);
  env_->clear();
  if (!Interceptor::ClientInterceptor::_exec_initialize_request(lwreq_, env_.in())) {
    if (cb != nullptr) cb->callback(this, RequestCallback::RequestDone);
    return;
  }
  ORB_var orb = ZORV::request_orb(target_.in());
  resends_ = 0;
  local_->keep_callers_contexts();
  start(orb.in(), cb);
  if (cb == nullptr) {
    if (!Interceptor::ClientInterceptor::_exec_after_marshal(lwreq_, env_.in())) abandon(orb.in(), true);
    return;
  }
  // The answer may come in another thread at any time, before the ORB returned as well: that thread's callback
  // collects it, and pending_ and rec_ are its own from then on.
  const bool answered = [&] {
    ZORVMT::AutoLock lock(completion_lock_);
    return callback_notified_;
  }();
  if (!answered && !Interceptor::ClientInterceptor::_exec_after_marshal(lwreq_, env_.in())) withdraw(orb.in());
}

void Request::send_oneway() {
  _check();
  env_->clear();
  if (!Interceptor::ClientInterceptor::_exec_initialize_request(lwreq_, env_.in())) return;
  ORB_var orb = ZORV::request_orb(target_.in());
  local_->keep_callers_contexts();
  resends_ = 0;
  for (;;) {
    env_->clear();
    local_->have_exception_ = false;
    local_->have_result_ = false;
    // Without interceptors a oneway needs no record of its own: nobody asks for its id.
    ZORV::RecordRef rec(info_ != nullptr ? orb->new_orbid(0) : nullptr);
    Object_var to;
    intercept([&] {
      to = interception_->send_request(info_, rec.get()->id(), args_.in(), nullptr, contexts_.in(), context_.in(),
                                       local_->context(), FALSE);
    });
    if (CORBA::is_nil(to.in())) {
      ORBInvokeRec* answered = orb->invoke_async(target_.in(), local_, nullptr, FALSE, nullptr, rec.get());
      if (answered != nullptr) {
        // No adapter holds the target, and the ORB has answered the call itself.
        if (answered != rec.get()) ORBInvokeRec::_release(answered);
        std::cerr << "dii hack pi...." << std::endl;
        intercept([&] {
          OBJECT_NOT_EXIST none(0, COMPLETED_NO);
          to = interception_->receive_exception(info_, 1, &none, local_->context());
        });
      } else {
        intercept([&] { to = interception_->receive_other(info_, -1, Object::_nil(), nullptr); });
      }
    }
    if (CORBA::is_nil(to.in())) break;
    forward_to(to.in());
    renew_info();
  }
  Interceptor::ClientInterceptor::_exec_after_marshal(lwreq_, env_.in());
}

void Request::abandon(ORB_ptr orb, bool tell) {
  ORBInvokeRec* rec = rec_;
  rec_ = nullptr;
  pending_ = false;
  orb->cancel(rec);
  // After the cancel the record's notify has run, or never will.
  RequestCallback* cb = nullptr;
  bool owed = false;
  {
    ZORVMT::AutoLock lock(completion_lock_);
    if (rec == callback_rec_ && !callback_notified_) {
      owed = true;
      callback_notified_ = true;
      cb = callback_;
      callback_ = nullptr;
    }
  }
  ORBInvokeRec::_release(rec);
  if (!owed) return;
  if (tell && cb != nullptr) cb->callback(this, RequestCallback::RequestDone);
  // The reference the record held; the caller holds one of its own.
  CORBA::release(this);
}

void Request::withdraw(ORB_ptr orb) {
  ORBInvokeRec* rec = nullptr;
  {
    ZORVMT::AutoLock lock(completion_lock_);
    if (callback_notified_) return;
    // Alive while its callback is not told: only the thread that tells it may collect the record and let it go.
    rec = ORBInvokeRec::_duplicate(callback_rec_);
  }
  orb->cancel(rec);
  // After the cancel the record's notify has run, or never will.
  RequestCallback* cb = nullptr;
  bool owed = false;
  {
    ZORVMT::AutoLock lock(completion_lock_);
    if (!callback_notified_) {
      owed = true;
      callback_notified_ = true;
      cb = std::exchange(callback_, nullptr);
    }
  }
  ORBInvokeRec::_release(rec);
  if (!owed) return;
  // Cancelled before its answer: the record is this thread's again.
  ORBInvokeRec::_release(std::exchange(rec_, nullptr));
  pending_ = false;
  if (cb != nullptr) cb->callback(this, RequestCallback::RequestDone);
  // The reference the record held; the caller holds one of its own.
  CORBA::release(this);
}

// ---- Collecting ----

Boolean Request::poll_response() {
  get_response(FALSE);
  return !pending_;
}

void Request::get_response(Boolean block) {
  _check();
  if (!pending_) return;
  ORB_var orb = ZORV::request_orb(target_.in());
  InvokeStatus last = InvokeSucceeded;
  while (pending_) {
    if (block) {
      const Boolean answered = orb->wait(rec_, -1);
      ZORV_ASSERT(answered);
    } else if (!orb->wait(rec_, 0)) {
      return;
    }
    if (!Interceptor::ClientInterceptor::_exec_before_unmarshal(lwreq_, env_.in())) {
      abandon(orb.in(), false);
      return;
    }
    Object_var forward;
    ORBRequest* reply = nullptr;
    Short ad = 0;
    ORBInvokeRec* rec = rec_;
    rec_ = nullptr;
    pending_ = false;
    last = orb->get_invoke_reply(rec, forward.out(), reply, ad);
    last = follow(orb.in(), last, forward.in(), ad);
  }
  if (Interceptor::ClientInterceptor::_exec_finish_request(lwreq_, env_.in()) && last == InvokeSystemException) {
    if (Exception* ex = env_->exception()) ex->_raise();
  }
}

InvokeStatus Request::follow(ORB_ptr orb, InvokeStatus status, Object_ptr forward, Short ad) {
  const IOP::ServiceContextList* replied = local_->context();
  // A forward or disposition that cannot be followed ends the call; it is not sent again.
  if ((status == InvokeForwarded && !ZORV::usable_forward(forward)) ||
      (status == InvokeAddressingMode && !ZORV::usable_disposition(ad))) {
    env_->exception(new MARSHAL(0, COMPLETED_MAYBE));
    status = InvokeSystemException;
  }
  const bool may_resend = resends_ < ZORV::max_call_resends;
  if (!may_resend && (status == InvokeForwarded || status == InvokeAddressingMode)) [[unlikely]] {
    env_->exception(new TRANSIENT(0, COMPLETED_NO));
    status = InvokeSystemException;
  }
  if (status == InvokeUserException && !decode_user_exception()) status = InvokeSystemException;

  bool again = false;
  Object_var redirected;  // where an interceptor forwards the call
  switch (status) {
    case InvokeSucceeded:
      intercept([&] {
        redirected = interception_->receive_reply(info_, *result_->value(), args_.in(), nullptr, replied, TRUE);
      });
      break;
    case InvokeForwarded:
      target_->_forward(forward);
      intercept([&] { redirected = interception_->receive_other(info_, 3, forward, replied); });
      again = true;
      break;
    case InvokeSystemException: {
      Exception* held = env_->exception();
      Exception* outcome = ZORV::system_outcome(held);
      if (outcome != held) env_->exception(outcome);
      intercept([&] { redirected = interception_->receive_exception(info_, 1, outcome, replied); });
      if (may_resend && target_->_is_forwarded() && ZORV::returns_from_forward(outcome)) {
        target_->_unforward();
        again = true;
      }
      break;
    }
    case InvokeUserException:
      intercept([&] { redirected = interception_->receive_exception(info_, 2, env_->exception(), replied); });
      break;
    case InvokeAddressingMode:
      target_->_ior_fwd()->addressing_disposition(ad);
      intercept([&] { redirected = interception_->receive_other(info_, 5, Object::_nil(), replied); });
      again = true;
      break;
    default:
      ZORV_UNREACHABLE();
  }
  if (!CORBA::is_nil(redirected.in())) forward_to(redirected.in());
  if (again || !CORBA::is_nil(redirected.in())) resend(orb, nullptr);
  return status;
}

void Request::forward_to(Object_ptr to) {
  Exception* refused = ZORV::refused_forward(to, resends_);
  if (refused != nullptr) {
    pending_ = false;
    env_->exception(refused);
    refused->_raise();
  }
  target_->_forward(to);
}

void Request::renew_info() {
  ++resends_;
  local_->restore_callers_contexts();
  drop_info();
  make_info();
}

void Request::resend(ORB_ptr orb, RequestCallback* cb) {
  renew_info();
  start(orb, cb);
}

Boolean Request::decode_user_exception() {
  Exception* ex = env_->exception();
  if (ex == nullptr) return TRUE;
  UnknownUserException* unknown = UnknownUserException::_downcast(ex);
  const char* repoid = unknown != nullptr                        ? unknown->_except_repoid()
                       : UserException::_downcast(ex) != nullptr ? ex->_repoid()
                                                                 : nullptr;
  if (repoid != nullptr && *repoid == '\0') {
    // A body whose id does not even read.
    env_->exception(new MARSHAL(0, COMPLETED_MAYBE));
    return FALSE;
  }
  for (ULong i = 0; repoid != nullptr && i < exceptions_->count(); ++i) {
    TypeCode_var tc = exceptions_->item(i);
    if (tc->unalias()->kind() != tk_except || std::strcmp(tc->id(), repoid) != 0) continue;
    if (unknown != nullptr) {
      try {
        unknown->exception(tc.in());
      } catch (const SystemException&) {
        env_->exception(new MARSHAL(0, COMPLETED_MAYBE));
        return FALSE;
      }
    }
    return TRUE;
  }
  env_->exception(new UNKNOWN(OMGVMCID | 1, COMPLETED_MAYBE));
  return TRUE;
}

// ---- As the completion callback of its record ----

Boolean Request::waitfor(ORB_ptr, ORBInvokeRec* rec, Event, Long timeout) {
  ZORVMT::AutoLock lock(completion_lock_);
  auto done = [&] { return rec != callback_rec_ || callback_notified_; };
  if (timeout < 0) {
    while (!done()) completion_changed_.wait();
  } else if (timeout > 0 && !done()) {
    completion_changed_.timedwait(static_cast<ULong>(timeout));
  }
  return done();
}

void Request::notify(ORB_ptr, ORBInvokeRec* rec, Event event) {
  ZORV_ASSERT(event == EventInvoke);
  RequestCallback* cb = nullptr;
  {
    ZORVMT::AutoLock lock(completion_lock_);
    if (rec == callback_rec_) {
      callback_notified_ = true;
      completion_changed_.broadcast();
      cb = callback_;
      callback_ = nullptr;
    }
  }
  if (cb != nullptr) cb->callback(this, RequestCallback::RequestDone);
  // The reference this record held: the caller may have collected the reply and let the request go meanwhile.
  CORBA::release(this);
}

}  // namespace CORBA

// ---- Requests made by references ----

namespace CORBA {

void Object::_create_request(Context_ptr ctx, const char* operation, NVList* args, NamedValue* result,
                             ObjOut<Request> request, ULong flags) {
  request = new Request(this, ctx, operation, args, result, flags);
}

void Object::_create_request(Context_ptr ctx, const char* operation, NVList* args, NamedValue* result,
                             ExceptionList* exceptions, ContextList* contexts, ObjOut<Request> request, ULong flags) {
  request = new Request(this, ctx, operation, args, result, exceptions, contexts, flags);
}

Request* Object::_request(const char* operation) { return new Request(this, operation); }

}  // namespace CORBA
