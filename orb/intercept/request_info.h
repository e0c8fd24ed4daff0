// What a request interceptor sees of its request: the client and server request information. Each is counted;
// the request that made it holds one reference. The interception points fill it before each point runs, and the
// point being run says which accessors answer. It also keeps the request's own flow: the interceptors whose starting
// point completed, which are owed the ending point. Used by the threads that run the request's points, one at a time.
#pragma once

#include <zorv/core/interception.h>
#include <zorv/intercept/portable_interceptor.h>
#include <zorv/types/dii.h>

#include <memory>
#include <vector>

namespace ZORV {

// The points, in the order of the standard's numbering.
enum class Point {
  none,
  send_request,
  send_poll,
  receive_reply,
  receive_exception,
  receive_other,
  receive_request_service_contexts,
  receive_request,
  send_reply,
  send_exception,
  send_other
};

// What the two sides share. Arguments handed to a point are converted only when an interceptor asks for them.
class RequestInfoBase {
 public:
  RequestInfoBase(CORBA::Object_ptr target, const char* operation);
  virtual ~RequestInfoBase();

  void point(Point p) { point_ = p; }
  Point point() const { return point_; }
  void set_reply_status(CORBA::Short status) { reply_status_ = status; }
  void exception(CORBA::Exception* ex) { exception_.reset(ex); }
  const CORBA::Exception* exception() const { return exception_.get(); }
  // The reference the request goes to from now on: the forward reference of a location forward.
  void set_effective_target(CORBA::Object_ptr obj);
  // Lends the argument list for the point that runs; with_out: out arguments have their values.
  void lend_arguments(CORBA::NVList_ptr args, const std::vector<CORBA::StaticAny*>* static_args, bool with_out);
  // Copies the arguments at once.
  void copy_arguments(CORBA::NVList_ptr args, const std::vector<CORBA::StaticAny*>* static_args, bool with_out);
  void end_loan();
  void set_result(const CORBA::Any& value) { result_ = value; }
  void set_operation_context(CORBA::Context_ptr ctx);
  void set_contexts(CORBA::ContextList_ptr list);
  CORBA::AnySeq& slot_values() { return slots_; }

 protected:
  // CORBA::BAD_INV_ORDER (10) unless allowed.
  void allow(bool allowed) const;
  CORBA::completion_status completion() const;
  Dynamic::ParameterList* copy_of_arguments();
  IOP::ServiceContext* find_context(const IOP::ServiceContextList* list, IOP::ServiceID id,
                                    CORBA::ULong missing_list_minor) const;
  static void add_context(IOP::ServiceContextList* list, const IOP::ServiceContext& context, CORBA::Boolean replace,
                          CORBA::ULong missing_list_minor);

