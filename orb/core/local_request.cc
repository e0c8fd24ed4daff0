// A dynamic request as the ORB and the adapters see it: its arguments, result and environment behind the
// ORBRequest interface.
#include <zorv/cdr/codec.h>
#include <zorv/core/request.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/types/any.h>

#include "core/request_support.h"

namespace ZORV {

using CORBA::Boolean;
using CORBA::ULong;

namespace {

constexpr ULong in_mask = CORBA::ARG_IN | CORBA::ARG_INOUT;
constexpr ULong out_mask = CORBA::ARG_OUT | CORBA::ARG_INOUT;

}  // namespace

LocalRequest::LocalRequest(CORBA::Request* req) : req_(req) {}

LocalRequest::~LocalRequest() = default;

void LocalRequest::hold_exception(CORBA::Exception* ex) {
  have_exception_ = true;
  have_result_ = false;
  req_->env_->exception(ex);
}

void LocalRequest::hold_result() {
  have_exception_ = false;
  have_result_ = true;
}

const char* LocalRequest::op_name() { return req_ != nullptr ? req_->operation() : ""; }

const char* LocalRequest::type() { return "local"; }

Boolean LocalRequest::get_in_args(CORBA::DataEncoder* encoder) {
  if (req_ == nullptr) return FALSE;
  ValueStateLoan loan(*encoder);
  CORBA::NVList_ptr args = req_->args_.in();
  for (ULong i = 0; i < args->count(); ++i) {
    CORBA::NamedValue_ptr item = args->item(i);
    if ((item->flags() & in_mask) != 0 && !item->value()->marshal(*encoder)) return FALSE;
  }
  if (!CORBA::is_nil(req_->context_.in())) encoder->put_context(*req_->context_, req_->contexts_.in());
  return !encoder->failed();
}

Boolean LocalRequest::get_in_args(std::vector<CORBA::StaticAny*>* args, CORBA::Context_ptr& ctx) {
  if (req_ == nullptr) return FALSE;
  CORBA::NVList_ptr own = req_->args_.in();
  if (args->size() != own->count()) return FALSE;
  for (ULong i = 0; i < own->count(); ++i) {
    CORBA::NamedValue_ptr item = own->item(i);
    CORBA::StaticAny& arg = *(*args)[i];
    if (arg.flags() != item->flags()) return FALSE;
    if ((item->flags() & in_mask) != 0 && !item->value()->to_static_any(arg)) return FALSE;
  }
  ctx = CORBA::Context::_duplicate(req_->context_.in());
  return TRUE;
}

Boolean LocalRequest::get_in_args(CORBA::NVList_ptr args, CORBA::Context_ptr& ctx) {
  if (req_ == nullptr || CORBA::is_nil(args) || !args->copy(req_->args_.in(), in_mask)) return FALSE;
  ctx = CORBA::Context::_duplicate(req_->context_.in());
  return TRUE;
}

Boolean LocalRequest::get_out_args(CORBA::DataEncoder* encoder, Boolean& is_exception) {
  is_exception = FALSE;
  if (req_ == nullptr) return FALSE;
  ValueStateLoan loan(*encoder);
  if (have_exception_) {
    CORBA::Exception* ex = req_->env_->exception();
    if (ex == nullptr) return FALSE;
    is_exception = TRUE;
    ex->_encode(*encoder);
    return !encoder->failed();
  }
  if (have_result_ && !req_->result_->value()->marshal(*encoder)) return FALSE;
  CORBA::NVList_ptr args = req_->args_.in();
  for (ULong i = 0; i < args->count(); ++i) {
    CORBA::NamedValue_ptr item = args->item(i);
    if ((item->flags() & out_mask) != 0 && !item->value()->marshal(*encoder)) return FALSE;
  }
  return TRUE;
}

Boolean LocalRequest::clone_exception(CORBA::Exception*& ex) {
  CORBA::Exception* held = req_->env_->exception();
  if (held == nullptr) return FALSE;
  ex = held->_clone();
  return TRUE;
}

Boolean LocalRequest::get_out_args(CORBA::StaticAny* result, std::vector<CORBA::StaticAny*>* args,
                                   CORBA::Exception*& ex) {
  ex = nullptr;
  if (req_ == nullptr) return FALSE;
  if (have_exception_) return clone_exception(ex);
  CORBA::NVList_ptr own = req_->args_.in();
  if (args->size() != own->count()) return FALSE;
  if (have_result_ && result != nullptr && !req_->result_->value()->to_static_any(*result)) return FALSE;
  for (ULong i = 0; i < own->count(); ++i) {
    CORBA::NamedValue_ptr item = own->item(i);
    CORBA::StaticAny& arg = *(*args)[i];
    if (arg.flags() != item->flags()) return FALSE;
    if ((item->flags() & out_mask) != 0 && !item->value()->to_static_any(arg)) return FALSE;
  }
  return TRUE;
}

Boolean LocalRequest::get_out_args(CORBA::Any* result, CORBA::NVList_ptr args, CORBA::Exception*& ex) {
  ex = nullptr;
  if (req_ == nullptr) return FALSE;
  if (have_exception_) return clone_exception(ex);
  if (result != nullptr && have_result_) *result = *req_->result_->value();
  return !CORBA::is_nil(args) && args->copy(req_->args_.in(), out_mask);
}

Boolean LocalRequest::set_out_args(CORBA::DataDecoder* decoder, Boolean is_exception) {
  // Anys copy what they read: nothing here takes the message's memory.
  take_hand_over(*decoder);
  if (req_ == nullptr) return FALSE;
  return without_raising([&]() -> Boolean {
    ValueStateLoan loan(*decoder);
    if (is_exception) {
      CORBA::Exception* ex = CORBA::Exception::_decode(*decoder);
      if (ex == nullptr) return FALSE;
      hold_exception(ex);
      return TRUE;
    }
    hold_result();
    auto read = [&](CORBA::Any* value) {
      CORBA::TypeCode_var tc = value->type();
      return value->demarshal(tc.in(), *decoder);
    };
    if (!read(req_->result_->value())) return FALSE;
    CORBA::NVList_ptr args = req_->args_.in();
    for (ULong i = 0; i < args->count(); ++i) {
      CORBA::NamedValue_ptr item = args->item(i);
      if ((item->flags() & out_mask) != 0 && !read(item->value())) return FALSE;
    }
    return TRUE;
  });
}

void LocalRequest::set_out_args(CORBA::Exception* ex) {
  if (req_ != nullptr) hold_exception(ex->_clone());
}

Boolean LocalRequest::set_out_args(CORBA::StaticAny* result, std::vector<CORBA::StaticAny*>* args) {
  if (req_ == nullptr) return FALSE;
  CORBA::NVList_ptr own = req_->args_.in();
  if (args->size() != own->count()) return FALSE;
  have_exception_ = false;
  have_result_ = result != nullptr;
  if (result != nullptr && !req_->result_->value()->from_static_any(*result)) return FALSE;
  for (ULong i = 0; i < own->count(); ++i) {
    CORBA::NamedValue_ptr item = own->item(i);
    CORBA::StaticAny& arg = *(*args)[i];
    if (arg.flags() != item->flags()) return FALSE;
    if ((item->flags() & out_mask) != 0 && !item->value()->from_static_any(arg)) return FALSE;
  }
  return TRUE;
}

Boolean LocalRequest::set_out_args(CORBA::Any* result, CORBA::NVList_ptr args) {
  if (req_ == nullptr) return FALSE;
  have_exception_ = false;
  if (result != nullptr) {
    have_result_ = true;
    *req_->result_->value() = *result;
  }
  return !CORBA::is_nil(args) && req_->args_->copy(args, out_mask);
}

Boolean LocalRequest::copy_out_args(CORBA::ORBRequest* other) {
  if (other == this) return TRUE;
  if (req_ == nullptr) return FALSE;
  copy_svc(other);
  CORBA::Exception* ex = nullptr;
  if (!other->get_out_args(req_->result_->value(), req_->args_.in(), ex)) {
    delete ex;
    return FALSE;
  }
  if (ex != nullptr) {
    hold_exception(ex);
  } else {
    hold_result();
  }
  return TRUE;
}

Boolean LocalRequest::copy_in_args(CORBA::ORBRequest*) { ZORV_UNREACHABLE(); }

}  // namespace ZORV
