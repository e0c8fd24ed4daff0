// The older interceptor interface: hooks that applications and the system's own modules hang into dynamic requests,
// dynamic skeleton server requests, CORBA::ORB_init and connection set-up. It is separate from the portable
// interceptors, and the two never call each other.
//
// Four kinds of interceptor derive from Root. Each kind keeps one process-wide list of its registered objects,
// ordered by descending priority (among equal priorities the one registered last comes first), and offers one static
// entry point per hook, which runs the hook over the list and folds the results into one Boolean for the ORB:
//
//   if (!Interceptor::ClientInterceptor::_exec_initialize_request(view, env)) return;  // an interceptor aborted
//
// STATUS_ABORT makes the entry point answer FALSE and raises nothing by itself: the reason, if any, is what the hook
// stored in the environment it was given. STATUS_STOP skips the rest of the list and answers TRUE. STATUS_RESERVED,
// like every value without a defined effect, counts as STATUS_CONTINUE. An exception that a hook throws passes
// through the entry point to the ORB code that called it.
//
// The ORB calls the client hooks from CORBA::Request, the server hooks from CORBA::ServerRequest and the initialisation
// hook from CORBA::ORB_init; static stubs and skeletons never reach them. The message and connection hooks have entry
// points, but nothing in the ORB calls them.
//
// Registration. An interceptor built with a priority is listed at once; one built without is listed by activate and
// unlisted by deactivate. activate on a listed interceptor moves it to its new priority, so an object is never listed
// twice. Destruction always unlists. The lists hold no references.
//
// Threads. Any thread may register and unregister at any time, and any number of threads may run entry points at
// once: a loop walks a snapshot of the list taken under the list's lock, holding a reference to each interceptor of
// it, and before each call checks that the interceptor is still listed. So an interceptor registered while a loop
// runs (by one of its hooks or by another thread) is first called by the next loop, and one unlisted while a loop runs
// is not called by that loop after it was unlisted (a call already under way in another thread completes). The test
// for an empty list is one atomic load, and a kind without interceptors costs requests nothing more.
//
// An interceptor released through CORBA::release is never deleted while a loop holds it: whoever drops the last
// reference, its owner or a loop, unlists it and then deletes it. An interceptor that is not counted (a static or an
// automatic object) is destroyed only while no other thread runs its kind's hooks. Since a listed object may be
// called at once, one built while other threads run hooks is built without a priority and activated once it is
// ready. Hooks run on the thread that called the entry point and are not serialised: an interceptor that keeps state
// of its own guards it itself.
//
// A request view (LWRequest, LWServerRequest) belongs to the request that made it and is used by the thread that runs
// that request; it is not synchronised.
#pragma once

#include <zorv/base/types.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/serverless.h>
#include <zorv/mapping/string.h>
#include <zorv/types/dii.h>
#include <zorv/types/value_standard.h>

#include <atomic>
#include <cstring>
#include <map>

namespace CORBA {
class Request;
class ServerRequest;
}  // namespace CORBA

namespace ZORV {
// A kind's list of interceptors with the lock that guards it; private to the library.
class InterceptorList;
}  // namespace ZORV