  CORBA::Object_var target_;     // the reference the caller invoked
  CORBA::Object_var effective_;  // the reference the request is sent to
  CORBA::Object_var forward_;
  CORBA::ULong request_id_ = 0;
  CORBA::String_var operation_;
  Dynamic::ParameterList arguments_;
  CORBA::NVList_ptr lent_args_ = nullptr;
  const std::vector<CORBA::StaticAny*>* lent_static_ = nullptr;
  bool lent_with_out_ = false;
  CORBA::TypeCodeSeq exceptions_;
  bool exceptions_known_ = false;
  CORBA::StringSeq contexts_;
  CORBA::ContextList_var context_list_;
  CORBA::StringSeq operation_context_;
  CORBA::Any result_;
  CORBA::Boolean response_expected_ = TRUE;
  Messaging::SyncScope sync_scope_ = Messaging::SYNC_NONE;
  CORBA::Short reply_status_ = 0;
  Point point_ = Point::none;
  CORBA::AnySeq slots_;
  std::unique_ptr<CORBA::Exception> exception_;
};

class ClientRequestInfo final : public PortableInterceptor::ClientRequestInfo,
                                public RequestInfoBase,
                                public CORBA::LocalObject {
 public:
  ClientRequestInfo(CORBA::Object_ptr target, const char* operation, CORBA::NVList_ptr args,
                    CORBA::ExceptionList_ptr exceptions, CORBA::ContextList_ptr contexts, CORBA::Context_ptr ctx,
                    CORBA::NamedValue_ptr result, CORBA::Boolean response_expected);

  void request_id(CORBA::ULong id) { request_id_ = id; }
  void response_expected(CORBA::Boolean flag) { response_expected_ = flag; }
  void sync_scope(Messaging::SyncScope scope) { sync_scope_ = scope; }
  void request_contexts(IOP::ServiceContextList* list) { request_contexts_ = list; }
  // Called once send_request has run: from then on the info reads a copy of what the request sent, since the
  // request's own list carries the reply's contexts once the reply is in.
  void keep_sent_contexts();
  void reply_contexts(const IOP::ServiceContextList* list);

  // The interceptors owed the ending point of the flow that runs.
  std::vector<PortableInterceptor::ClientRequestInterceptor_var> flow;
  bool flow_open = false;

  CORBA::ULong request_id() override { return request_id_; }
  char* operation() override;
  Dynamic::ParameterList* arguments() override;
  Dynamic::ExceptionList* exceptions() override;
  Dynamic::ContextList* contexts() override;
  Dynamic::RequestContext* operation_context() override;
  CORBA::Any* result() override;
  CORBA::Boolean response_expected() override { return response_expected_; }
  Messaging::SyncScope sync_scope() override;
  PortableInterceptor::ReplyStatus reply_status() override;
  CORBA::Object_ptr forward_reference() override;
  CORBA::Any* get_slot(PortableInterceptor::SlotId id) override;
  IOP::ServiceContext* get_request_service_context(IOP::ServiceID id) override;
  IOP::ServiceContext* get_reply_service_context(IOP::ServiceID id) override;

  CORBA::Object_ptr target() override { return CORBA::Object::_duplicate(target_.in()); }
  CORBA::Object_ptr effective_target() override { return CORBA::Object::_duplicate(effective_.in()); }
  IOP::TaggedProfile* effective_profile() override;
  CORBA::Any* received_exception() override;
  char* received_exception_id() override;
  IOP::TaggedComponent* get_effective_component(IOP::ComponentId id) override;
  IOP::TaggedComponentSeq* get_effective_components(IOP::ComponentId id) override;
  CORBA::Policy_ptr get_request_policy(CORBA::PolicyType type) override;
  void add_request_service_context(const IOP::ServiceContext& context, CORBA::Boolean replace) override;

 private:
  IOP::ServiceContextList* request_contexts_ = nullptr;
  IOP::ServiceContextList sent_contexts_;
  std::unique_ptr<IOP::ServiceContextList> reply_contexts_;
};

class ServerRequestInfo final : public PortableInterceptor::ServerRequestInfo,
                                public RequestInfoBase,
                                public CORBA::LocalObject {
 public:
  ServerRequestInfo(CORBA::Object_ptr target, const char* operation, CORBA::ULong request_id,
                    CORBA::Boolean response_expected, const IOP::ServiceContextList* request_contexts);

  void reply_contexts(IOP::ServiceContextList* list) { reply_contexts_ = list; }
  void forget_reply_contexts() {
    if (reply_contexts_ != nullptr) reply_contexts_->length(0);
  }
  void adapter(CORBA::ObjectAdapter* oa);
  void own_exception(bool flag) { own_exception_ = flag; }
  bool own_exception() const { return own_exception_; }

  std::vector<PortableInterceptor::ServerRequestInterceptor_var> flow;
  bool flow_open = false;
  // receive_request put this request's values into the serving thread; saved: what the thread had before.
  bool slots_in_thread = false;
  CORBA::AnySeq saved_thread_slots;

  CORBA::ULong request_id() override { return request_id_; }
  char* operation() override;
  Dynamic::ParameterList* arguments() override;
  Dynamic::ExceptionList* exceptions() override;
  Dynamic::ContextList* contexts() override;
  Dynamic::RequestContext* operation_context() override;
  CORBA::Any* result() override;
  CORBA::Boolean response_expected() override { return response_expected_; }
  Messaging::SyncScope sync_scope() override { return sync_scope_; }
  PortableInterceptor::ReplyStatus reply_status() override;
  CORBA::Object_ptr forward_reference() override;
  CORBA::Any* get_slot(PortableInterceptor::SlotId id) override;
  IOP::ServiceContext* get_request_service_context(IOP::ServiceID id) override;
  IOP::ServiceContext* get_reply_service_context(IOP::ServiceID id) override;

  CORBA::Any* sending_exception() override;
  CORBA::OctetSeq* object_id() override;
  CORBA::OctetSeq* adapter_id() override;
  char* target_most_derived_interface() override;
  CORBA::Policy_ptr get_server_policy(CORBA::PolicyType type) override;
  void set_slot(PortableInterceptor::SlotId id, const CORBA::Any& data) override;
  CORBA::Boolean target_is_a(const char* id) override;
  void add_reply_service_context(const IOP::ServiceContext& context, CORBA::Boolean replace) override;

 private:
  bool after_forward() const;

  IOP::ServiceContextList request_contexts_;
  IOP::ServiceContextList* reply_contexts_ = nullptr;
  CORBA::ObjectAdapter* oa_ = nullptr;
  bool own_exception_ = false;
  CORBA::OctetSeq object_id_;
};

}  // namespace ZORV
