// The portable object adapter: a tree of POAs under the root POA, each with its policies, its manager, its active
// object map and its held requests. The root POA is the ORB's object adapter for every object of the process: it
// reads the POA id and the object id from a request's key, finds the POA (activating persistent ones through
// adapter activators), which admits the request by its manager's state and serves it through a servant.
//
// Locks, outermost first: the manager's lock (held only to test, store and copy a state change), the process-wide
// registry lock (the table of POAs, every POA's children and parent), a POA's state lock (destroyed flag, state
// copy, held requests, running count), a POA's map lock (the object map, default servant, servant manager,
// activator), and inside it the map's reader lock. None of them is held while application code runs: servants,
// servant managers, adapter activators, servant reference counts and the ORB's answers all run with no POA lock
// held. Around a servant's call only the thread policy's lock is held, which is recursive, as is the servant
// managers' lock.
//
// The threads of a server meet in the POA of the object they serve, so a request that finds its POA active and its
// object in the map takes neither the state lock nor the map lock: it counts itself into the running count and
// then reads the state, while a change of state stores the state and then reads the count (so one of the two sees
// the other), and it counts itself on its object's record under the map's reader lock, which every change of the
// map or of a record's flags holds for writing. A count that falls to zero wakes a waiter only when one is there.
//
// A POA is counted like any reference. It holds a reference on itself from construction until destroy ends, and
// its parent's children table holds another, so the registry can hand out references to every POA it lists.
// Any thread may call.
#pragma once

#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/poa/portable_server.h>
#include <zorv/poa/servant.h>
#include <zorv/reference/ior.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "poa/object_key.h"
#include "poa/object_map.h"
#include "thread/read_mostly_lock.h"
#include "thread/spread_count.h"

namespace ZORVPOA {

class POAManager_impl;

// One request inside the POA, from the root's invoke to its answer. Owned by whoever has it: the call that routes
// it, on its stack, or the held-request queue of a POA, into which it moves. Holds the ORB's record, so that a held
// oneway keeps it too.
struct InvocationRecord {
  // With the key still to be read into key.
  InvocationRecord(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr target, CORBA::ORBRequest* req, CORBA::Principal_ptr pr);
  ~InvocationRecord();
  // Leaves other holding nothing.
  InvocationRecord(InvocationRecord&& other) noexcept;
  InvocationRecord(const InvocationRecord&) = delete;
  InvocationRecord& operator=(const InvocationRecord&) = delete;

  CORBA::ORBInvokeRec* rec;
  CORBA::Object_var target;
  // Lent: it lives while the ORB's record is open, and may go once answered or cancelled.
  CORBA::ORBRequest* req;
  ObjVar<CORBA::Principal> principal;
  KeyParts key;
};

class POA_impl : public PortableServer::POA, public CORBA::ObjectAdapter {
 public:
  using State = PortableServer::POAManager::State;

  // The root POA of orb: entered as "RootPOA" and "POACurrent", and registered with the ORB. CORBA::INITIALIZE when
  // the implementation repository named by the options cannot be used; nothing is registered then.
  static POA_impl* make_root(CORBA::ORB_ptr orb);
  static POA_impl* _duplicate(POA_impl* poa) {
    if (poa) CORBA::Object::_duplicate(poa);
    return poa;
  }

  // ---- PortableServer::POA ----

  char* the_name() override;
  PortableServer::POA_ptr the_parent() override;
  PortableServer::POAManager_ptr the_POAManager() override;
  PortableServer::POAList* the_children() override;
  void the_activator(PortableServer::AdapterActivator_ptr activator) override;
  PortableServer::AdapterActivator_ptr the_activator() override;
  CORBA::OctetSeq* id() override;

  PortableServer::POA_ptr create_POA(const char* name, PortableServer::POAManager_ptr manager,
                                     const CORBA::PolicyList& policies) override;
  PortableServer::POA_ptr find_POA(const char* name, CORBA::Boolean activate) override;
  void destroy(CORBA::Boolean etherealize, CORBA::Boolean wait) override;

  PortableServer::ThreadPolicy_ptr create_thread_policy(PortableServer::ThreadPolicyValue value) override;
  PortableServer::LifespanPolicy_ptr create_lifespan_policy(PortableServer::LifespanPolicyValue value) override;
  PortableServer::IdUniquenessPolicy_ptr create_id_uniqueness_policy(
      PortableServer::IdUniquenessPolicyValue value) override;
  PortableServer::IdAssignmentPolicy_ptr create_id_assignment_policy(
      PortableServer::IdAssignmentPolicyValue value) override;
  PortableServer::ImplicitActivationPolicy_ptr create_implicit_activation_policy(
      PortableServer::ImplicitActivationPolicyValue value) override;
  PortableServer::ServantRetentionPolicy_ptr create_servant_retention_policy(
      PortableServer::ServantRetentionPolicyValue value) override;
  PortableServer::RequestProcessingPolicy_ptr create_request_processing_policy(
      PortableServer::RequestProcessingPolicyValue value) override;

