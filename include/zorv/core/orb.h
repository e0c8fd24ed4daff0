// The ORB: the one object request broker of the process. It routes every invocation, bind and locate to the object
// adapter that serves its target, keeps the records of those that wait for an answer, hands out the initial
// references, converts references to and from text, and runs the main loop.
//
// CORBA::ORB_init makes it; CORBA::ORB_instance and later ORB_init calls answer new references to it; destroy ends it,
// and a later ORB_init makes a new one. Any thread may use it; which thread may drive the main loop is said with run.
#pragma once

#include <zorv/core/dispatcher.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb_request.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/serverless.h>
#include <zorv/mapping/string.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>
#include <zorv/types/context.h>
#include <zorv/types/dii.h>
#include <zorv/types/typecode.h>
#include <zorv/types/value.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZORV {
class ReferenceReader;
class ResourceManager;
}  // namespace ZORV

namespace CORBA {

class DomainManager;
class ImplementationDef;
class InterfaceDef;
class OperationDef;
class Policy;
class Request;
struct ServiceInformation;
using DomainManager_ptr = DomainManager*;
using ImplementationDef_ptr = ImplementationDef*;
using InterfaceDef_ptr = InterfaceDef*;
using OperationDef_ptr = OperationDef*;
using Policy_ptr = Policy*;
using Request_ptr = Request*;
using PolicyType = ULong;

// The member records of the TypeCode factories, from the interface repository's types.
struct StructMember;
struct UnionMember;
struct ValueMember;
using StructMemberSeq = SequenceTmpl<StructMember, ZORV_TID_DEF>;
using UnionMemberSeq = SequenceTmpl<UnionMember, ZORV_TID_DEF>;
using EnumMemberSeq = StringSequenceTmpl<String_var>;
using ValueMemberSeq = SequenceTmpl<ValueMember, ZORV_TID_DEF>;

class ORB : public ServerlessObject {
 public:
  using ObjectTag = SequenceTmpl<Octet, ZORV_TID_OCTET>;
  using ObjectIdList = StringSequenceTmpl<String_var>;
  using ObjectIdList_ptr = ObjectIdList*;
  using ObjectIdList_var = TSeqVar<ObjectIdList>;
  using InvalidName = ORB_InvalidName;
  using RequestSeq = IfaceSequenceTmpl<ObjVar<Request>, Request*>;
  // The connection and request limits and the count of open connections.
  using ResourceManager = ZORV::ResourceManager;

  // Made by ORB_init only.
  ORB(int& argc, char** argv, const char* rcfile);
  ~ORB() override;
  ORB(const ORB&) = delete;
  ORB& operator=(const ORB&) = delete;

  static ORB_ptr _duplicate(ORB_ptr orb);
  static ORB_ptr _nil() { return nullptr; }

  // ---- References and text ----

  // A new "IOR:" string; a nil reference gives the empty IOR. CORBA::MARSHAL for a reference without IOR.
  char* object_to_string(Object_ptr obj);
  // Reads every reference form the ORB knows ("IOR:", "corbaloc:", "corbaname:", "file:", "http:" and the older
  // "iioploc:" and "iiopname:"). CORBA::BAD_PARAM with the minor codes of the form that failed.
  Object_ptr string_to_object(const char* str);
  // A new reference on ior, which the call takes over; nil when no profile of ior is reachable. A reference to an
  // object of this process answers the servant-side object.
  Object_ptr ior_to_object(IOR* ior);

  // ---- Initial references ----

  ObjectIdList_ptr list_initial_services();
  // CORBA::ORB::InvalidName for a name that is neither set, nor reachable through the default prefix, nor built in.
  Object_ptr resolve_initial_references(const char* name);
  // CORBA::BAD_PARAM for a nil object, CORBA::ORB::InvalidName for a name already known.
  void register_initial_reference(const char* name, Object_ptr obj);
  // Sets or replaces a name; nil is allowed.
  Boolean set_initial_reference(const char* name, Object_ptr obj);
  Boolean set_default_initial_reference(const char* prefix);
  static ObjectTag* string_to_tag(const char* s);
  // CORBA::BAD_PARAM for a tag holding a zero octet.
  static char* tag_to_string(const ObjectTag& tag);

  // ---- Dynamic invocation objects ----

