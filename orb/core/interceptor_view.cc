/*
 * Implements the views through which hooks read and change a request: its target, operation and
 * service contexts, and the contexts that interceptors keep with it. A client view works on the
 * request's own variables, while a server view holds its own target and operation. Getters hand
 * out copies or new references, so changes go through the setters.
 */
#include <zorv/core/interceptor.h>

#include <zorv/core/request.h>
#include <zorv/core/server_request.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>

namespace Interceptor {

namespace {

// The index of the first entry of list for id, or list.length().
CORBA::ULong find_service_context(const IOP::ServiceContextList& list, CORBA::ULong id) {
  CORBA::ULong i = 0;
  while (i < list.length() && list[i].context_id != id) ++i;
  return i;
}

}  // namespace

LWRootRequest::LWRootRequest(ObjVar<CORBA::Object>& target, CORBA::String_var& operation,
                             IOP::ServiceContextList& contexts)
    : service_contexts_(contexts), operation_(operation), target_(target) {}

LWRootRequest::~LWRootRequest() = default;

LWRootRequest_ptr LWRootRequest::_narrow(LWRootRequest_ptr p) { return _duplicate(p); }

const char* LWRootRequest::_repoid() { return repository_id; }

CORBA::Object_ptr LWRootRequest::target() { return CORBA::Object::_duplicate(target_.in()); }

void LWRootRequest::target(CORBA::Object_ptr obj) { target_ = CORBA::Object::_duplicate(obj); }

char* LWRootRequest::operation() { return CORBA::string_dup(operation_.in()); }

// Assigning a const char* makes the String_var copy the text, so name need not outlive the call.
void LWRootRequest::operation(const char* name) { operation_ = name; }

void LWRootRequest::set_service_context(CORBA::ULong id, CORBA::Long flags, const CORBA::OctetSeq& data) {
  IOP::ServiceContextList& list = service_contexts_;
  const CORBA::ULong i = find_service_context(list, id);
  if (i < list.length()) {
    // An entry that exists is overwritten only with flags of 0; any other value refuses and leaves
    // the list as it was.
    if (flags != 0) zorv_throw(CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO));
    list[i].context_data = data;
    return;
  }
  // Here i is the old length: with three entries, i is 3, the list grows to four and list[3] is
  // filled.
  list.length(i + 1);
  list[i].context_id = id;
  list[i].context_data = data;
}

CORBA::OctetSeq* LWRootRequest::get_service_context(CORBA::ULong id, CORBA::Long) {
  const CORBA::ULong i = find_service_context(service_contexts_, id);
  // An absent id raises instead of answering null; has_service_context asks without raising.
  if (i == service_contexts_.length()) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  return new CORBA::OctetSeq(service_contexts_[i].context_data);
}

void LWRootRequest::remove_service_context(CORBA::ULong id) {
  IOP::ServiceContextList& list = service_contexts_;
  const CORBA::ULong i = find_service_context(list, id);
  if (i == list.length()) return;
  const CORBA::ULong last = list.length() - 1;
  // The last entry fills the gap, so order is not kept: removing 2 from 1, 2, 3, 4 leaves 1, 4, 3.
  if (i != last) list[i] = list[last];
  list.length(last);
}

CORBA::Boolean LWRootRequest::has_service_context(CORBA::ULong id) {
  return find_service_context(service_contexts_, id) < service_contexts_.length();
}

// Contexts are found by the key's pointer, and a second call with the same key replaces the first
// context.
void LWRootRequest::set_context(Root_ptr key, Context_ptr ctx) { contexts_[key] = Context::_duplicate(ctx); }

Context_ptr LWRootRequest::get_context(Root_ptr key) {
  const auto found = contexts_.find(key);
  // Null means that nothing was set under key; otherwise the caller releases the reference it
  // gets.
  return found == contexts_.end() ? nullptr : Context::_duplicate(found->second.in());
}

LWRequest::LWRequest(ObjVar<CORBA::Object>& target, CORBA::String_var& operation, IOP::ServiceContextList& contexts,
                     CORBA::Request* req)
    : LWRootRequest(target, operation, contexts), req_(req) {}

LWRequest_ptr LWRequest::_narrow(LWRootRequest_ptr p) { return detail::narrow_exact<LWRequest>(p); }

const char* LWRequest::_repoid() { return repository_id; }

CORBA::Request* LWRequest::request() { return ::ZORV::duplicate_counted(req_); }

detail::ServerViewHolders::ServerViewHolders(CORBA::Object_ptr target, const char* operation)
    : own_target(CORBA::Object::_duplicate(target)), own_operation(operation) {}

// ServerViewHolders has to be constructed before LWRootRequest, which is handed own_target and
// own_operation.
LWServerRequest::LWServerRequest(CORBA::Object_ptr target, const char* operation, IOP::ServiceContextList& contexts,
                                 CORBA::ServerRequest* req)
    : ServerViewHolders(target, operation), LWRootRequest(own_target, own_operation, contexts), req_(req) {}

LWServerRequest_ptr LWServerRequest::_narrow(LWRootRequest_ptr p) { return detail::narrow_exact<LWServerRequest>(p); }

const char* LWServerRequest::_repoid() { return repository_id; }

CORBA::ServerRequest* LWServerRequest::request() { return ::ZORV::duplicate_counted(req_); }

}  // namespace Interceptor
