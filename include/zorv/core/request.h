// The request of the dynamic invocation interface. A program builds one for a target and an operation name (or has
// the reference make it with _create_request or _request), fills its argument list with anys, and sends it: and
// waits (invoke), without a reply (send_oneway), or deferred, collecting the reply later with get_response or
// poll_response, or being told of it through a RequestCallback. The request follows location forwards and
// addressing-mode answers by sending itself again, and runs the client interception points of both interceptor
// interfaces.
//
// Towards the ORB and the object adapters a request is its ZORV::LocalRequest, through which they read the arguments
// and store the outcome.
#pragma once

#include <zorv/core/invoke_record.h>
#include <zorv/core/orb_request.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/serverless.h>
#include <zorv/mapping/string.h>
#include <zorv/reference/object.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/types/any.h>
#include <zorv/types/context.h>
#include <zorv/types/dii.h>

#include <atomic>

namespace Interceptor {
class LWRequest;
}

namespace ZORV {
class ClientInterception;
class ClientRequestInfo;
class LocalRequest;
}  // namespace ZORV

namespace CORBA {

class Request;
using Request_ptr = Request*;
using Request_var = ObjVar<Request>;
using Request_out = ObjOut<Request>;

// Told when a request sent with send_deferred(callback) has its first answer, in the thread that delivers it. The
// callback may collect the reply with get_response and may release the request.
class RequestCallback {
 public:
  enum Event : ULong { RequestDone = 0 };

  virtual void callback(Request_ptr req, Event event) = 0;
  virtual ~RequestCallback();
};

// Counted. A request is used by one thread at a time; while it is pending, the thread that delivers its answer
// tells its completion callback, and that is safe against the caller collecting the reply in another thread.
//
// System exception outcomes are raised by invoke and get_response; a user exception stays in env(), and one that
// the exception list does not name becomes CORBA::UNKNOWN (OMGVMCID | 1, COMPLETED_MAYBE) there.
class Request : public ServerlessObject, public ORBCallback {
 public:
  // Each raises before anything is kept: CORBA::BAD_PARAM for a nil target or a null operation,
  // CORBA::OBJECT_NOT_EXIST for an invalid target, CORBA::NO_IMPLEMENT for a target without IOR (all minor 0,
  // COMPLETED_NO). What is given is duplicated; what is nil is made new, except the context.
  Request(Object_ptr target, Context_ptr ctx, const char* operation, NVList_ptr args, NamedValue_ptr result,
          Flags flags);
  Request(Object_ptr target, Context_ptr ctx, const char* operation, NVList_ptr args, NamedValue_ptr result,
          ExceptionList_ptr exceptions, ContextList_ptr contexts, Flags flags);
  Request(Object_ptr target, const char* operation);
  // Cancels a reply still pending.
  ~Request() override;
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  static Request_ptr _duplicate(Request_ptr req);
  static Request_ptr _nil() { return nullptr; }

  // None of these references is duplicated: they stay the request's.
  Object_ptr target() const { return target_.in(); }
  const char* operation() const { return operation_.in(); }
  NVList_ptr arguments();
  NamedValue_ptr result() { return result_.in(); }
  Environment_ptr env() { return env_.in(); }
  ExceptionList_ptr exceptions() { return exceptions_.in(); }
  ContextList_ptr contexts() { return contexts_.in(); }
  Context_ptr ctx() const { return context_.in(); }
  // Replaces the context by a duplicate of c.
  void ctx(Context_ptr c);
  // The result's value.
  Any& return_value();
  void set_return_type(TypeCode_ptr tc);

  // Each appends an argument with flags ARG_IN, ARG_OUT or ARG_INOUT and returns its value, to be filled (or typed)
  // by the caller.
  Any& add_in_arg();
  Any& add_in_arg(const char* name);
  Any& add_out_arg();
  Any& add_out_arg(const char* name);
  Any& add_inout_arg();
  Any& add_inout_arg(const char* name);

  // send_deferred, then get_response.
  void invoke();
  // Nothing about the outcome is raised.
  void send_oneway();
  // cb, which may be null, is told of the first answer and must outlive it.
  void send_deferred(RequestCallback* cb = nullptr);
  // Collects the reply: waits for it when block is TRUE, else returns at once when it is not there yet. Nothing
  // happens when no reply is pending.
  void get_response(Boolean block = TRUE);
  // get_response(FALSE); TRUE when no reply is pending any more.
  Boolean poll_response();

  // The ORBRequest of this request, owned by it.
  ZORV::LocalRequest* orb_request() const { return local_; }

  // ---- As the completion callback of its record (only for a send with a RequestCallback) ----

  Boolean waitfor(ORB_ptr orb, ORBInvokeRec* rec, Event event, Long timeout) override;
  void notify(ORB_ptr orb, ORBInvokeRec* rec, Event event) override;

 private:
  friend class ZORV::LocalRequest;

