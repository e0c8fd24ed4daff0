// The ORB's private state. Each group says what guards it; the units of the ORB share this one definition.
#pragma once

#include "core/initial_services.h"
#include "core/record_table.h"

#include <zorv/core/orb.h>
#include <zorv/reference/object.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CORBA {

class ORB::Impl {
 public:
  explicit Impl(ORB* orb) : orb(orb) {
    adapter_lists.push_back(std::make_unique<const AdapterList>());
    adapters.store(adapter_lists.back().get(), std::memory_order_release);
  }

  ORB* const orb;

  // ---- Adapters: a list that readers ask the adapters from without holding any lock. ----
  // Every request reads the list, on each of the server's threads, and only a change of adapters writes: a change
  // puts a new list in place, and each list lives as long as the ORB, so that a reader needs neither a lock nor a
  // reference count, which would write the same line from every thread.
  using AdapterList = std::vector<ObjectAdapter*>;
  const AdapterList& adapters_snapshot() const { return *adapters.load(std::memory_order_acquire); }
  // Puts the list that change makes of the current one in place.
  void change_adapters(const std::function<void(AdapterList&)>& change);
  ZORVMT::Mutex adapters_lock;  // guards adapter_lists, and makes each change one step
  std::vector<std::unique_ptr<const AdapterList>> adapter_lists;  // every list there has been, the current last
  std::atomic<const AdapterList*> adapters{nullptr};
  // Counts the changes of adapters, and of what else an adapter's answer of has_object rests on, for the adapters
  // that references remember (see get_oa).
  std::atomic<std::uint64_t> routes{0};

  // ---- Pending invocations: sharded by id, each record holding the table's reference while it is in. ----
  // A shard to a cache line of its own, so that threads at work on records of different shards do not take the
  // line from each other.
  struct alignas(64) Shard {
    ZORVMT::Mutex lock;  // guards records
    RecordTable records;
  };
  static constexpr size_t shard_count = 16;
  std::array<Shard, shard_count> shards;
  // The ids of one block share a shard, so that a thread's records stay on the lines its processor holds.
  Shard& shard(ULong id) { return shards[id / id_block % shard_count]; }
  // Enters rec, the table taking its own reference.
  void add_invoke(ORBInvokeRec* rec);
  // Takes rec out when it is there, giving back the table's reference.
  void del_invoke(ORBInvokeRec* rec);
  // FALSE when rec was cancelled while its request was set up: nobody waits for it, and it leaves the table that it
  // may just have entered.
  bool started(ORBInvokeRec* rec);
  // A new reference to the dynamic request behind the lowest id whose answer is there, or nil.
  Request_ptr first_answered();
  // Each thread hands out ids from a block of its own, taken here, so that threads at work at once do not write one
  // counter for every id; a thread's ids still rise from one to the next.
  static constexpr ULong id_block = 64;
  std::atomic<ULong> next_block{0};  // of the first block, ids from 2 on are handed out
  std::atomic<bool> ids_wrapped{false};
  // Tells a thread's block of this ORB from one of an ORB before it at the same address.
  const std::uint64_t serial = next_serial.fetch_add(1, std::memory_order_relaxed);
  static inline std::atomic<std::uint64_t> next_serial{1};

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