  void create_list(Long count, NVList_out list);
  void create_operation_list(OperationDef_ptr op, NVList_out list);
  void create_named_value(NamedValue_out nv);
  void create_exception_list(ExceptionList_out list);
  void create_context_list(ContextList_out list);
  void get_default_context(Context_out ctx);
  void create_environment(Environment_out env);
  void send_multiple_requests_oneway(const RequestSeq& requests);
  void send_multiple_requests_deferred(const RequestSeq& requests);
  // A dynamic request sent deferred whose reply is there.
  Boolean poll_next_response();
  void get_next_response(ObjOut<Request> req);
  Boolean get_service_information(UShort service_type, ServiceInformation*& info);

  // ---- TypeCodes, policies, value factories ----

  virtual TypeCode_ptr create_struct_tc(const char* id, const char* name, const StructMemberSeq& members);
  virtual TypeCode_ptr create_union_tc(const char* id, const char* name, TypeCode_ptr discriminator,
                                       const UnionMemberSeq& members);
  virtual TypeCode_ptr create_enum_tc(const char* id, const char* name, const EnumMemberSeq& members);
  virtual TypeCode_ptr create_exception_tc(const char* id, const char* name, const StructMemberSeq& members);
  virtual TypeCode_ptr create_alias_tc(const char* id, const char* name, TypeCode_ptr original);
  virtual TypeCode_ptr create_interface_tc(const char* id, const char* name);
  virtual TypeCode_ptr create_string_tc(ULong bound);
  virtual TypeCode_ptr create_wstring_tc(ULong bound);
  virtual TypeCode_ptr create_fixed_tc(UShort digits, Short scale);
  virtual TypeCode_ptr create_sequence_tc(ULong bound, TypeCode_ptr element);
  virtual TypeCode_ptr create_recursive_sequence_tc(ULong bound, ULong offset);
  virtual TypeCode_ptr create_array_tc(ULong length, TypeCode_ptr element);
  virtual TypeCode_ptr create_value_tc(const char* id, const char* name, ValueModifier modifier,
                                       TypeCode_ptr concrete_base, const ValueMemberSeq& members);
  virtual TypeCode_ptr create_value_box_tc(const char* id, const char* name, TypeCode_ptr boxed);
  virtual TypeCode_ptr create_native_tc(const char* id, const char* name);
  virtual TypeCode_ptr create_recursive_tc(const char* id);
  virtual TypeCode_ptr create_abstract_interface_tc(const char* id, const char* name);

  // A new policy of the type, from its value. CORBA::PolicyError (reason 2) for an unknown type or a value of the
  // wrong type.
  Policy_ptr create_policy(PolicyType type, const Any& value);
  void get_default_domain_manager(ObjOut<DomainManager> dm);
  // The transport preference: profile tags tried in turn when connecting. The IIOP proxy hears of each change
  // through the listener it installs.
  void register_profile_id(ULong tag);
  void unregister_profile_id(ULong tag);
  void profile_id_listener(std::function<void(ULong tag, Boolean registered)> listener);

  ValueFactory register_value_factory(const char* repoid, ValueFactory factory);
  void unregister_value_factory(const char* repoid);
  ValueFactory lookup_value_factory(const char* repoid);

  // ---- Main loop ----

  // Serves until shutdown. Any thread may run; CORBA::BAD_INV_ORDER minor 4 after shutdown.
  void run();
  // Whether the dispatcher has work; TRUE in threads other than the main one.
  Boolean work_pending();
  // One pass of the dispatcher in the main thread; other threads wait a second.
  void perform_work();
  // Stops run and shuts the adapters down, waiting for each when asked. CORBA::BAD_INV_ORDER minor 3 when asked to
  // wait by a thread that serves a request.
  void shutdown(Boolean wait_for_completion);
  // Refuses requests from other processes from now on and returns once those in progress have been answered. The
  // process's own objects stay served, so that its own calls on them go on: a daemon saves its state after this.
  // Called by the thread that drives the main loop, outside any request.
  void stop_remote_requests();
  // Ends the process ORB: shuts down when run was entered and no shutdown asked for, or else waits for the requests
  // from other processes that a shutdown without waiting left running to be answered (unless called while serving
  // one); destroys the interceptors, and frees the ORB with its last reference.
  void destroy();
  // An adapter has finished its shutdown.
  void answer_shutdown(ObjectAdapter* oa);
  // Hands the ORB an adapter it deletes when it is destroyed, before the records, the initial references and the
  // thread pools go (the IIOP proxy and server, whose destructors join their threads).
  void own_adapter(ObjectAdapter* oa);
  // Registers what an area above the core does when the ORB is destroyed (the interceptors are destroyed, the code
  // sets freed); destroy runs them, the last registered first, before it releases the ORB's resources.
  void on_destroy(std::function<void()> hook);

