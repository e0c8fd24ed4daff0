// The stubs' request: sending, following the answers, and the ORBRequest through which adapters read the arguments
// and store the outcome.
#include <zorv/cdr/codec.h>
#include <zorv/core/interception.h>
#include <zorv/core/orb.h>
#include <zorv/core/static_request.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/reference/ior.h>
#include <zorv/types/any.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <span>
#include <utility>

#include "core/request_support.h"

namespace CORBA {

namespace {

constexpr ULong in_mask = ARG_IN | ARG_INOUT;
constexpr ULong out_mask = ARG_OUT | ARG_INOUT;

// Pairs the arguments of both lists that share a bit with mask, in order, and gives each of dst the value of its
// partner in src. FALSE when a pair differs in its masked flags or its type, or when one list has such an argument
// left after the other has none.
Boolean copy_values(std::vector<StaticAny*>& dst, const std::vector<StaticAny*>& src, ULong mask) {
  auto to = dst.begin();
  auto from = src.begin();
  for (;;) {
    while (to != dst.end() && ((*to)->flags() & mask) == 0) ++to;
    while (from != src.end() && ((*from)->flags() & mask) == 0) ++from;
    if (to == dst.end() || from == src.end()) return to == dst.end() && from == src.end();
    if (((*to)->flags() & mask) != ((*from)->flags() & mask) || (*to)->type() != (*from)->type()) return FALSE;
    **to = **from;
    ++to;
    ++from;
  }
}

// Whether each item of list has the flags of the argument in its place.
Boolean same_shape(NVList_ptr list, const std::vector<StaticAny*>& args) {
  if (CORBA::is_nil(list) || list->count() != args.size()) return FALSE;
  for (ULong i = 0; i < args.size(); ++i) {
    if (list->item(i)->flags() != args[i]->flags()) return FALSE;
  }
  return TRUE;
}

}  // namespace

namespace {

// Raises what a request on target, which cannot take one, is refused with.
[[noreturn, gnu::cold]] void refuse_target(Object_ptr target) {
  if (CORBA::is_nil(target)) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  zorv_throw(NO_IMPLEMENT(0, COMPLETED_NO));
}

}  // namespace

// Both inline, so that a call without interceptors passes them in a test each.
inline void StaticRequest::make_info() {
  interception_ = ZORV::client_interception();
  if (interception_ != nullptr) [[unlikely]]
    create_info();
}

inline void StaticRequest::drop_info() {
  if (info_ != nullptr) [[unlikely]]
    interception_->release(std::exchange(info_, nullptr));
}

void StaticRequest::create_info() {
  info_ = interception_->create(target_.in(), operation_.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, TRUE);
}

StaticRequest::StaticRequest(Object_ptr target, const char* operation)
    : operation_(operation != nullptr ? operation : "") {
  if (CORBA::is_nil(target) || target->_ior() == nullptr) [[unlikely]]
    refuse_target(target);
  target_ = Object::_duplicate(target);
  make_info();
}

StaticRequest::~StaticRequest() {
  if (pending_ != nullptr) {
    ORBInvokeRec* rec = pending_;
    pending_ = nullptr;
    ZORV::abandon_record(rec);
  }
  drop_info();
}

void StaticRequest::add_in_arg(StaticAny* arg) {
  arg->flags(ARG_IN);
  args_.push_back(arg);
}

void StaticRequest::add_out_arg(StaticAny* arg) {
  arg->flags(ARG_OUT);
  args_.push_back(arg);
}

void StaticRequest::add_inout_arg(StaticAny* arg) {
  arg->flags(ARG_INOUT);
  args_.push_back(arg);
}

void StaticRequest::set_result(StaticAny* result) { result_ = result; }

void StaticRequest::set_context(Context_ptr ctx) { context_ = Context::_duplicate(ctx); }

void StaticRequest::set_context_list(ContextList_ptr list) { context_list_ = ContextList::_duplicate(list); }

Context_ptr StaticRequest::ctx() { return Context::_duplicate(context_.in()); }

ContextList_ptr StaticRequest::ctx_list() { return ContextList::_duplicate(context_list_.in()); }

Environment& StaticRequest::env() {
  if (!env_) env_.emplace();
  return *env_;
}

Exception* StaticRequest::exception() { return env_ ? env_->exception() : nullptr; }

void StaticRequest::exception(Exception* ex) { env().exception(ex); }

// ---- Sending and following the answers ----

ORBInvokeRec* StaticRequest::send(ORB_ptr orb, Boolean response_expected) {
  for (;;) {
    if (env_) env_->clear();
    // Without interceptors a oneway needs no record of its own: nobody asks for its id.
    ZORV::RecordRef rec(response_expected || info_ != nullptr ? orb->new_orbid(0) : nullptr);
    if (info_ != nullptr) [[unlikely]] {
      Object_var to = interception_->send_request(info_, rec.get()->id(), nullptr, &args_, context_list_.in(),
                                                  context_.in(), context(), response_expected);
      if (!CORBA::is_nil(to.in())) {
        redirect(to.in());
        continue;
      }
    }
    ORBInvokeRec* answered = orb->invoke_async(target_.in(), this, nullptr, response_expected, nullptr, rec.get());
    if (answered == rec.get()) return rec.release();
    return answered;
  }
}

void StaticRequest::redirect(Object_ptr to) {
  if (const std::unique_ptr<SystemException> refused{ZORV::refused_forward(to, resends_)}) refused->_raise();
  ++resends_;
  target_->_forward(to);
  renew_info();
}

void StaticRequest::renew_info() {
  restore_callers_contexts();
  drop_info();
  make_info();
}

void StaticRequest::invoke() {
  ZORV_ASSERT(pending_ == nullptr);
  ORB_var orb = ZORV::request_orb(target_.in());
  keep_callers_contexts();
  resends_ = 0;
  collect(orb.in(), send(orb.in(), TRUE), false);
}

void StaticRequest::send_deferred() {
  ZORV_ASSERT(pending_ == nullptr);
  ORB_var orb = ZORV::request_orb(target_.in());
  keep_callers_contexts();
  resends_ = 0;
  pending_ = send(orb.in(), TRUE);
  while (info_ != nullptr) {
    Object_var to = interception_->receive_other(info_, -1, Object::_nil(), nullptr);
    if (CORBA::is_nil(to.in())) return;
    // The call already went out to the old target; its answer is not wanted.
    ZORV::abandon_record(std::exchange(pending_, nullptr));
    redirect(to.in());
    pending_ = send(orb.in(), TRUE);
  }
}

void StaticRequest::get_response() {
  ZORV_ASSERT(pending_ != nullptr);
  ORB_var orb = ZORV::request_orb(target_.in());
  if (info_ != nullptr) {
    Object_var to = interception_->send_poll(info_, pending_->id());
    if (!CORBA::is_nil(to.in())) {
      ZORV::abandon_record(std::exchange(pending_, nullptr));
      redirect(to.in());
      pending_ = send(orb.in(), TRUE);
    }
  }
  collect(orb.in(), pending_, true);
}

void StaticRequest::collect(ORB_ptr orb, ORBInvokeRec* rec, bool deferred) {
  for (;;) {
    const Boolean answered = orb->wait(rec, -1);
    ZORV_ASSERT(answered);
    Object_var forward;
    ORBRequest* reply = nullptr;
    Short ad = 0;
    InvokeStatus status = orb->get_invoke_reply(rec, forward.out(), reply, ad);
    pending_ = nullptr;
    const IOP::ServiceContextList* replied = context();

    // A forward or disposition that cannot be followed ends the call; it is not sent again.
    if ((status == InvokeForwarded && !ZORV::usable_forward(forward.in())) ||
        (status == InvokeAddressingMode && !ZORV::usable_disposition(ad))) {
      exception(new MARSHAL(0, COMPLETED_MAYBE));
      status = InvokeSystemException;
    }
    const bool may_resend = resends_ < ZORV::max_call_resends;
    if (!may_resend && (status == InvokeForwarded || status == InvokeAddressingMode)) [[unlikely]] {
      exception(new TRANSIENT(0, COMPLETED_NO));
      status = InvokeSystemException;
    }

    bool again = false;
    Object_var redirected;  // where an interceptor forwards the call
    switch (status) {
      case InvokeSucceeded:
        if (info_ != nullptr) {
          Any result;
          const bool has_result = result_ != nullptr && ZORV::describes_value(result_->typecode());
          if (has_result) result.from_static_any(*result_);
          redirected = interception_->receive_reply(info_, result, nullptr, &args_, replied, has_result);
        }
        break;
      case InvokeForwarded:
        target_->_forward(forward.in());
        if (info_ != nullptr) redirected = interception_->receive_other(info_, 3, forward.in(), replied);
        again = true;
        break;
      case InvokeSystemException: {
        Exception* held = exception();
        Exception* outcome = ZORV::system_outcome(held);
        if (outcome != held) exception(outcome);
        if (info_ != nullptr) redirected = interception_->receive_exception(info_, 1, outcome, replied);
        if (may_resend && target_->_is_forwarded() && ZORV::returns_from_forward(outcome)) {
          target_->_unforward();
          again = true;
        }
        break;
      }
      case InvokeUserException:
        if (info_ != nullptr) redirected = interception_->receive_exception(info_, 2, exception(), replied);
        break;
      case InvokeAddressingMode:
        target_->_ior_fwd()->addressing_disposition(ad);
        if (info_ != nullptr) redirected = interception_->receive_other(info_, 5, Object::_nil(), replied);
        again = true;
        break;
      default:
        ZORV_UNREACHABLE();
    }
    if (!CORBA::is_nil(redirected.in())) {
      redirect(redirected.in());
    } else if (again) {
      ++resends_;
      renew_info();
    } else {
      return;
    }
    rec = send(orb, TRUE);
    if (deferred) pending_ = rec;
  }
}

void StaticRequest::oneway() {
  ORB_var orb = ZORV::request_orb(target_.in());
  keep_callers_contexts();
  resends_ = 0;
  for (;;) {
    ORBInvokeRec* answered = send(orb.in(), FALSE);
    Object_var to;
    if (answered == nullptr) {
      if (info_ == nullptr) return;
      to = interception_->receive_other(info_, -1, Object::_nil(), nullptr);
    } else {
      // No adapter holds the target, and the ORB has answered the call itself.
      ORBInvokeRec::_release(answered);
      std::cerr << "static hack pi...." << std::endl;
      if (info_ == nullptr) return;
      OBJECT_NOT_EXIST none(0, COMPLETED_NO);
      to = interception_->receive_exception(info_, 1, &none, context());
    }
    if (CORBA::is_nil(to.in())) return;
    redirect(to.in());
  }
}

// ---- The request as the ORB and the adapters see it ----

const char* StaticRequest::op_name() { return operation_.c_str(); }

const char* StaticRequest::type() { return "static"; }

Boolean StaticRequest::get_in_args(DataEncoder* encoder) {
  if (args_.empty() && CORBA::is_nil(context_.in())) return TRUE;
  ZORV::ValueStateLoan loan(*encoder);
  for (StaticAny* arg : args_) {
    if ((arg->flags() & in_mask) != 0 && !arg->marshal(*encoder)) return FALSE;
  }
  if (!CORBA::is_nil(context_.in())) encoder->put_context(*context_, context_list_.in());
  return !encoder->failed();
}

Boolean StaticRequest::get_in_args(std::vector<StaticAny*>* args, Context_ptr& ctx) {
  if (!copy_values(*args, args_, in_mask)) return FALSE;
  ctx = Context::_duplicate(context_.in());
  return TRUE;
}

Boolean StaticRequest::get_in_args(NVList_ptr args, Context_ptr& ctx) {
  if (!same_shape(args, args_)) return FALSE;
  for (ULong i = 0; i < args_.size(); ++i) {
    if ((args_[i]->flags() & in_mask) != 0 && !args->item(i)->value()->from_static_any(*args_[i])) return FALSE;
  }
  ctx = Context::_duplicate(context_.in());
  return TRUE;
}

Boolean StaticRequest::get_out_args(DataEncoder* encoder, Boolean& is_exception) {
  is_exception = FALSE;
  Exception* ex = exception();
  if (ex == nullptr && result_ == nullptr && args_.empty()) return TRUE;
  ZORV::ValueStateLoan loan(*encoder);
  if (ex != nullptr) {
    is_exception = TRUE;
    ex->_encode(*encoder);
    return !encoder->failed();
  }
  if (result_ != nullptr && !result_->marshal(*encoder)) return FALSE;
  for (StaticAny* arg : args_) {
    if ((arg->flags() & out_mask) != 0 && !arg->marshal(*encoder)) return FALSE;
  }
  return TRUE;
}

Boolean StaticRequest::get_out_args(StaticAny* result, std::vector<StaticAny*>* args, Exception*& ex) {
  ex = nullptr;
  if (Exception* held = exception()) {
    ex = held->_clone();
    return TRUE;
  }
  if (result != nullptr && result_ != nullptr) {
    if (result->type() != result_->type()) return FALSE;
    *result = *result_;
  }
  return copy_values(*args, args_, out_mask);
}

Boolean StaticRequest::get_out_args(Any* result, NVList_ptr args, Exception*& ex) {
  ex = nullptr;
  if (Exception* held = exception()) {
    ex = held->_clone();
    return TRUE;
  }
  if (!same_shape(args, args_)) return FALSE;
  if (result != nullptr && result_ != nullptr && !result->from_static_any(*result_)) return FALSE;
  for (ULong i = 0; i < args_.size(); ++i) {
    if ((args_[i]->flags() & out_mask) != 0 && !args->item(i)->value()->from_static_any(*args_[i])) return FALSE;
  }
  return TRUE;
}

Boolean StaticRequest::set_out_args(DataDecoder* decoder, Boolean is_exception) {
  // The result and the out values live in the caller's stub, beyond the message.
  const bool may_take = ZORV::take_hand_over(*decoder);
  if (!is_exception && result_ == nullptr && args_.empty()) return TRUE;
  const Boolean read = ZORV::without_raising([&]() -> Boolean {
    ZORV::ValueStateLoan loan(*decoder);
    if (is_exception) {
      Exception* ex = Exception::_decode(*decoder);
      if (ex == nullptr) return FALSE;
      exception(ex);
      return TRUE;
    }
    if (result_ != nullptr && !ZORV::demarshal_argument(*result_, *decoder, may_take)) return FALSE;
    for (StaticAny* arg : args_) {
      if ((arg->flags() & ARG_INOUT) != 0) arg->release();
      if ((arg->flags() & out_mask) != 0 && !ZORV::demarshal_argument(*arg, *decoder, may_take)) return FALSE;
    }
    return TRUE;
  });
  if (!read && !is_exception) {
    // The stub raises and never takes what was read before the failure: the references and values of the result
    // and of the out values already read go now.
    if (result_ != nullptr) result_->release();
    for (StaticAny* arg : args_) {
      if ((arg->flags() & out_mask) != 0) arg->release();
    }
  }
  return read;
}

void StaticRequest::set_out_args(Exception* ex) { exception(ex->_clone()); }

Boolean StaticRequest::set_out_args(StaticAny* result, std::vector<StaticAny*>* args) {
  if (result != nullptr && result_ != nullptr) {
    if (result->type() != result_->type()) return FALSE;
    *result_ = *result;
  }
  return copy_values(args_, *args, out_mask);
}

Boolean StaticRequest::set_out_args(Any* result, NVList_ptr args) {
  if (!same_shape(args, args_)) return FALSE;
  if (result != nullptr && result_ != nullptr && !result->to_static_any(*result_)) return FALSE;
  for (ULong i = 0; i < args_.size(); ++i) {
    if ((args_[i]->flags() & out_mask) != 0 && !args->item(i)->value()->to_static_any(*args_[i])) return FALSE;
  }
  return TRUE;
}

Boolean StaticRequest::copy_out_args(ORBRequest* other) {
  if (other == this) return TRUE;
  copy_svc(other);
  Exception* ex = nullptr;
  if (!other->get_out_args(result_, &args_, ex)) {
    delete ex;
    return FALSE;
  }
  if (ex != nullptr) exception(ex);
  return TRUE;
}

Boolean StaticRequest::copy_in_args(ORBRequest*) { ZORV_UNREACHABLE(); }

}  // namespace CORBA

