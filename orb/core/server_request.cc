// The dynamic skeleton's request: decoding the parameters, running both interceptor interfaces, and encoding and
// reporting the outcome when it goes.
#include <zorv/core/interception.h>
#include <zorv/core/interceptor.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/core/server_request.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/types/typecode.h>

#include <atomic>

#include "core/request_support.h"

namespace ZORV {

namespace {
constinit std::atomic<OperationDefLookup> operation_def_lookup{nullptr};
}  // namespace

void install_operation_def_lookup(OperationDefLookup lookup) {
  operation_def_lookup.store(lookup, std::memory_order_release);
}

}  // namespace ZORV

namespace CORBA {

using Interceptor::ServerInterceptor;

ServerRequest::ServerRequest(ORBRequest* req, Object_ptr target, ORBInvokeRec* rec, ObjectAdapter* oa, Principal_ptr pr)
    : oa_(oa), rec_(rec), target_(Object::_duplicate(target)), req_(req), env_(pr) {
  lwreq_ = ServerInterceptor::_create_request(target, req->op_name(), *req->context(), this);
}

ServerRequest::~ServerRequest() {
  if (!answered()) answer_adapter();
  CORBA::release(lwreq_);
}

ServerRequest* ServerRequest::_duplicate(ServerRequest* req) {
  if (req != nullptr) req->_ref();
  return req;
}

const char* ServerRequest::operation() const { return req_->op_name(); }

Boolean ServerRequest::params(NVList_ptr list) {
  ZORV_ASSERT(CORBA::is_nil(params_.in()) && !CORBA::is_nil(list));
  params_ = list;
  if (!ServerInterceptor::_exec_initialize_request(lwreq_, &env_)) {
    interceptors_done_ = true;
    return FALSE;
  }
  if (!ZORV::without_raising([&] { return req_->get_in_args(list, context_.out()); })) {
    ZORV::log_line(ZORV::Logger::Warning, "Warning: cannot decode args in ServerRequest::params");
    env_.exception(new MARSHAL(0, COMPLETED_NO));
    interceptors_done_ = true;
    return FALSE;
  }
  if (!ServerInterceptor::_exec_after_unmarshal(lwreq_, &env_)) {
    interceptors_done_ = true;
    return FALSE;
  }

  ZORV::ServerInterception* pi = ZORV::server_interception();
  ZORV::ServerRequestInfo* info = rec_ != nullptr ? rec_->requestinfo() : nullptr;
  if (pi == nullptr || info == nullptr) return TRUE;
  try {
    pi->receive_request(info, list, nullptr, context_.in(), oa_, target_.in());
  } catch (const SystemException& ex) {
    env_.exception(ex._clone());
    interceptors_done_ = true;
    throw;
  } catch (const UserException& ex) {
    Object_ptr forward = pi->forward_of(ex);
    if (CORBA::is_nil(forward)) {
      env_.exception(new UNKNOWN(0, COMPLETED_NO));
      interceptors_done_ = true;
      throw;
    }
    // The ORB hears of the forward now: the servant must not run, and deleting the request answers nothing more.
    target_ = Object::_duplicate(forward);
    answered(TRUE);
    ZORV::request_orb(target_.in())->answer_invoke(rec_, InvokeForwarded, forward, req_, 0);
    return FALSE;
  } catch (...) {
    env_.exception(new UNKNOWN(0, COMPLETED_NO));
    interceptors_done_ = true;
    throw;
  }
  return TRUE;
}

Context_ptr ServerRequest::ctx() const {
  ZORV_ASSERT(!CORBA::is_nil(params_.in()));
  return context_.in();
}

void ServerRequest::set_result(const Any& a) { result_ = std::make_unique<Any>(a); }

void ServerRequest::result(Any* a) {
  env_.clear();
  result_.reset(a);
}

void ServerRequest::set_exception(const Any& a) {
  TypeCode_var tc = a.type();
  ZORV_ASSERT(tc->unalias()->kind() == tk_except);
  result_.reset();
  Any copy(a);
  env_.exception(Exception::_decode(copy));
}

void ServerRequest::exception(Any* a) {
  std::unique_ptr<Any> owned(a);
  set_exception(*owned);
}

void ServerRequest::exception(Exception* e) { env_.exception(e); }

Exception* ServerRequest::exception() const { return env_.exception(); }

Environment* ServerRequest::environment() { return &env_; }

OperationDef_ptr ServerRequest::op_def() {
  ZORV::OperationDefLookup lookup = ZORV::operation_def_lookup.load(std::memory_order_acquire);
  return lookup != nullptr ? lookup(target_.in(), operation()) : nullptr;
}

void ServerRequest::fail(Exception* ex) {
  env_.exception(ex);
  req_->set_out_args(ex);
}

void ServerRequest::set_out_args() {
  if (Exception* ex = env_.exception()) {
    req_->set_out_args(ex);
    return;
  }
  if (CORBA::is_nil(params_.in())) return;

  ZORV::ServerInterception* pi = ZORV::server_interception();
  ZORV::ServerRequestInfo* info = rec_ != nullptr ? rec_->requestinfo() : nullptr;
  if (pi != nullptr && info != nullptr) {
    if (result_ != nullptr) {
      TypeCode_var tc = result_->type();
      if (ZORV::describes_value(tc.in())) pi->set_result(info, *result_);
    }
    pi->set_args(info, params_.in(), nullptr, TRUE);
  }
  if (ZORV::without_raising([&] { return req_->set_out_args(result_.get(), params_.in()); })) return;
  ZORV::log_line(ZORV::Logger::Warning, "Warning: cannot ServerRequest::set_out_args");
  // The outcome is this exception, not the results: the adapter must hear of it as one.
  fail(new MARSHAL(0, COMPLETED_YES));
}

void ServerRequest::answer_adapter() {
  // Runs in a destructor: whatever the interceptors or the encoding raise becomes the outcome, and the adapter is
  // answered exactly once.
  try {
    req_->context()->length(0);
    if (!interceptors_done_ && !ServerInterceptor::_exec_before_marshal(lwreq_, &env_)) interceptors_done_ = true;
    set_out_args();
  } catch (...) {
    MARSHAL marshal(0, COMPLETED_YES);
    env_.exception(marshal._clone());
    try {
      req_->set_out_args(&marshal);
    } catch (...) {
    }
  }
  const InvokeStatus status = ZORV::report_server_outcome(rec_, env_.exception());
  try {
    oa_->answer_invoke(rec_, target_.in(), req_, status);
  } catch (...) {
  }
  if (interceptors_done_) return;
  try {
    ServerInterceptor::_exec_finish_request(lwreq_, &env_);
  } catch (...) {
  }
}

}  // namespace CORBA