  Dispatcher* dispatcher();
  // Installs d, moving the registrations of the present dispatcher to it.
  void dispatcher(Dispatcher* d);
  Dispatcher* create_dispatcher();
  void dispatcher_factory(DispatcherFactory* f);

  // ---- Object operations answered through requests ----

  Boolean is_a(Object_ptr obj, const char* repoid);
  Boolean non_existent(Object_ptr obj);
  ImplementationDef_ptr get_impl(Object_ptr obj);
  InterfaceDef_ptr get_iface(Object_ptr obj);
  Object_ptr get_component(Object_ptr obj);
  // TRUE when obj is itself the servant-side object of an adapter of this process.
  Boolean is_impl(Object_ptr obj);
  // TRUE when obj names this process: it has no IOR, or a profile of its IOR is the key-only one or names an address
  // this ORB listens at. Whether an object is active there does not count.
  Boolean is_local(Object_ptr obj);

  // ---- Invocations (the interface of stubs, requests and adapters) ----

  ULong new_msgid();
  // A new record under id, or a fresh id for 0; the caller holds its one reference.
  ORBInvokeRec* new_orbid(ULong id = 0);
  static ULong get_msgid(ORBInvokeRec* rec) { return rec ? rec->id() : 0; }

  // Starts an invocation and answers the record to wait for. rec, when given, is the caller's and stays so; without
  // one the ORB makes one and the answer is the caller's reference to it. A oneway answers null, except when no
  // adapter holds the object: then the ORB has answered the request itself with CORBA::OBJECT_NOT_EXIST and answers
  // the record, rec when given, else a reference the caller gives back with ORBInvokeRec::_release.
  ORBInvokeRec* invoke_async(Object_ptr obj, ORBRequest* req, Principal_ptr pr, Boolean response_expected = TRUE,
                             ORBCallback* cb = nullptr, ORBInvokeRec* rec = nullptr);
  ORBInvokeRec* locate_async(Object_ptr obj, ORBCallback* cb = nullptr, ORBInvokeRec* rec = nullptr);
  ORBInvokeRec* bind_async(const char* repoid, const ObjectTag& tag, Address* addr, ORBCallback* cb = nullptr,
                           ORBInvokeRec* rec = nullptr);

  // Waits for the answer: timeout in milliseconds, -1 without limit, 0 only looks. TRUE when answered or cancelled.
  Boolean wait(ORBInvokeRec* rec, Long timeout = -1);

  // Collect an outcome, give up the table's and the caller's references to rec, and answer the status. A cancelled
  // record gives CORBA::COMM_FAILURE (COMPLETED_MAYBE), or LocateUnknownObject.
  InvokeStatus get_invoke_reply(ORBInvokeRec* rec, ObjOut<Object> target, ORBRequest*& req, Short& ad);
  LocateStatus get_locate_reply(ORBInvokeRec* rec, ObjOut<Object> target, Short& ad);
  LocateStatus get_bind_reply(ORBInvokeRec* rec, ObjOut<Object> target);

  // Adapters deliver outcomes. The first answer of an open record counts; later ones are ignored.
  void answer_invoke(ORBInvokeRec* rec, InvokeStatus status, Object_ptr target, ORBRequest* req, Short ad);
  void answer_bind(ORBInvokeRec* rec, LocateStatus status, Object_ptr target);
  void answer_locate(ORBInvokeRec* rec, LocateStatus status, Object_ptr target, Short ad);

  // Takes the record out of the table, cuts it from its callback, wakes its waiter and tells its adapter.
  void cancel(ORBInvokeRec* rec);
  void cancel(ULong id);
  void redo_request(ORBInvokeRec* rec);
  // The pending record of id, or null; a new reference that the caller gives back.
  ORBInvokeRec* get_orbid(ULong id);

  static ORBRequest* request(ORBInvokeRec* rec) { return rec ? rec->request() : nullptr; }
  static RequestType request_type(ORBInvokeRec* rec) { return rec ? rec->request_type() : RequestTypeNone; }

  // Synchronous forms; obj receives a forward target.
  InvokeStatus invoke(Object_ptr& obj, ORBRequest* req, Principal_ptr pr, Boolean response_expected = TRUE);
  LocateStatus locate(Object_ptr& obj);
  LocateStatus bind(const char* repoid, const ObjectTag& tag, Address* addr, Object_ptr& obj);
  // At addr, or at each -ORBBindAddr address in turn when addr is null; nil when none has the object.
  Object_ptr bind(const char* repoid, const ObjectTag& tag, const char* addr = nullptr);
  Object_ptr bind(const char* repoid, const char* addr = nullptr);

