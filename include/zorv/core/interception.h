// The portable interception points, as the requests and the ORB call them. The interceptor layer installs its
// implementation once the first client or server request interceptor is registered; until then every point costs
// the test of one pointer, and no request information, result any or argument copy is made.
//
//   if (auto* pi = ZORV::client_interception()) info = pi->create_client_info(...);
//
// Reply status numbers passed to the points: 0 successful, 1 system exception, 2 user exception, 3 location forward,
// 5 another addressing disposition.
#pragma once

#include <zorv/core/orb_request.h>

#include <atomic>
#include <vector>

namespace CORBA {
class IOR;
class ObjectAdapter;
}  // namespace CORBA

namespace ZORV {

// Request information of one client call or one served request. Made and counted by the interceptor layer; the
// requests hold one reference and give it back with release.
class ClientRequestInfo;
class ServerRequestInfo;

// Raises what an interceptor raised, after recording it in the information, unless said otherwise. Each client point
// answers where the call is forwarded: a new reference to the target of the PortableInterceptor::ForwardRequest an
// interceptor raised, once the rest of the flow had receive_other, or nil when the call goes on as it is. The call is
// then sent again there as after a location forward. Interceptors may forward at send_request, receive_exception and
// receive_other; one raised at send_poll or receive_reply is refused as CORBA::UNKNOWN (OMGVMCID | 1), the exception
// a caller gets for a user exception its operation does not declare, and the rest of that flow may still forward at
// receive_exception.
class ClientInterception {
 public:
  virtual ~ClientInterception();

  // New information, owned by the caller, for a call about to be sent.
  virtual ClientRequestInfo* create(CORBA::Object_ptr target, const char* operation, CORBA::NVList_ptr args,
                                    CORBA::ExceptionList_ptr exceptions, CORBA::ContextList_ptr contexts,
                                    CORBA::Context_ptr ctx, CORBA::NamedValue_ptr result,
                                    CORBA::Boolean response_expected) = 0;
  virtual void release(ClientRequestInfo* info) = 0;

  // args is the list of a dynamic request or null; static is the argument list of a static one or null.
  [[nodiscard]] virtual CORBA::Object_ptr send_request(ClientRequestInfo* info, CORBA::ULong request_id,
                                                       CORBA::NVList_ptr args,
                                                       const std::vector<CORBA::StaticAny*>* static_args,
                                                       CORBA::ContextList_ptr contexts, CORBA::Context_ptr ctx,
                                                       IOP::ServiceContextList* service_contexts,
                                                       CORBA::Boolean response_expected) = 0;
  [[nodiscard]] virtual CORBA::Object_ptr send_poll(ClientRequestInfo* info, CORBA::ULong request_id) = 0;
  // has_result: result holds the operation's result.
  [[nodiscard]] virtual CORBA::Object_ptr receive_reply(ClientRequestInfo* info, const CORBA::Any& result,
                                                        CORBA::NVList_ptr args,
                                                        const std::vector<CORBA::StaticAny*>* static_args,
                                                        const IOP::ServiceContextList* reply_contexts,
                                                        CORBA::Boolean has_result) = 0;
  [[nodiscard]] virtual CORBA::Object_ptr receive_exception(ClientRequestInfo* info, CORBA::Short reply_status,
                                                            const CORBA::Exception* ex,
                                                            const IOP::ServiceContextList* reply_contexts) = 0;
  // reply_status < 0: a call sent without waiting for its reply. forward: the new target of status 3, else nil.
  [[nodiscard]] virtual CORBA::Object_ptr receive_other(ClientRequestInfo* info, CORBA::Short reply_status,
                                                        CORBA::Object_ptr forward,
                                                        const IOP::ServiceContextList* reply_contexts) = 0;
  // The exception recorded in the information (owned by it), or null.
  virtual const CORBA::Exception* exception(ClientRequestInfo* info) = 0;
};

class ServerInterception {
 public:
  virtual ~ServerInterception();

