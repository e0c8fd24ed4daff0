// The requests of generated code. A stub describes one call as a StaticRequest: the target, the operation name, and
// its arguments and result as static anys over the stub's own variables; the request hands itself to the ORB, waits,
// follows forwards and addressing-mode answers by sending itself again, and leaves the outcome in those variables or
// as an exception that the stub raises with zorv_sii_throw. A skeleton receives one served call as a
// StaticServerRequest: it reads the arguments into its variables, stores the results or the exception, and deleting
// the request reports the outcome to the object adapter that made it.
//
// Both run the portable interception points when an interceptor is registered, and build nothing for them otherwise.
#pragma once

#include <zorv/base/assert.h>
#include <zorv/core/orb_request.h>
#include <zorv/core/server_request.h>
#include <zorv/mapping/object_var.h>
#include <zorv/reference/object.h>
#include <zorv/types/context.h>
#include <zorv/types/dii.h>
#include <zorv/types/static.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace ZORV {
class ClientInterception;
class ClientRequestInfo;
}  // namespace ZORV

namespace CORBA {

class ObjectAdapter;
class ORBInvokeRec;

// One call of a stub. It lives on the stub's stack for that call and is used by the stub's thread only; the ORB and
// the adapter that serves the call read its arguments and store the outcome through the ORBRequest interface while
// the call is pending. The static anys, and the variables they refer to, stay the stub's and must outlive the request.
//
// invoke, oneway and send_deferred raise only what an interceptor raises, and the system exception of a forward an
// interceptor raised that cannot be followed; every outcome of the call itself, system exceptions included, is left
// in the request for the stub.
class StaticRequest : public ORBRequest {
 public:
  // CORBA::NO_IMPLEMENT (0, COMPLETED_NO) when target has no IOR: a locality-constrained object takes no requests.
  StaticRequest(Object_ptr target, const char* operation);
  // Cancels a deferred call whose response was never fetched.
  ~StaticRequest() override;
  StaticRequest(const StaticRequest&) = delete;
  StaticRequest& operator=(const StaticRequest&) = delete;

  // The arguments in declaration order; each call sets the direction flags of the static any.
  void add_in_arg(StaticAny* arg);
  void add_out_arg(StaticAny* arg);
  void add_inout_arg(StaticAny* arg);
  void set_result(StaticAny* result);
  // The context sent with the call, and the property names its context clause selects. Both are duplicated.
  void set_context(Context_ptr ctx);
  void set_context_list(ContextList_ptr list);
  // New references, or nil.
  Context_ptr ctx();
  ContextList_ptr ctx_list();

  // The outcome's exception, owned by the request, or null.
  Exception* exception();
  // Takes ex over as the outcome's exception.
  void exception(Exception* ex);

  // Sends the call and waits for its outcome.
  void invoke();
  // Sends the call without waiting for a reply.
  void oneway();
  // Sends the call; get_response then waits for its outcome.
  void send_deferred();
  void get_response();

  // ---- The request as the ORB and the adapters see it ----

  const char* op_name() override;
  Boolean get_in_args(DataEncoder* encoder) override;
  Boolean get_in_args(std::vector<StaticAny*>* args, Context_ptr& ctx) override;
  Boolean get_in_args(NVList_ptr args, Context_ptr& ctx) override;
  Boolean get_out_args(DataEncoder* encoder, Boolean& is_exception) override;
  Boolean get_out_args(StaticAny* result, std::vector<StaticAny*>* args, Exception*& ex) override;
  Boolean get_out_args(Any* result, NVList_ptr args, Exception*& ex) override;
  // FALSE for a reply body that does not decode, and for one whose decoding raises.
  Boolean set_out_args(DataDecoder* decoder, Boolean is_exception) override;
  void set_out_args(Exception* ex) override;
  Boolean set_out_args(StaticAny* result, std::vector<StaticAny*>* args) override;
  Boolean set_out_args(Any* result, NVList_ptr args) override;
  Boolean copy_out_args(ORBRequest* other) override;
  // A static request never takes its in values from another request.
  Boolean copy_in_args(ORBRequest* other) override;
  // "static".
  const char* type() override;

 private:
  class Exchange;
  friend class Exchange;

  Environment& env();
  // Hands the call to the ORB after the send point, or to where an interceptor forwards it there. Answers the
  // record to wait for, or for a oneway the record the ORB answered itself when no adapter holds the target (else
  // null); the caller holds the reference.
  ORBInvokeRec* send(ORB_ptr orb, Boolean response_expected);
  // Sends the next attempt to where an interceptor forwarded the call, as after a location forward. A forward that
  // cannot be followed raises, as the interceptor's exception would.
  void redirect(Object_ptr to);
  // The next attempt starts from the caller's contexts, with new interception information.
  void renew_info();
  // Waits for rec and follows the answers until the call is done; pending_ tracks the record in flight.
  void collect(ORB_ptr orb, ORBInvokeRec* rec, bool deferred);
  // The interception information of a (re)send, when client interceptors are installed; and its end.
  void make_info();
  void drop_info();
  [[gnu::cold]] void create_info();

