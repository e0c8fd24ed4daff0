// The skeletons' request: reading the arguments, storing the outcome, and reporting it to the adapter.
#include <zorv/core/interception.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/core/static_request.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/types/any.h>

#include "base/spare_block.h"
#include "core/request_support.h"

namespace CORBA {

StaticServerRequest::StaticServerRequest(ORBRequest* req, Object_ptr obj, ORBInvokeRec* rec, ObjectAdapter* oa,
                                         Principal_ptr pr)
    : oa_(oa), target_(Object::_duplicate(obj)), env_(pr), req_(req), rec_(rec) {}

void* StaticServerRequest::operator new(std::size_t size) { return ZORV::SpareBlock<StaticServerRequest>::take(size); }

void StaticServerRequest::operator delete(void* block, std::size_t size) {
  ZORV::SpareBlock<StaticServerRequest>::give(block, size);
}

StaticServerRequest::~StaticServerRequest() {
  if (answered()) return;
  try {
    const InvokeStatus status = ZORV::report_server_outcome(rec_, env_.exception());
    oa_->answer_invoke(rec_, target_.in(), req_, status);
  } catch (...) {
    // The adapter has its answer or never will; a destructor has no one to tell.
  }
}

const char* StaticServerRequest::op_name() { return req_->op_name(); }

void StaticServerRequest::add_in_arg(StaticAny* arg) {
  arg->flags(ARG_IN);
  args_.push_back(arg);
}

void StaticServerRequest::add_out_arg(StaticAny* arg) {
  arg->flags(ARG_OUT);
  args_.push_back(arg);
}

void StaticServerRequest::add_inout_arg(StaticAny* arg) {
  arg->flags(ARG_INOUT);
  args_.push_back(arg);
}

void StaticServerRequest::set_result(StaticAny* result) { result_ = result; }

void StaticServerRequest::set_exception(Exception* ex) { env_.exception(ex); }

Environment* StaticServerRequest::environment() { return &env_; }

Context_ptr StaticServerRequest::ctx() const { return context_.in(); }

void StaticServerRequest::fail_with(Exception* ex) {
  env_.exception(ex);
  write_results();
}

Boolean StaticServerRequest::read_args() {
  const Boolean decoded = ZORV::without_raising([&] { return req_->get_in_args(&args_, context_.out()); });
  if (!decoded) {
    ZORV::log_line(ZORV::Logger::Error, "Error: cannot decode args in StaticServerRequest");
    fail_with(new MARSHAL(0, COMPLETED_NO));
    return FALSE;
  }

  ZORV::ServerInterception* pi = ZORV::server_interception();
  ZORV::ServerRequestInfo* info = rec_ != nullptr ? rec_->requestinfo() : nullptr;
  if (pi == nullptr || info == nullptr) return TRUE;
  try {
    pi->receive_request(info, nullptr, &args_, context_.in(), oa_, target_.in());
  } catch (const SystemException& ex) {
    fail_with(ex._clone());
    return FALSE;
  } catch (const UserException& ex) {
    Object_ptr forward = pi->forward_of(ex);
    if (CORBA::is_nil(forward)) {
      fail_with(ex._clone());
      return FALSE;
    }
    // The ORB hears of the forward now; deleting the request must not answer the record again.
    target_ = Object::_duplicate(forward);
    answered(TRUE);
    ZORV::request_orb(target_.in())->answer_invoke(rec_, InvokeForwarded, forward, req_, 0);
    return FALSE;
  } catch (...) {
    fail_with(new UNKNOWN(0, COMPLETED_NO));
    return FALSE;
  }
  return TRUE;
}

void StaticServerRequest::write_results() {
  req_->context()->length(0);
  if (Exception* ex = env_.exception()) {
    req_->set_out_args(ex);
    return;
  }

  ZORV::ServerInterception* pi = ZORV::server_interception();
  ZORV::ServerRequestInfo* info = rec_ != nullptr ? rec_->requestinfo() : nullptr;
  if (pi != nullptr && info != nullptr) {
    if (result_ != nullptr && ZORV::describes_value(result_->typecode())) {
      Any result;
      result.from_static_any(*result_);
      pi->set_result(info, result);
    }
    pi->set_args(info, nullptr, &args_, TRUE);
  }
  if (ZORV::without_raising([&] { return req_->set_out_args(result_, &args_); })) return;

  ZORV::log_line(ZORV::Logger::Error, "Error: cannot set out args in StaticServerRequest");
  // The outcome is this exception, not the results: the adapter must hear of it as one.
  auto* marshal = new MARSHAL(0, COMPLETED_YES);
  env_.exception(marshal);
  req_->set_out_args(marshal);
}

}  // namespace CORBA