  PortableServer::ServantManager_ptr get_servant_manager() override;
  void set_servant_manager(PortableServer::ServantManager_ptr manager) override;
  PortableServer::Servant get_servant() override;
  void set_servant(PortableServer::Servant servant) override;

  PortableServer::ObjectId* activate_object(PortableServer::Servant servant) override;
  void activate_object_with_id(const PortableServer::ObjectId& oid, PortableServer::Servant servant) override;
  void deactivate_object(const PortableServer::ObjectId& oid) override;

  CORBA::Object_ptr create_reference(const char* repoid) override;
  CORBA::Object_ptr create_reference_with_id(const PortableServer::ObjectId& oid, const char* repoid) override;
  PortableServer::ObjectId* servant_to_id(PortableServer::Servant servant) override;
  CORBA::Object_ptr servant_to_reference(PortableServer::Servant servant) override;
  PortableServer::Servant reference_to_servant(CORBA::Object_ptr reference) override;
  PortableServer::ObjectId* reference_to_id(CORBA::Object_ptr reference) override;
  PortableServer::Servant id_to_servant(const PortableServer::ObjectId& oid) override;
  CORBA::Object_ptr id_to_reference(const PortableServer::ObjectId& oid) override;

  CORBA::Object_ptr activate_for_this(PortableServer::Servant servant) override;
  void poa_manager_callback(State state, CORBA::Boolean etherealize, CORBA::Boolean wait) override;
  PortableServer::Servant preinvoke(CORBA::Object_ptr obj) override;
  void postinvoke() override;

  // ---- CORBA::ObjectAdapter (the root POA) ----