namespace Interceptor {

// What a hook answers. The underlying type is fixed, so a hook may answer any number; the values without a defined
// effect count as STATUS_CONTINUE.
enum Status : CORBA::ULong {
  STATUS_CONTINUE = 0,  // go on with the next interceptor
  STATUS_ABORT = 1,     // stop at once; the entry point answers FALSE
  STATUS_RESERVED = 2,  // no effect of its own
  STATUS_STOP = 3,      // stop at once, skipping the rest of the list; the entry point answers TRUE
};

class Root;
class Context;
class LWRootRequest;
class LWRequest;
class LWServerRequest;
class ClientInterceptor;
class ServerInterceptor;
class InitInterceptor;
class ConnInterceptor;
using Root_ptr = Root*;
using Context_ptr = Context*;
using LWRootRequest_ptr = LWRootRequest*;
using LWRequest_ptr = LWRequest*;
using LWServerRequest_ptr = LWServerRequest*;
using ClientInterceptor_ptr = ClientInterceptor*;
using ServerInterceptor_ptr = ServerInterceptor*;
using InitInterceptor_ptr = InitInterceptor*;
using ConnInterceptor_ptr = ConnInterceptor*;
using Root_var = ObjVar<Root>;
using Context_var = ObjVar<Context>;
using LWRootRequest_var = ObjVar<LWRootRequest>;
using LWRequest_var = ObjVar<LWRequest>;
using LWServerRequest_var = ObjVar<LWServerRequest>;
using ClientInterceptor_var = ObjVar<ClientInterceptor>;
using ServerInterceptor_var = ObjVar<ServerInterceptor>;
using InitInterceptor_var = ObjVar<InitInterceptor>;
using ConnInterceptor_var = ObjVar<ConnInterceptor>;

// The base of the four kinds: a priority and an active flag. Root itself belongs to no list.
class Root : public CORBA::ServerlessObject {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/Interceptor/Root:1.0";

  // Priority 0, inactive.
  Root();
  // The priority given, active.
  explicit Root(CORBA::ULong prio);
  ~Root() override;
  Root(const Root&) = delete;
  Root& operator=(const Root&) = delete;

  static Root_ptr _duplicate(Root_ptr p) { return ::ZORV::duplicate_counted(p); }
  static Root_ptr _nil() { return nullptr; }
  // A duplicate of p, whatever it is.
  static Root_ptr _narrow(Root_ptr p);

  virtual const char* _repoid();
  // Sets the priority and the active flag; the kinds also list the object.
  virtual void activate(CORBA::ULong prio);
  // Clears the active flag; the kinds also unlist the object.
  virtual void deactivate();

  CORBA::ULong prio() const { return prio_; }
  CORBA::Boolean is_active() const { return active_; }

 private:
  friend class ZORV::InterceptorList;

  CORBA::ULong prio_;
  CORBA::Boolean active_;
  // The list of the object's kind, or null for a plain Root; set by the kind's constructors.
  ZORV::InterceptorList* home_ = nullptr;
  // Whether the object is in home_ now. Changed under home_'s lock, read by running loops without it.
  std::atomic<bool> listed_{false};
};

// The base of an interceptor's own state for one request, kept in the request's view with set_context.
class Context : public CORBA::ServerlessObject {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/Interceptor/Context:1.0";

  Context() = default;
  ~Context() override;

  static Context_ptr _duplicate(Context_ptr p) { return ::ZORV::duplicate_counted(p); }
  static Context_ptr _nil() { return nullptr; }
  // A duplicate of p, whatever it is.
  static Context_ptr _narrow(Context_ptr p);

  virtual const char* _repoid();
  // Releases one reference, as CORBA::release does.
  void destroy();
};

// What the client and server views of a request share. The view refers to the target holder, the operation-name
// holder and the service-context list that it was given, which stay their lender's: every change made through the
// view is made to them. The contexts that interceptors store in the view are released with it.
class LWRootRequest : public CORBA::ServerlessObject {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/Interceptor/LWRootRequest:1.0";

  // The three must outlive the view.
  LWRootRequest(ObjVar<CORBA::Object>& target, CORBA::String_var& operation, IOP::ServiceContextList& contexts);
  ~LWRootRequest() override;
  LWRootRequest(const LWRootRequest&) = delete;
  LWRootRequest& operator=(const LWRootRequest&) = delete;

  static LWRootRequest_ptr _duplicate(LWRootRequest_ptr p) { return ::ZORV::duplicate_counted(p); }
  static LWRootRequest_ptr _nil() { return nullptr; }
  // A duplicate of p, whatever it is.
  static LWRootRequest_ptr _narrow(LWRootRequest_ptr p);

