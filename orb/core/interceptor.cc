/*
 * Gives the four kinds of interceptor their lists, their default hooks and the entry points that
 * run the hooks. Constructing an object ties it to its kind's list; a constructor with a priority,
 * or activate, also lists it, and deactivate or the destructor takes it off. The _exec_ functions
 * hand one hook to run_hooks, which walks a snapshot of that list. Request hooks work on a view
 * that _create_request makes only while the list has entries. The built-in initialisation hooks
 * come from a table of makers that is run once, before the first InitInterceptor is listed or the
 * first initialize loop starts.
 */
#include <zorv/core/interceptor.h>

#include <zorv/base/immortal.h>

#include "core/builtin_init_hooks.h"
#include "core/interceptor_list.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>

namespace Interceptor {

// ---- Root and Context ----

Root::Root() : prio_(0), active_(FALSE) {}

// Sets the object's own fields only. The kind's constructor, which runs after this one, does the
// listing with the same priority.
Root::Root(CORBA::ULong prio) : prio_(prio), active_(TRUE) {}

Root::~Root() = default;

// The argument is a Root already, so there is nothing to test; the caller gets a reference of its
// own to release.
Root_ptr Root::_narrow(Root_ptr p) { return _duplicate(p); }

const char* Root::_repoid() { return repository_id; }

// Records the state without touching a list. The kinds' activate calls this first and then inserts
// the object, which also moves one that is already listed to the place of its new priority.
void Root::activate(CORBA::ULong prio) {
  prio_ = prio;
  active_ = TRUE;
}

void Root::deactivate() { active_ = FALSE; }

Context::~Context() = default;

Context_ptr Context::_narrow(Context_ptr p) { return _duplicate(p); }

const char* Context::_repoid() { return repository_id; }

// Gives back one reference instead of deleting outright: a context that a request view still holds
// through set_context lives on until the view lets go of it.
void Context::destroy() { CORBA::release(this); }

// ---- The four kinds ----

// Each kind's list lives in the library, made on first use and never destroyed, so that interceptors that are static
// objects may register and unregister at any point of loading and unloading, and programs and the library see the
// same list.

// Before is what a kind's constructors do first.
#define ZORV_INTERCEPTOR_KIND(Kind, before)                                      \
  ::ZORV::InterceptorList& Kind::_ics() {                                        \
    static ::ZORV::Immortal<::ZORV::InterceptorList> list;                       \
    return *list;                                                                \
  }                                                                              \
  Kind::Kind() {                                                                 \
    before;                                                                      \
    _ics().adopt(this);                                                          \
  }                                                                              \
  Kind::Kind(CORBA::ULong prio) : Root(prio) {                                   \
    before;                                                                      \
    _ics().adopt(this);                                                          \
    _ics().insert(this, prio);                                                   \
  }                                                                              \
  Kind::~Kind() { _ics().remove(this); }                                         \
  Kind##_ptr Kind::_narrow(Root_ptr p) { return detail::narrow_exact<Kind>(p); } \
  const char* Kind::_repoid() { return repository_id; }                          \
  void Kind::activate(CORBA::ULong prio) {                                       \
    Root::activate(prio);                                                        \
    _ics().insert(this, prio);                                                   \
  }                                                                              \
  void Kind::deactivate() {                                                      \
    Root::deactivate();                                                          \
    _ics().remove(this);                                                         \
  }
// In each kind, adopt comes before insert: a listed object without a home would be released
// without being unlisted, and the list would keep a dangling pointer. The destructor's remove
// finds nothing to do when the last release has unlisted the object already.
ZORV_INTERCEPTOR_KIND(ClientInterceptor, (void)0)
ZORV_INTERCEPTOR_KIND(ServerInterceptor, (void)0)
// The library's own initialisation hooks are older than any of the program's, which therefore run before them.
ZORV_INTERCEPTOR_KIND(InitInterceptor, ::ZORV::make_builtin_init_hooks())
ZORV_INTERCEPTOR_KIND(ConnInterceptor, (void)0)
#undef ZORV_INTERCEPTOR_KIND

// The hooks that a kind does not override: nothing happens, the loop goes on.

Status ClientInterceptor::initialize_request(LWRequest_ptr, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ClientInterceptor::after_marshal(LWRequest_ptr, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ClientInterceptor::output_message(CORBA::Buffer*, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ClientInterceptor::input_message(CORBA::Buffer*, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ClientInterceptor::before_unmarshal(LWRequest_ptr, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ClientInterceptor::finish_request(LWRequest_ptr, CORBA::Environment_ptr) { return STATUS_CONTINUE; }

Status ServerInterceptor::input_message(CORBA::Buffer*, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ServerInterceptor::initialize_request(LWServerRequest_ptr, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ServerInterceptor::after_unmarshal(LWServerRequest_ptr, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ServerInterceptor::before_marshal(LWServerRequest_ptr, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ServerInterceptor::finish_request(LWServerRequest_ptr, CORBA::Environment_ptr) { return STATUS_CONTINUE; }
Status ServerInterceptor::output_message(CORBA::Buffer*, CORBA::Environment_ptr) { return STATUS_CONTINUE; }

Status InitInterceptor::initialize(CORBA::ORB_ptr, const char*, int&, char**) { return STATUS_CONTINUE; }

Status ConnInterceptor::client_connect(const char*) { return STATUS_CONTINUE; }
Status ConnInterceptor::client_disconnect(const char*) { return STATUS_CONTINUE; }

// ---- View factories ----

LWRequest_ptr ClientInterceptor::_create_request(ObjVar<CORBA::Object>& target, CORBA::String_var& operation,
                                                 IOP::ServiceContextList& contexts, CORBA::Request* req) {
  // With no interceptor listed, a request costs one atomic load and no allocation. The request
  // entry points take the null view as a plain TRUE.
  if (_ics().empty()) return nullptr;
  // The view works on the caller's target, operation and contexts, not on copies: they must
  // outlive it, and what a hook changes takes effect in the request itself.
  return new LWRequest(target, operation, contexts, req);
}

LWServerRequest_ptr ServerInterceptor::_create_request(CORBA::Object_ptr target, const char* operation,
                                                       IOP::ServiceContextList& contexts, CORBA::ServerRequest* req) {
  // As on the client side, null means that no request hook runs. Here target and operation are
  // only passed in, and the view keeps its own copies of them; the context list is still the
  // caller's.
  if (_ics().empty()) return nullptr;
  return new LWServerRequest(target, operation, contexts, req);
}

// ---- Entry points ----

using ::ZORV::run_hooks;

// A request made while the kind's list was empty has no view; interceptors listed since then do not see it.
#define ZORV_REQUEST_ENTRY(Kind, View, hook)                                      \
  CORBA::Boolean Kind::_exec_##hook(View##_ptr req, CORBA::Environment_ptr env) { \
    return !req || run_hooks(_ics(), &Kind::hook, req, env);                      \
  }
// Message hooks get a buffer and no view, so there is no null test: an interceptor listed after
// the request began misses its request hooks but can still see its messages.
#define ZORV_MESSAGE_ENTRY(Kind, hook)                                                \
  CORBA::Boolean Kind::_exec_##hook(CORBA::Buffer* buf, CORBA::Environment_ptr env) { \
    return run_hooks(_ics(), &Kind::hook, buf, env);                                  \
  }
ZORV_REQUEST_ENTRY(ClientInterceptor, LWRequest, initialize_request)
ZORV_REQUEST_ENTRY(ClientInterceptor, LWRequest, after_marshal)
ZORV_MESSAGE_ENTRY(ClientInterceptor, output_message)
ZORV_MESSAGE_ENTRY(ClientInterceptor, input_message)
ZORV_REQUEST_ENTRY(ClientInterceptor, LWRequest, before_unmarshal)
ZORV_REQUEST_ENTRY(ClientInterceptor, LWRequest, finish_request)
ZORV_MESSAGE_ENTRY(ServerInterceptor, input_message)
ZORV_REQUEST_ENTRY(ServerInterceptor, LWServerRequest, initialize_request)
ZORV_REQUEST_ENTRY(ServerInterceptor, LWServerRequest, after_unmarshal)
ZORV_REQUEST_ENTRY(ServerInterceptor, LWServerRequest, before_marshal)
ZORV_REQUEST_ENTRY(ServerInterceptor, LWServerRequest, finish_request)
ZORV_MESSAGE_ENTRY(ServerInterceptor, output_message)
#undef ZORV_REQUEST_ENTRY
#undef ZORV_MESSAGE_ENTRY

CORBA::Boolean InitInterceptor::_exec_initialize(CORBA::ORB_ptr orb, const char* orb_id, int& argc, char** argv) {
  // The hooks must be in the list before run_hooks looks at it: a program without an
  // InitInterceptor of its own would otherwise find the list empty and skip them.
  ZORV::make_builtin_init_hooks();
  // argc travels by reference, so a hook that changes the count changes it for the hooks after it
  // and for the caller.
  return run_hooks(_ics(), &InitInterceptor::initialize, orb, orb_id, argc, argv);
}

// FALSE means that a hook answered STATUS_ABORT. An empty list, or a STATUS_STOP that ends the
// loop early, gives TRUE.
CORBA::Boolean ConnInterceptor::_exec_client_connect(const char* address) {
  return run_hooks(_ics(), &ConnInterceptor::client_connect, address);
}

CORBA::Boolean ConnInterceptor::_exec_client_disconnect(const char* address) {
  return run_hooks(_ics(), &ConnInterceptor::client_disconnect, address);
}

}  // namespace Interceptor

namespace ZORV {

namespace {

using HookMaker = void (*)();
// Starts as all null without running any code, so a maker registered from another static
// initialiser is not overwritten later.
constinit std::array<std::atomic<HookMaker>, static_cast<std::size_t>(BuiltinInitHook::Count)> hook_makers{};

}  // namespace

// Has an effect only before the single pass of make_builtin_init_hooks reaches the slot; a maker
// stored after that is not called. A second registration for the same slot replaces the first.
void register_builtin_init_hook(BuiltinInitHook slot, void (*make)()) {
  hook_makers[static_cast<std::size_t>(slot)].store(make, std::memory_order_release);
}

void make_builtin_init_hooks() {
  // The hooks' own constructors come back here while they are made.
  thread_local bool making = false;
  // Entering call_once again on the same flag from inside its own callable would deadlock. The
  // flag is per thread, so only the making thread returns early; other threads go on to call_once
  // and wait there until the hooks exist.
  if (making) return;
  static std::once_flag made;
  making = true;
  std::call_once(made, [] {
    // Makers run in slot order. Among hooks listed with equal priority the newest runs first, so
    // the hook of a later slot then runs before that of an earlier one.
    for (auto& maker : hook_makers) {
      if (HookMaker make = maker.load(std::memory_order_acquire)) make();
    }
  });
  making = false;
}

}  // namespace ZORV