  void init(Object_ptr target, Context_ptr ctx, const char* operation, NVList_ptr args, NamedValue_ptr result,
            ExceptionList_ptr exceptions, ContextList_ptr contexts, Flags flags);
  Any& add_arg(const char* name, Flags flags);
  // Takes a new record and starts it at the ORB; cb, when given, is told of its answer.
  // An interceptor that forwards the call at the send point sends it to the forward target instead.
  void start(ORB_ptr orb, RequestCallback* cb);
  // Starts the next attempt, from the caller's contexts, with new interception information.
  void resend(ORB_ptr orb, RequestCallback* cb);
  void renew_info();
  // Points the next attempt at where an interceptor forwarded the call, as after a location forward. A forward that
  // cannot be followed ends the call with its system exception, which is raised as the interceptor's would be.
  void forward_to(Object_ptr to);
  // Cancels the pending record. When the completion callback belongs to it and was not told yet, it is told now if
  // tell is TRUE, else forgotten.
  void abandon(ORB_ptr orb, bool tell);
  // Cancels the record just sent with a completion callback, from the sending thread, and tells the callback. A
  // callback told of the answer first keeps it: the record, rec_ and pending_ are then its thread's to collect.
  void withdraw(ORB_ptr orb);
  // Follows one collected answer, sending again where it says so; answers the status that the outcome has now.
  InvokeStatus follow(ORB_ptr orb, InvokeStatus status, Object_ptr forward, Short ad);
  // Matches a user exception outcome against the exception list; FALSE when it became a system exception.
  Boolean decode_user_exception();
  void make_info();
  void drop_info();
  // Runs a portable interception point. What it raises propagates, after the exception recorded in the information
  // was stored in the environment and the request stopped waiting for a reply.
  template <class Point>
  void intercept(Point&& point);
  void interception_failed();

  ObjVar<Object> target_;
  ObjVar<Context> context_;
  String_var operation_;
  ObjVar<NVList> args_;
  ObjVar<NamedValue> result_;
  Flags flags_ = 0;
  ObjVar<ExceptionList> exceptions_;
  ObjVar<ContextList> contexts_;
  ObjVar<Environment> env_;
  // Our reference to the record in flight; meaningful while pending_.
  ORBInvokeRec* rec_ = nullptr;
  bool pending_ = false;
  int resends_ = 0;                      // of the call in flight, because of its answers
  ZORV::LocalRequest* local_ = nullptr;  // one reference, ours
  Interceptor::LWRequest* lwreq_ = nullptr;
  ZORV::ClientInterception* interception_ = nullptr;
  ZORV::ClientRequestInfo* info_ = nullptr;

  // What the caller and the thread that answers share about the record whose answer tells the completion callback.
  // Each record sent with a callback holds a reference to the request, so that a caller who collects the reply and
  // lets the request go cannot free it under the notify that follows the wake-up; that notify gives it back, or,
  // when the record is cancelled before it is told, whoever cancelled it.
  ZORVMT::Mutex completion_lock_;  // guards the three fields below
  ZORVMT::CondVar completion_changed_{&completion_lock_};
  ORBInvokeRec* callback_rec_ = nullptr;  // not counted: only compared
  RequestCallback* callback_ = nullptr;   // taken once, by whoever tells it
  bool callback_notified_ = false;        // callback_rec_ has been notified or cut from its callback
};

inline void release(Request_ptr p) { ::ZORV::release_counted(p); }
inline Boolean is_nil(Request_ptr p) { return p == nullptr; }

}  // namespace CORBA

namespace ZORV {

// A dynamic request as the ORB and the adapters see it: its argument list, result and environment, read and written
// through the ORBRequest interface. The request owns it; the request's destructor cuts it loose, after which it
// answers FALSE to everything.
class LocalRequest : public CORBA::ORBRequest {
 public:
  explicit LocalRequest(CORBA::Request* req = nullptr);
  ~LocalRequest() override;

  // The dynamic request behind this one, or null.
  CORBA::Request* request() const { return req_; }

  const char* op_name() override;
  CORBA::Boolean get_in_args(CORBA::DataEncoder* encoder) override;
  CORBA::Boolean get_in_args(std::vector<CORBA::StaticAny*>* args, CORBA::Context_ptr& ctx) override;
  CORBA::Boolean get_in_args(CORBA::NVList_ptr args, CORBA::Context_ptr& ctx) override;
  CORBA::Boolean get_out_args(CORBA::DataEncoder* encoder, CORBA::Boolean& is_exception) override;
  CORBA::Boolean get_out_args(CORBA::StaticAny* result, std::vector<CORBA::StaticAny*>* args,
                              CORBA::Exception*& ex) override;
  CORBA::Boolean get_out_args(CORBA::Any* result, CORBA::NVList_ptr args, CORBA::Exception*& ex) override;
  // FALSE for a reply body that does not decode, and for one whose decoding raises.
  CORBA::Boolean set_out_args(CORBA::DataDecoder* decoder, CORBA::Boolean is_exception) override;
  void set_out_args(CORBA::Exception* ex) override;
  CORBA::Boolean set_out_args(CORBA::StaticAny* result, std::vector<CORBA::StaticAny*>* args) override;
  CORBA::Boolean set_out_args(CORBA::Any* result, CORBA::NVList_ptr args) override;
  CORBA::Boolean copy_out_args(CORBA::ORBRequest* other) override;
  // A dynamic request never takes its in values from another request.
  CORBA::Boolean copy_in_args(CORBA::ORBRequest* other) override;
  // "local".
  const char* type() override;

 private:
  friend class CORBA::Request;

  void hold_exception(CORBA::Exception* ex);
  void hold_result();
  // A copy of the exception the request holds, for ex; FALSE when it holds none after all.
  CORBA::Boolean clone_exception(CORBA::Exception*& ex);

  CORBA::Request* req_;  // not owned: the request owns this view
  bool have_exception_ = false;
  bool have_result_ = false;
};

}  // namespace ZORV