  virtual const char* _repoid();

  // A new reference to the target, which the caller releases.
  CORBA::Object_ptr target();
  // The target becomes a duplicate of obj; the caller keeps its reference.
  void target(CORBA::Object_ptr obj);
  // A new copy of the operation name, which the caller frees.
  char* operation();
  void operation(const char* name);

  // Adds an entry for id at the end of the list, or, with flags 0, replaces the data of the first entry for id in
  // place. CORBA::NO_PERMISSION when an entry for id exists and flags are not 0; the list is then unchanged.
  void set_service_context(CORBA::ULong id, CORBA::Long flags, const CORBA::OctetSeq& data);
  // A new copy, owned by the caller, of the data of the first entry for id; flags are not used. CORBA::BAD_PARAM
  // when there is none.
  CORBA::OctetSeq* get_service_context(CORBA::ULong id, CORBA::Long flags);
  // Removes the first entry for id by moving the last entry into its place; the order of the others is not kept.
  void remove_service_context(CORBA::ULong id);
  CORBA::Boolean has_service_context(CORBA::ULong id);

  // The view keeps a duplicate of ctx under key (an interceptor, compared by address) in place of the one it kept.
  void set_context(Root_ptr key, Context_ptr ctx);
  // A duplicate of the context kept under key, or nil.
  Context_ptr get_context(Root_ptr key);

 private:
  std::map<Root*, Context_var> contexts_;
  IOP::ServiceContextList& service_contexts_;
  CORBA::String_var& operation_;
  ObjVar<CORBA::Object>& target_;
};

// The client view of a dynamic request. It refers to the request's own target and operation holders and to the
// service-context list of its outgoing message, so a new target set in initialize_request is where the request goes.
class LWRequest : public LWRootRequest {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/Interceptor/LWRequest:1.0";

  // req is not counted: the request owns the view.
  LWRequest(ObjVar<CORBA::Object>& target, CORBA::String_var& operation, IOP::ServiceContextList& contexts,
            CORBA::Request* req);

  static LWRequest_ptr _duplicate(LWRequest_ptr p) { return ::ZORV::duplicate_counted(p); }
  static LWRequest_ptr _nil() { return nullptr; }
  // A duplicate of p when it is a client view, else nil.
  static LWRequest_ptr _narrow(LWRootRequest_ptr p);

  const char* _repoid() override;
  // A new reference to the request, which the caller releases.
  CORBA::Request* request();

 private:
  CORBA::Request* req_;
};

namespace detail {
// The narrowing of the kinds and views: p's repository id is exactly T's, and p really is a T, so that a class
// that claims another's id is not taken for it. A duplicate of p, or nil.
template <class T, class From>
T* narrow_exact(From* p) {
  if (!p || std::strcmp(p->_repoid(), T::repository_id) != 0) return nullptr;
  return ::ZORV::duplicate_counted(dynamic_cast<T*>(p));
}

// The target and operation of a server view, made before the view's base refers to them.
struct ServerViewHolders {
  ServerViewHolders(CORBA::Object_ptr target, const char* operation);

  ObjVar<CORBA::Object> own_target;
  CORBA::String_var own_operation;
};
}  // namespace detail

// The server view of a dynamic skeleton request. Target and operation are the view's own copies, so changing them
// leaves the server request as it is; the service-context list is the incoming request's.
class LWServerRequest : private detail::ServerViewHolders, public LWRootRequest {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/Interceptor/LWServerRequest:1.0";

  // The view keeps a duplicate of target and a copy of operation; req is not counted: the request owns the view.
  LWServerRequest(CORBA::Object_ptr target, const char* operation, IOP::ServiceContextList& contexts,
                  CORBA::ServerRequest* req);

  static LWServerRequest_ptr _duplicate(LWServerRequest_ptr p) { return ::ZORV::duplicate_counted(p); }
  static LWServerRequest_ptr _nil() { return nullptr; }
  // A duplicate of p when it is a server view, else nil.
  static LWServerRequest_ptr _narrow(LWRootRequest_ptr p);