  void register_oa(ObjectAdapter* oa);
  void unregister_oa(ObjectAdapter* oa);
  // Told by an adapter that is not local when its answer of has_object changes for a reference whose IORs, the IOR
  // template and the adapters are unchanged: references forget the adapter they remembered.
  void routes_changed();

  // The record the calling thread serves, or null.
  ORBInvokeRec* get_current_invoke_rec();
  // Marks rec as served by this thread for the scope's lifetime; adapters use it around a held request's replay.
  class CurrentInvocation {
   public:
    CurrentInvocation(ORB_ptr orb, ORBInvokeRec* rec);
    ~CurrentInvocation();
    CurrentInvocation(const CurrentInvocation&) = delete;
    CurrentInvocation& operator=(const CurrentInvocation&) = delete;

   private:
    friend class ORB;
    ORBInvokeRec* const rec_;
    CurrentInvocation* const outer_;  // the one this scope hides, or null
  };

  // ---- The process and its settings ----

  const char* rcfile() const { return rcfile_.c_str(); }
  Boolean plugged() const { return plugged_; }
  void plugged(Boolean on) { plugged_ = on; }
  ResourceManager& resource_manager() { return *resources_; }
  void set_main_thread_id(ZORVMT::ThreadId id) { main_thread_ = id; }
  void bindaddrs(const std::vector<std::string>& addrs) { bind_addrs_ = addrs; }
  // The profiles under which this process's objects are reachable. Built during ORB_init, read-only afterwards.
  IOR* ior_template() { return ior_template_.get(); }
  std::map<std::string, bool> options_for_removal() const;
  void register_option_for_removal(const char* name, bool takes_argument);
  const Octet* terminal_id(ULong& length) const;
  void terminal_id(const Octet* data, ULong length);
  // TRUE for the wrapped object key of the POA; a key shorter than 5 octets is none.
  static Boolean is_mobile_key(const Octet* key, ULong length);

 private:
  class Impl;
  friend class Impl;
  friend class ZORV::ReferenceReader;
  ObjectAdapter* get_oa(Object_ptr obj);
  // new_msgid when the thread's block of ids is used up or not this ORB's, or the ids have wrapped.
  ULong new_msgid_slowly();
  void do_shutdown();
  // Returns once the shutdown in progress on the thread that runs the loop, if any, has shut the adapters down.
  void await_shutdown();
  void release_resources();

  std::unique_ptr<Impl> impl_;
  std::unique_ptr<ZORV::ResourceManager> resources_;
  std::unique_ptr<IOR> ior_template_;
  std::string rcfile_;
  std::vector<std::string> bind_addrs_;
  ZORVMT::ThreadId main_thread_{};
  Boolean plugged_ = TRUE;
};

using ORB_var = ObjVar<ORB>;
using ORB_out = ObjOut<ORB>;
inline void release(ORB_ptr p) { ::ZORV::release_counted(p); }
inline Boolean is_nil(ORB_ptr p) { return p == nullptr; }

}  // namespace CORBA

namespace ZORV {

// Marks the threads that read a connection. Such a thread, when it makes a call itself in the threaded client model,
// drives the dispatcher that delivers the answer instead of waiting for another thread to read it.
class ReaderThread {
 public:
  static void mark(bool reader);
  static bool is_current();
};

}  // namespace ZORV

namespace CORBA {

// Initialises the ORB from the configuration file and argv, removing the options it knows from argv, and answers a
// new reference to the process ORB. CORBA::INITIALIZE for bad options.
ORB_ptr ORB_init(int& argc, char** argv, const char* orb_identifier = "");
// The process ORB, made with no arguments when there is none and create is TRUE; nil otherwise.
ORB_ptr ORB_instance(const char* id, Boolean create = TRUE);

}  // namespace CORBA

namespace ZORV {

// Why the calling thread's last CORBA::ORB_init raised, as the line it logs at level Error when that level is on:
// "Error: ORB_init(): cannot use -ORBNamingIOR file:///gone: it cannot be read or reached", for example. Empty when
// that ORB_init made its ORB or raised without a word. So that a program can tell its user what ORB_init refused
// whether or not it logs.
std::string orb_init_refusal();

}  // namespace ZORV
