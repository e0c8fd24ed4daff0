// The ORB's private state. Each group says what guards it; the units of the ORB share this one definition.
#pragma once

#include "core/initial_services.h"

#include <zorv/core/orb.h>
#include <zorv/reference/object.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <array>
#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace CORBA {

class ORB::Impl {
 public:
  explicit Impl(ORB* orb) : orb(orb) {}

  ORB* const orb;

  // ---- Adapters: a snapshot that readers take without holding the lock while they ask the adapters. ----
  using AdapterList = std::vector<ObjectAdapter*>;
  std::shared_ptr<const AdapterList> adapters_snapshot() const;
  // Guards adapters (the pointer, not the list it points to, which never changes). Every request reads it, on each
  // of the server's threads: readers share it.
  mutable ZORVMT::RWLock adapters_lock;
  std::shared_ptr<const AdapterList> adapters = std::make_shared<const AdapterList>();

  // ---- Pending invocations: sharded by id, each record holding the table's reference while it is in. ----
  // A shard to a cache line of its own, so that threads at work on records of different shards do not take the
  // line from each other.
  struct alignas(64) Shard {
    ZORVMT::Mutex lock;  // guards records and spare
    std::unordered_map<ULong, ORBInvokeRec*> records;
    // The node of the last record taken out, for the next one to come in without an allocation.
    std::unordered_map<ULong, ORBInvokeRec*>::node_type spare;
  };
  static constexpr size_t shard_count = 16;
  std::array<Shard, shard_count> shards;
  Shard& shard(ULong id) { return shards[id % shard_count]; }
  // Enters rec, the table taking its own reference.
  void add_invoke(ORBInvokeRec* rec);
  // Takes rec out when it is there, giving back the table's reference.
  void del_invoke(ORBInvokeRec* rec);
  // FALSE when rec was cancelled while its request was set up: nobody waits for it, and it leaves the table that it
  // may just have entered.
  bool started(ORBInvokeRec* rec);
  // A new reference to the dynamic request behind the lowest id whose answer is there, or nil.
  Request_ptr first_answered();
  std::atomic<ULong> last_id{1};  // the first id handed out is 2
  std::atomic<bool> ids_wrapped{false};

  // ---- Dispatcher: replaced only while no pass runs (start-up, tests). ----
  std::unique_ptr<DispatcherFactory> dispatcher_factory;
  std::unique_ptr<Dispatcher> dispatcher;

  // ---- Main loop and shutdown, all guarded by shutdown_lock. ----
  ZORVMT::Mutex run_lock;       // held by run for the whole call
  ZORVMT::Mutex shutdown_lock;  // guards the fields below
  ZORVMT::CondVar shutdown_changed{&shutdown_lock};
  bool run_entered = false;
  bool stop_requested = true;
  bool wait_for_completion = false;
  int shutdown_state = 0;  // 0 not shut down, 1 in progress, 2 done
  bool shutdown_asked = false;
  bool in_run = false;
  ZORVMT::ThreadId run_thread{};
  std::vector<ObjectAdapter*> adapters_in_shutdown;
  std::vector<std::unique_ptr<ObjectAdapter>> owned_adapters;
  std::vector<std::function<void()>> destroy_hooks;
  bool released = false;  // release_resources has run

  // ---- Initial references: nothing holds refs_lock across a call, not even a built-in service's maker. ----
  ZORVMT::Mutex refs_lock;  // guards initial_refs, default_init_ref and makers_running
  ZORVMT::CondVar maker_returned{&refs_lock};
  std::map<std::string, ObjVar<Object>> initial_refs;
  std::string default_init_ref;
  // The makers of built-in services that are running, and the thread each runs in.
  std::vector<std::pair<ZORV::InitialServices::Maker, ZORVMT::ThreadId>> makers_running;

  // ---- The answers of remote "_is_a", newest first. ----
  ZORVMT::Mutex isa_lock;  // guards isa_cache
  std::list<std::string> isa_cache;

  // ---- Made once, on first use. ----
  ZORVMT::Mutex domain_lock;      // guards domain_manager
  ZORVMT::Mutex profile_lock;     // makes each change of the default transport preference one step
  ObjVar<Object> domain_manager;  // the default CORBA::DomainManager, held through its object part

  // ---- Settings of ORB_init and the adapters, guarded by settings_lock. ----
  mutable ZORVMT::Mutex settings_lock;
  std::map<std::string, bool> options_for_removal;
  std::function<void(ULong, Boolean)> profile_id_listener;
  std::vector<Octet> terminal_id;
};

}  // namespace CORBA

namespace ZORV {

// The library's own reference to the process ORB: nil until ORB_init has made one, nil again once destroy has taken
// it. ORB_init sets it as soon as the ORB object exists and clears it again when the rest of the start-up fails;
// ORB_instance and CORBA::Object read it.
class ProcessOrb {
 public:
  // A new reference to the process ORB, or nil.
  static CORBA::ORB_ptr get();
  // Makes orb (whose reference the call takes over) the process ORB.
  static void set(CORBA::ORB_ptr orb);
  // Hands the library's reference to the caller, leaving nil.
  static CORBA::ORB_ptr take();
};

}  // namespace ZORV