  const char* _repoid() override;
  // A new reference to the request, which the caller releases.
  CORBA::ServerRequest* request();

 private:
  CORBA::ServerRequest* req_;
};

// Hooks around a dynamic request. Every hook does nothing and answers STATUS_CONTINUE unless overridden.
class ClientInterceptor : public Root {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/Interceptor/ClientInterceptor:1.0";

  // Inactive and unlisted until activate.
  ClientInterceptor();
  // Listed at once.
  explicit ClientInterceptor(CORBA::ULong prio);
  ~ClientInterceptor() override;

  static ClientInterceptor_ptr _duplicate(ClientInterceptor_ptr p) { return ::ZORV::duplicate_counted(p); }
  static ClientInterceptor_ptr _nil() { return nullptr; }
  // A duplicate of p when it is a client interceptor that keeps the kind's repository id, else nil.
  static ClientInterceptor_ptr _narrow(Root_ptr p);

  const char* _repoid() override;
  void activate(CORBA::ULong prio) override;
  void deactivate() override;

  virtual Status initialize_request(LWRequest_ptr req, CORBA::Environment_ptr env);
  virtual Status after_marshal(LWRequest_ptr req, CORBA::Environment_ptr env);
  virtual Status output_message(CORBA::Buffer* buf, CORBA::Environment_ptr env);
  virtual Status input_message(CORBA::Buffer* buf, CORBA::Environment_ptr env);
  virtual Status before_unmarshal(LWRequest_ptr req, CORBA::Environment_ptr env);
  virtual Status finish_request(LWRequest_ptr req, CORBA::Environment_ptr env);

  // A new view, owned by the caller, over a request's own holders and outgoing service contexts; nil while no client
  // interceptor is listed. The request passes it to every entry point below and releases it when it goes.
  static LWRequest_ptr _create_request(ObjVar<CORBA::Object>& target, CORBA::String_var& operation,
                                       IOP::ServiceContextList& contexts, CORBA::Request* req);