  // New information, owned by the caller, for a request about to be served by a local adapter.
  virtual ServerRequestInfo* create(CORBA::Object_ptr target, const char* operation, CORBA::ULong request_id,
                                    CORBA::Boolean response_expected, IOP::ServiceContextList* service_contexts) = 0;
  virtual void release(ServerRequestInfo* info) = 0;

  virtual void receive_request_service_contexts(ServerRequestInfo* info, IOP::ServiceContextList* service_contexts,
                                                CORBA::ObjectAdapter* oa) = 0;
  // May raise a system exception, PortableInterceptor::ForwardRequest, a user exception or anything else.
  virtual void receive_request(ServerRequestInfo* info, CORBA::NVList_ptr args,
                               const std::vector<CORBA::StaticAny*>* static_args, CORBA::Context_ptr ctx,
                               CORBA::ObjectAdapter* oa, CORBA::Object_ptr target) = 0;
  virtual void set_args(ServerRequestInfo* info, CORBA::NVList_ptr args,
                        const std::vector<CORBA::StaticAny*>* static_args, CORBA::Boolean with_out_values) = 0;
  virtual void set_result(ServerRequestInfo* info, const CORBA::Any& result) = 0;
  // Records a copy of ex; null clears it.
  virtual void set_exception(ServerRequestInfo* info, const CORBA::Exception* ex) = 0;
  virtual void send_reply(ServerRequestInfo* info) = 0;
  virtual void send_exception(ServerRequestInfo* info, CORBA::Short reply_status) = 0;
  virtual void send_other(ServerRequestInfo* info, CORBA::Short reply_status, CORBA::Object_ptr forward) = 0;
  // Whether the outcome being replied was raised by a server request interceptor itself.
  virtual CORBA::Boolean own_exception(ServerRequestInfo* info) = 0;
  // When what a point raised is a PortableInterceptor::ForwardRequest, its forward reference (not duplicated); else
  // nil. The core cannot name that exception's class.
  virtual CORBA::Object_ptr forward_of(const CORBA::Exception& ex) = 0;
};

// What a new object adapter hands to the IOR interceptors: itself (a PortableServer::POA) and its IOR template,
// into whose profiles their components go. What an interceptor raises is dropped. Runs in the thread that makes the
// adapter, before the adapter makes any reference.
class IORInterception {
 public:
  virtual ~IORInterception();
  virtual void establish_components(CORBA::Object_ptr adapter, CORBA::IOR* ior_template) = 0;
};

namespace detail {
// Defined once inside the library, so that programs and the library see the same pointers.
extern std::atomic<ClientInterception*> client_interception;
extern std::atomic<ServerInterception*> server_interception;
extern std::atomic<IORInterception*> ior_interception;
extern std::atomic<void (*)()> lend_interceptor_lock;
}  // namespace detail

// Null while no interceptor of the kind is registered. The implementations are never destroyed.
inline ClientInterception* client_interception() { return detail::client_interception.load(std::memory_order_acquire); }
inline ServerInterception* server_interception() { return detail::server_interception.load(std::memory_order_acquire); }
inline IORInterception* ior_interception() { return detail::ior_interception.load(std::memory_order_acquire); }
inline void install_client_interception(ClientInterception* points) {
  detail::client_interception.store(points, std::memory_order_release);
}
inline void install_server_interception(ServerInterception* points) {
  detail::server_interception.store(points, std::memory_order_release);
}
inline void install_ior_interception(IORInterception* points) {
  detail::ior_interception.store(points, std::memory_order_release);
}

// A side's request interceptors run one at a time, under that side's lock. An interceptor that makes a request of
// its own must not keep the lock while the request goes out and waits for its answer, whether or not the request
// passes an interception point: the answer may need the same side in another thread or process. The ORB calls
// lend_interceptor_lock before it sends a request or waits for one; the interceptor layer gives the calling
// thread's lock back then, if it holds one, and takes it again once the interceptor returns.
inline void lend_interceptor_lock() {
  if (auto lend = detail::lend_interceptor_lock.load(std::memory_order_acquire)) lend();
}
inline void install_interceptor_lock_lender(void (*lend)()) {
  detail::lend_interceptor_lock.store(lend, std::memory_order_release);
}

}  // namespace ZORV