// ---- Raising in the stub what the request brought back ----

void zorv_sii_throw(CORBA::StaticRequest* req, std::initializer_list<ZORV::UserExceptionEntry> entries) {
  ZORV::sii_throw(req, entries.begin(), entries.size());
}

void ZORV::sii_throw(CORBA::StaticRequest* req, const UserExceptionEntry* entries, std::size_t count) {
  CORBA::Exception* ex = req->exception();
  if (ex == nullptr) return;
  if (CORBA::SystemException::_downcast(ex) != nullptr) ex->_raise();

  CORBA::UnknownUserException* unknown = CORBA::UnknownUserException::_downcast(ex);
  const char* repoid = unknown != nullptr ? unknown->_except_repoid() : ex->_repoid();
  for (const ZORV::UserExceptionEntry& entry : std::span(entries, count)) {
    if (entry.marshaller == nullptr) break;
    ZORV_ASSERT(entry.repoid != nullptr);
    if (std::strcmp(entry.repoid, repoid) != 0) continue;
    // A collocated call hands over the exception of its own class; a remote one its encoded members.
    if (unknown == nullptr) ex->_raise();
    // A user exception's marshaller holds its values as exceptions of its class.
    CORBA::StaticAny& value = unknown->exception(entry.marshaller);
    static_cast<CORBA::Exception*>(value.value())->_raise();
  }
  zorv_throw(CORBA::UNKNOWN(CORBA::OMGVMCID | 1, CORBA::COMPLETED_MAYBE));
}