  // FALSE when an interceptor aborted. A nil view (the request was made while no client interceptor was listed) runs
  // no hook and answers TRUE.
  static CORBA::Boolean _exec_initialize_request(LWRequest_ptr req, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_after_marshal(LWRequest_ptr req, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_output_message(CORBA::Buffer* buf, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_input_message(CORBA::Buffer* buf, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_before_unmarshal(LWRequest_ptr req, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_finish_request(LWRequest_ptr req, CORBA::Environment_ptr env);

 private:
  static ZORV::InterceptorList& _ics();
};

// Hooks around a dynamic skeleton server request. Every hook does nothing and answers STATUS_CONTINUE unless
// overridden.
class ServerInterceptor : public Root {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/Interceptor/ServerInterceptor:1.0";

  ServerInterceptor();
  explicit ServerInterceptor(CORBA::ULong prio);
  ~ServerInterceptor() override;

  static ServerInterceptor_ptr _duplicate(ServerInterceptor_ptr p) { return ::ZORV::duplicate_counted(p); }
  static ServerInterceptor_ptr _nil() { return nullptr; }
  static ServerInterceptor_ptr _narrow(Root_ptr p);

  const char* _repoid() override;
  void activate(CORBA::ULong prio) override;
  void deactivate() override;

  virtual Status input_message(CORBA::Buffer* buf, CORBA::Environment_ptr env);
  virtual Status initialize_request(LWServerRequest_ptr req, CORBA::Environment_ptr env);
  virtual Status after_unmarshal(LWServerRequest_ptr req, CORBA::Environment_ptr env);
  virtual Status before_marshal(LWServerRequest_ptr req, CORBA::Environment_ptr env);
  virtual Status finish_request(LWServerRequest_ptr req, CORBA::Environment_ptr env);
  virtual Status output_message(CORBA::Buffer* buf, CORBA::Environment_ptr env);

  // A new view, owned by the caller, with its own copies of target and operation over the incoming request's
  // service contexts; nil while no server interceptor is listed.
  static LWServerRequest_ptr _create_request(CORBA::Object_ptr target, const char* operation,
                                             IOP::ServiceContextList& contexts, CORBA::ServerRequest* req);

  // FALSE when an interceptor aborted; a nil view runs no hook and answers TRUE. An exception that a hook stores in
  // env is the server request's exception.
  static CORBA::Boolean _exec_input_message(CORBA::Buffer* buf, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_initialize_request(LWServerRequest_ptr req, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_after_unmarshal(LWServerRequest_ptr req, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_before_marshal(LWServerRequest_ptr req, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_finish_request(LWServerRequest_ptr req, CORBA::Environment_ptr env);
  static CORBA::Boolean _exec_output_message(CORBA::Buffer* buf, CORBA::Environment_ptr env);

 private:
  static ZORV::InterceptorList& _ics();
};

// A hook run once inside CORBA::ORB_init, after the ORB's own options were read and before the portable ORB
// initializers run. It is given the caller's argument count and vector, so it may consume options.
class InitInterceptor : public Root {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/Interceptor/InitInterceptor:1.0";

  InitInterceptor();
  explicit InitInterceptor(CORBA::ULong prio);
  ~InitInterceptor() override;

  static InitInterceptor_ptr _duplicate(InitInterceptor_ptr p) { return ::ZORV::duplicate_counted(p); }
  static InitInterceptor_ptr _nil() { return nullptr; }
  static InitInterceptor_ptr _narrow(Root_ptr p);

  const char* _repoid() override;
  void activate(CORBA::ULong prio) override;
  void deactivate() override;

  virtual Status initialize(CORBA::ORB_ptr orb, const char* orb_id, int& argc, char** argv);

  // FALSE when an interceptor aborted; CORBA::ORB_init then raises CORBA::INITIALIZE.
  static CORBA::Boolean _exec_initialize(CORBA::ORB_ptr orb, const char* orb_id, int& argc, char** argv);

 private:
  static ZORV::InterceptorList& _ics();
};

// Hooks for the set-up and tear-down of a client connection, given the peer's address.
class ConnInterceptor : public Root {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/Interceptor/ConnInterceptor:1.0";

  ConnInterceptor();
  explicit ConnInterceptor(CORBA::ULong prio);
  ~ConnInterceptor() override;

  static ConnInterceptor_ptr _duplicate(ConnInterceptor_ptr p) { return ::ZORV::duplicate_counted(p); }
  static ConnInterceptor_ptr _nil() { return nullptr; }
  static ConnInterceptor_ptr _narrow(Root_ptr p);

  const char* _repoid() override;
  void activate(CORBA::ULong prio) override;
  void deactivate() override;

  virtual Status client_connect(const char* address);
  virtual Status client_disconnect(const char* address);

  static CORBA::Boolean _exec_client_connect(const char* address);
  static CORBA::Boolean _exec_client_disconnect(const char* address);

 private:
  static ZORV::InterceptorList& _ics();
};

}  // namespace Interceptor

namespace CORBA {

// Drops one reference. The last reference to an interceptor unlists it under its list's lock before deleting it, so
// that no loop can take it up again.
void release(Interceptor::Root_ptr p);
inline void release(Interceptor::Context_ptr p) { ::ZORV::release_counted(p); }
inline void release(Interceptor::LWRootRequest_ptr p) { ::ZORV::release_counted(p); }
inline Boolean is_nil(Interceptor::Root_ptr p) { return p == nullptr; }
inline Boolean is_nil(Interceptor::Context_ptr p) { return p == nullptr; }
inline Boolean is_nil(Interceptor::LWRootRequest_ptr p) { return p == nullptr; }

}  // namespace CORBA