  ObjVar<Object> target_;
  std::string operation_;
  std::vector<StaticAny*> args_;
  StaticAny* result_ = nullptr;
  ObjVar<Context> context_;
  ObjVar<ContextList> context_list_;
  // Made when an exception first arrives.
  std::optional<Environment> env_;
  // The record of a deferred call, between send_deferred and the end of get_response; our reference to it.
  ORBInvokeRec* pending_ = nullptr;
  // The attempts sent again after the first, bounded.
  int resends_ = 0;
  ZORV::ClientInterception* interception_ = nullptr;
  ZORV::ClientRequestInfo* info_ = nullptr;
};

using StaticRequest_ptr = StaticRequest*;

// One served call of a skeleton, made by the object adapter through its servant and deleted by that adapter when the
// skeleton returns; deleting it reports the outcome to the adapter, unless the outcome was already given to the ORB
// otherwise (ServerRequestBase). Used by the serving thread only. The static anys stay the skeleton's.
class StaticServerRequest : public ServerRequestBase {
 public:
  // Holds a reference to obj. req is lent: it lives while rec is open, and may go as soon as the outcome is given to
  // the ORB (a collocated caller's request lives on the caller's stack). rec and oa are those of the served call.
  StaticServerRequest(ORBRequest* req, Object_ptr obj, ORBInvokeRec* rec, ObjectAdapter* oa, Principal_ptr pr);
  ~StaticServerRequest() override;
  StaticServerRequest(const StaticServerRequest&) = delete;
  StaticServerRequest& operator=(const StaticServerRequest&) = delete;

  // A skeleton makes one for each request it serves: a thread keeps the memory of the last it freed for its next.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  const char* op_name();

  void add_in_arg(StaticAny* arg);
  void add_out_arg(StaticAny* arg);
  void add_inout_arg(StaticAny* arg);
  void set_result(StaticAny* result);

  // Fills the argument holders from the incoming request and runs the receive-request point. FALSE when the servant
  // must not be called: the outcome is then settled already (an exception, or a forward given to the ORB).
  Boolean read_args();
  // Stores the outcome (the results, or the exception) in the incoming request.
  void write_results();

  // Takes ex over as the outcome.
  void set_exception(Exception* ex);
  Environment* environment() override;
  // The context that arrived with the call, owned by the request; nil before read_args or when none came.
  Context_ptr ctx() const;
  ORBRequest* request() const { return req_; }

 private:
  void fail_with(Exception* ex);

  ObjectAdapter* oa_;
  ObjVar<Object> target_;
  ObjVar<Context> context_;
  Environment env_;
  ORBRequest* req_;
  std::vector<StaticAny*> args_;
  StaticAny* result_ = nullptr;
  ORBInvokeRec* rec_;
};

using StaticServerRequest_ptr = StaticServerRequest*;

}  // namespace CORBA

namespace ZORV {

// The marshaller and the repository id of one user exception that an operation may raise.
struct UserExceptionEntry {
  CORBA::StaticTypeInfo* marshaller;
  const char* repoid;
};

}  // namespace ZORV

// Raises what a static request brought back, right after invoke or get_response: nothing when it holds no exception;
// a user exception that one of the entries names as its own class, decoded through that entry's marshaller;
// CORBA::UNKNOWN (OMGVMCID | 1, COMPLETED_MAYBE) for a user exception that none names; any other exception as it
// is. An entry with a null marshaller ends the list early.
//
//   zorv_sii_throw(&req, {{_marshaller_M_Busy, "IDL:M/Busy:1.0"}});
void zorv_sii_throw(CORBA::StaticRequest* req, std::initializer_list<ZORV::UserExceptionEntry> entries = {});

namespace ZORV {

// The same over count entries.
void sii_throw(CORBA::StaticRequest* req, const UserExceptionEntry* entries, std::size_t count);

template <std::size_t N>
void sii_entries(UserExceptionEntry (&)[N], std::size_t, int end) {
  ZORV_ASSERT(end == 0);
}

template <std::size_t N, class... Rest>
void sii_entries(UserExceptionEntry (&entries)[N], std::size_t at, CORBA::StaticTypeInfo* marshaller,
                 const char* repoid, Rest... rest) {
  entries[at] = {marshaller, repoid};
  sii_entries(entries, at + 1, rest...);
}

}  // namespace ZORV

// The form that generated stubs write: the entries as pairs of marshaller and repository id, the list closed by the
// literal 0, which a template reads safely where C varargs could not take it for a pointer.
//
//   zorv_sii_throw(&__req, _marshaller_M_Busy, "IDL:M/Busy:1.0", 0);
template <class... Entries>
void zorv_sii_throw(CORBA::StaticRequest* req, Entries... entries) {
  static_assert(sizeof...(Entries) % 2 == 1, "pairs of marshaller and repository id, then 0");
  // One spare slot, so that the array is never empty.
  ZORV::UserExceptionEntry table[sizeof...(Entries) / 2 + 1] = {};
  ZORV::sii_entries(table, 0, entries...);
  ZORV::sii_throw(req, table, sizeof...(Entries) / 2);
}
