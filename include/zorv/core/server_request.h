// The server side of one served call: the base through which an object adapter holds the request it handed to a
// servant, and the request of the dynamic skeleton interface, through which a servant without generated skeleton
// reads the arguments into a list of named values and sets a result or an exception.
#pragma once

#include <zorv/core/orb_request.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/serverless.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/context.h>
#include <zorv/types/dii.h>

#include <memory>

namespace Interceptor {
class LWServerRequest;
}

namespace CORBA {

class ObjectAdapter;
class OperationDef;
class ORBInvokeRec;
using OperationDef_ptr = OperationDef*;

// A served call on its way back. Deleting one reports its outcome to the adapter that made it, unless someone gave
// the ORB the outcome otherwise (an interceptor's forward, an adapter that answers a held call itself) and said so
// with answered.
class ServerRequestBase : public ServerlessObject {
 public:
  ServerRequestBase(const ServerRequestBase&) = delete;
  ServerRequestBase& operator=(const ServerRequestBase&) = delete;

  // The environment that holds the outcome's exception.
  virtual Environment* environment() = 0;

  // TRUE once the outcome went to the ORB otherwise: deleting the request then reports nothing.
  Boolean answered() const { return answered_; }
  void answered(Boolean done) { answered_ = done; }

 protected:
  ServerRequestBase() = default;

 private:
  Boolean answered_ = FALSE;
};

// One call served by a dynamic implementation: created by the object adapter, handed to the servant's invoke, and
// deleted by the adapter afterwards, which encodes the outcome into the incoming request and reports it. Used by
// the serving thread only; nothing leaves its destructor.
class ServerRequest : public ServerRequestBase {
 public:
  // Holds a reference to target. req is lent: it lives while rec is open, and may go as soon as the outcome is given
  // to the ORB. rec and oa are those of the served call.
  ServerRequest(ORBRequest* req, Object_ptr target, ORBInvokeRec* rec, ObjectAdapter* oa, Principal_ptr pr);
  ~ServerRequest() override;

  static ServerRequest* _duplicate(ServerRequest* req);
  static ServerRequest* _nil() { return nullptr; }

  const char* operation() const;
  const char* op_name() const { return operation(); }

  // Takes list over and decodes the in and inout values into its items, whose types and flags the servant set.
  // FALSE when the servant must not go on: the outcome is then settled (an exception, or a forward given to the
  // ORB). Raises what the receive-request point raised other than a forward, after storing it as the outcome.
  Boolean params(NVList_ptr list);
  Boolean arguments(NVList_ptr& list) { return params(list); }
  // The list given to params, owned by the request; nil before.
  NVList_ptr arguments() const { return params_.in(); }
  // The context that arrived with the call, owned by the request; only after params.
  Context_ptr ctx() const;

  // The result: a copy of a, or a itself, which the request takes over; result(a) drops an exception set earlier.
  void set_result(const Any& a);
  void result(Any* a);
  // Owned by the request; null when none was set.
  Any* result() const { return result_.get(); }

  // The exception held by a, which must hold one; drops the result. exception(Any*) takes a over.
  void set_exception(const Any& a);
  void exception(Any* a);
  // Takes e over.
  void exception(Exception* e);
  // Owned by the request; null when none was set.
  Exception* exception() const;

  Environment* environment() override;
  ORBRequest* request() const { return req_; }
  // The interface repository's description of the operation, owned by the caller, or nil (also while no look-up is
  // installed).
  OperationDef_ptr op_def();

  // Encodes the outcome into the incoming request: the exception, or the result and the out and inout values of the
  // list. Deleting the request does it.
  void set_out_args();

 private:
  void fail(Exception* ex);
  void answer_adapter();

  ObjectAdapter* oa_;
  ORBInvokeRec* rec_;
  ObjVar<Object> target_;
  ORBRequest* req_;
  ObjVar<NVList> params_;
  ObjVar<Context> context_;
  std::unique_ptr<Any> result_;
  Environment env_;
  Interceptor::LWServerRequest* lwreq_ = nullptr;
  // An interceptor point failed or raised: the older interface's later points do not run.
  bool interceptors_done_ = false;
};

using ServerRequest_ptr = ServerRequest*;
using ServerRequest_var = ObjVar<ServerRequest>;
inline void release(ServerRequestBase* p) { ::ZORV::release_counted(p); }
inline Boolean is_nil(ServerRequestBase* p) { return p == nullptr; }

}  // namespace CORBA

namespace ZORV {

// How a dynamic skeleton request finds the description of its operation: the target's interface from the interface
// repository, and the operation in it. The repository's client code, which lies above the core, installs it; until
// then op_def answers nil. Any thread may install; the function must stay valid for the process's life.
using OperationDefLookup = CORBA::OperationDef_ptr (*)(CORBA::Object_ptr target, const char* operation);
void install_operation_def_lookup(OperationDefLookup lookup);

}  // namespace ZORV