  const char* get_oaid() const override { return id_.c_str(); }
  CORBA::Boolean has_object(CORBA::Object_ptr obj) override;
  CORBA::Boolean is_local() const override { return TRUE; }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj, CORBA::ORBRequest* req,
                        CORBA::Principal_ptr pr, CORBA::Boolean response_expected) override;
  CORBA::Boolean bind(CORBA::ORBInvokeRec* rec, const char* repoid,
                      const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>& oid, CORBA::Address* addr) override;
  CORBA::Boolean locate(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj) override;
  CORBA::Object_ptr skeleton(CORBA::Object_ptr obj) override;
  void cancel(CORBA::ORBInvokeRec* rec) override;
  void shutdown(CORBA::Boolean wait) override;
  void answer_invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj, CORBA::ORBRequest* req,
                     CORBA::InvokeStatus status) override;

  // ---- For the manager ----

  // The new state of the manager, under the manager's lock.
  void set_manager_state(State state);
  // Returns once no request runs in this POA; at once when the calling thread serves one of them.
  void wait_for_requests();

  const std::string& poa_id() const { return id_; }

  // The reference of an upcall's target, as create_reference_with_id makes it, for an upcall whose request named
  // its target by object key alone (a default servant's or a servant locator's): such a reference has no address.
  // The repository id is the one the request named, or else the servant's primary interface.
  CORBA::Object_ptr upcall_reference(const ObjectId& oid, CORBA::Object_ptr named, PortableServer::Servant servant);

 protected:
  CORBA::Policy_ptr _find_policy(CORBA::PolicyType type) override;

 private:
  struct Policies {
    PortableServer::ThreadPolicyValue thread = PortableServer::ORB_CTRL_MODEL;
    PortableServer::LifespanPolicyValue lifespan = PortableServer::TRANSIENT;
    PortableServer::IdUniquenessPolicyValue uniqueness = PortableServer::UNIQUE_ID;
    PortableServer::IdAssignmentPolicyValue assignment = PortableServer::SYSTEM_ID;
    PortableServer::ImplicitActivationPolicyValue implicit = PortableServer::NO_IMPLICIT_ACTIVATION;
    PortableServer::ServantRetentionPolicyValue retention = PortableServer::RETAIN;
    PortableServer::RequestProcessingPolicyValue processing = PortableServer::USE_ACTIVE_OBJECT_MAP_ONLY;
  };
  struct Lookup;

  // The root.
  explicit POA_impl(CORBA::ORB_ptr orb);
  // A child, not yet entered anywhere.
  POA_impl(const char* name, PortableServer::POAManager_ptr manager, const CORBA::PolicyList& policies,
           POA_impl* parent, CORBA::ORB_ptr orb);
  ~POA_impl() override;

  bool retain() const { return policies_.retention == PortableServer::RETAIN; }
  bool unique() const { return policies_.uniqueness == PortableServer::UNIQUE_ID; }
  bool persistent() const { return policies_.lifespan == PortableServer::PERSISTENT; }
  bool system_id() const { return policies_.assignment == PortableServer::SYSTEM_ID; }
  bool implicit() const { return policies_.implicit == PortableServer::IMPLICIT_ACTIVATION; }
  bool uses(PortableServer::RequestProcessingPolicyValue value) const { return policies_.processing == value; }
  bool serialised() const { return policies_.thread != PortableServer::ORB_CTRL_MODEL; }

  // ---- Policies (poa_policies.cc) ----
  void set_policies(const CORBA::PolicyList& policies);

  // ---- The tree (poa_tree.cc) ----
  // A new reference to the child of that name, activating it through the adapter activator when asked; nil when
  // there is none. CORBA::TRANSIENT (4) for a destroyed POA; what the activator raises passes on.
  POA_impl* find_child(const std::string& name, bool activate);
  bool destroyed() const;
  // The first change of any POA to ACTIVE tells the implementation repository that the server is up.
  void tell_mediator_active();

  // ---- References (poa_references.cc) ----
  // A copy of the profiles this POA's references get.
  CORBA::IOR ior_template() const;
  // Lets the IOR interceptors add their components to the template; called once, before the POA is entered.
  void establish_components();
  // A new reference for the object id with the repository id; through the servant's collocated stub when it has one.
  CORBA::Object_ptr make_reference(const ObjectId& oid, const char* repoid, PortableServer::Servant servant);
  // The parts of obj's key; nothing for a reference without key, or one that does not decompose.
  static std::optional<KeyParts> key_parts(CORBA::Object_ptr obj);
  // The same into parts; FALSE, leaving them unspecified, for a reference whose key does not decompose.
  static bool key_parts(CORBA::Object_ptr obj, KeyParts& parts);
  // The key parts of a reference of this POA; WrongAdapter otherwise.
  KeyParts own_key(CORBA::Object_ptr reference);

  // ---- Dispatch (poa_dispatch.cc) ----
  // The root's part for a key of another POA: the registry's POA of its id, or as far down as the tree goes.
  void route(InvocationRecord& inv);
  // Admits the request by the manager's state and performs it here, or passes it on to a child.
  void local_invoke(InvocationRecord& inv);
  // Counts a request in when the POA is active and not destroyed, without the state lock, on line; FALSE, counting
  // nothing, otherwise.
  bool enter_active(std::size_t& line);
  // Admission under the state lock, when the POA is not plainly active: TRUE with the request counted in on line,
  // FALSE when it has been held or answered.
  [[gnu::cold]] bool admit(InvocationRecord& inv, std::size_t& line);
  // Counts a request out on the line it was counted in on, waking wait_for_requests.
  void leave(std::size_t line);
  // A request for a POA below this one that the registry does not list yet.
  [[gnu::cold]] void pass_down(InvocationRecord& inv);
  void perform_invoke(InvocationRecord& inv);
  void perform(InvocationRecord& inv);
  // perform for a request whose servant the map alone does not give: a default servant, a servant manager's, or
  // none.
  void perform_unmapped(InvocationRecord& inv, Lookup& found);
  // Calls servant with the POA current naming this POA, the request's object id, reference and servant, which the
  // current's entry takes over.
  void upcall(InvocationRecord& inv, CORBA::Object_ptr reference, ServantHold servant);
  // The servant of the request as far as the map and the default servant tell, holding what it found.
  void look_up(InvocationRecord& inv, Lookup& found);
  // The servant from the servant manager; FALSE when the request has been answered instead.
  bool ask_servant_manager(InvocationRecord& inv, Lookup& found, const std::string& operation,
                           PortableServer::ServantLocator_var& locator, PortableServer::ServantLocator::Cookie& cookie);
  bool builtin_invoke(InvocationRecord& inv, CORBA::Object_ptr target, PortableServer::Servant servant);
  void call_servant(InvocationRecord& inv, CORBA::Object_ptr target, PortableServer::Servant servant);
  void answer_exception(InvocationRecord& inv, const CORBA::SystemException& ex);
  void answer_forward(InvocationRecord& inv, CORBA::Object_ptr target);
  void answer_destroyed(InvocationRecord& inv);
  // CORBA::OBJECT_NOT_EXIST with minor code 2: the key names no object here.
  [[gnu::cold]] void answer_no_object(InvocationRecord& inv);
  // Works off the held requests while the state lets them through.
  void replay();
  // The first held record of rec, taken out of the queue; null when there is none.
  std::unique_ptr<InvocationRecord> take_held(CORBA::ORBInvokeRec* rec);

  // ---- Activation (poa_activation.cc) ----
  ObjectId new_system_id();
  // Activates servant under oid, waiting while oid is being deactivated (ObjectAlreadyActive when this thread
  // serves it); ServantAlreadyActive under UNIQUE_ID when the servant has a record. Answers a new reference to the
  // new record's reference; with counted, the record counts the caller's invocation already.
  CORBA::Object_ptr activate(const ObjectId& oid, PortableServer::Servant servant, bool counted = false);
  // The same under the next free system id, stored in oid.
  CORBA::Object_ptr activate_system(PortableServer::Servant servant, ObjectId& oid);
  // Takes the deactivated record of id out of the map, etherealizing it with no lock held.
  void retire(const ObjectId& id, bool cleanup);
  // Ends an invocation counted on the record of id: the last one removes a deactivated object.
  void end_invocation(const ObjectId& id);
  // The same for the record itself, which its counted invocation keeps in the map.
  void end_invocation(ObjectRecord& record);
  // Counts an invocation on the record of oid when it is active, under the map's reader lock; null otherwise.
  ObjectRecord* count_active(const ObjectId& oid);
  // Every object goes: idle ones at once, running ones when their last invocation ends.
  void etherealize_all(bool etherealize);
  // Runs f under the servant managers' lock when the thread policy asks for it.
  template <class F>
  decltype(auto) with_manager_lock(F&& f) {
    if (!serialised()) return f();
    ZORVMT::AutoLock lock(manager_lock());
    return f();
  }
  static ZORVMT::Mutex& manager_lock();

  Policies policies_;
  // Further policies that a registered maker allows, which _get_policy finds.
  std::vector<CORBA::Policy_var> further_policies_;

  const std::string name_;
  const bool is_root_;
  std::string full_name_;  // escaped names below the root, joined by "/"
  std::string id_;
  POA_impl* parent_ = nullptr;                 // guarded by the registry lock; nil once destroyed
  std::map<std::string, POA_impl*> children_;  // guarded by the registry lock; each holds a reference
  std::set<std::string> activating_;           // guarded by the registry lock: names in unknown_adapter
  PortableServer::POAManager_var manager_;
  POAManager_impl* manager_impl_ = nullptr;
  CORBA::ORB_ptr orb_;  // the ORB outlives its adapters
  std::unique_ptr<CORBA::IOR> ior_template_;

  mutable ZORVMT::Mutex state_lock_;  // guards held_ and every change of state_ and destroyed_
  ZORVMT::CondVar state_changed_{&state_lock_};
  // Read without the lock by destroyed(), whose answer is a moment's anyway, and by enter_active.
  std::atomic<bool> destroyed_{false};
  std::atomic<State> state_{PortableServer::POAManager::HOLDING};
  std::deque<std::unique_ptr<InvocationRecord>> held_;
  // Requests admitted and not yet answered, for destroy and deactivate that wait. Every request counts itself in and
  // out, on each of the server's threads, and only those waits read the whole count.
  ZORVMT::SpreadCount running_;
  std::atomic<int> running_waiters_{0};  // threads in wait_for_requests, counted in under the state lock

  ZORVMT::Mutex map_lock_;  // guards map_, default_servant_, servant_manager_, activator_ and incarnating_
  ZORVMT::CondVar map_changed_{&map_lock_};
  // Held for writing, inside map_lock_, by every change of map_ and of a record's active and removing flags; held for
  // reading by whoever reads those without map_lock_: every request, on each of the server's threads.
  ZORVMT::ReadMostlyLock map_read_lock_;
  std::atomic<int> map_waiters_{0};  // threads in wait_for_requests, counted in under map_lock_
  ObjectMap map_;
  ServantHold default_servant_;
  PortableServer::ServantManager_var servant_manager_;
  PortableServer::AdapterActivator_var activator_;
  std::set<ObjectId> incarnating_;  // ids whose servant activator's incarnate runs

  ZORVMT::Mutex single_thread_lock_{FALSE, ZORVMT::Mutex::Recursive};  // around a SINGLE_THREAD_MODEL call
};

inline void release(POA_impl* poa) { CORBA::release(static_cast<PortableServer::POA*>(poa)); }
using POARef = ObjVar<POA_impl>;

}  // namespace ZORVPOA
