// The ORB's life: construction, the main loop, shutdown, destroy, and the dispatcher it runs.
#include "core/orb_impl.h"

#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/immortal.h>
#include <zorv/base/logger.h>
#include <zorv/base/text.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/thread/resource_manager.h>
#include "thread/mt_manager.h"

#include <algorithm>
#include <cerrno>

#include <chrono>
#include <functional>
#include <thread>

namespace ZORV {

namespace {

// Every new reference reads the slot, on whatever thread makes it: readers share the lock.
struct ProcessOrbSlot {
  ZORVMT::RWLock lock;  // guards orb
  CORBA::ORB_ptr orb = nullptr;
};

ProcessOrbSlot& process_orb_slot() {
  static Immortal<ProcessOrbSlot> slot;
  return *slot;
}

}  // namespace

CORBA::ORB_ptr ProcessOrb::get() {
  ProcessOrbSlot& slot = process_orb_slot();
  ZORVMT::AutoRDLock lock(slot.lock);
  return CORBA::ORB::_duplicate(slot.orb);
}

void ProcessOrb::set(CORBA::ORB_ptr orb) {
  ProcessOrbSlot& slot = process_orb_slot();
  CORBA::ORB_ptr previous;
  {
    ZORVMT::AutoWRLock lock(slot.lock);
    previous = slot.orb;
    slot.orb = orb;
  }
  CORBA::release(previous);
}

CORBA::ORB_ptr ProcessOrb::take() {
  ProcessOrbSlot& slot = process_orb_slot();
  ZORVMT::AutoWRLock lock(slot.lock);
  CORBA::ORB_ptr orb = slot.orb;
  slot.orb = nullptr;
  return orb;
}

}  // namespace ZORV

namespace CORBA {

ORB::ORB(int&, char**, const char* rcfile)
    : impl_(std::make_unique<Impl>(this)),
      resources_(std::make_unique<ZORV::ResourceManager>()),
      ior_template_(std::make_unique<IOR>()),
      rcfile_(rcfile != nullptr ? rcfile : "") {}

ORB::~ORB() {
  release_resources();
  impl_->dispatcher.reset();
  impl_->dispatcher_factory.reset();
}

ORB_ptr ORB::_duplicate(ORB_ptr orb) {
  if (orb != nullptr) orb->_ref();
  return orb;
}

// ---- The dispatcher ----

Dispatcher* ORB::dispatcher() { return impl_->dispatcher.get(); }

void ORB::dispatcher(Dispatcher* d) {
  std::unique_ptr<Dispatcher> present = std::move(impl_->dispatcher);
  if (d != nullptr && present && !present->move(d)) {
    // The callbacks whose watch was lost have been told Remove.
    const int refusal = errno;
    if (ZORV::Logger::IsLogged(ZORV::Logger::Warning)) {
      ZORVMT::AutoDebugLock lock;
      ZORV::Logger::Stream(ZORV::Logger::Warning)
          << "Warning: the new dispatcher cannot watch every descriptor: " << xstrerror(refusal) << std::endl;
    }
  }
  present.reset();
  impl_->dispatcher.reset(d);
}

Dispatcher* ORB::create_dispatcher() {
  ZORV_ASSERT(impl_->dispatcher_factory != nullptr);
  return impl_->dispatcher_factory->create();
}

void ORB::dispatcher_factory(DispatcherFactory* f) { impl_->dispatcher_factory.reset(f); }

// ---- Main loop ----

namespace {

void raise_after_shutdown() { zorv_throw(BAD_INV_ORDER(4, COMPLETED_NO)); }

bool is_self(ZORVMT::ThreadId id) { return ::pthread_equal(id, ZORVMT::Thread::self()) != 0; }

}  // namespace

void ORB::run() {
  ZORVMT::AutoLock running(impl_->run_lock);
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    if (impl_->shutdown_state > 1) raise_after_shutdown();
    impl_->run_entered = true;
    impl_->in_run = true;
    impl_->run_thread = ZORVMT::Thread::self();
    // A shutdown asked for just before run stays asked for.
    if (!impl_->shutdown_asked) impl_->stop_requested = false;
  }
  try {
    for (;;) {
      {
        ZORVMT::AutoLock lock(impl_->shutdown_lock);
        if (impl_->stop_requested) break;
      }
      impl_->dispatcher->run(FALSE);
    }
  } catch (...) {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    impl_->in_run = false;
    throw;
  }
  do_shutdown();
  ZORVMT::AutoLock lock(impl_->shutdown_lock);
  impl_->in_run = false;
  impl_->shutdown_changed.broadcast();
}

Boolean ORB::work_pending() {
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    if (impl_->shutdown_state > 1) raise_after_shutdown();
    if (!is_self(main_thread_)) return TRUE;
    // The main thread inside run already drives the loop; the run lock is its own.
    if (impl_->in_run && is_self(impl_->run_thread)) return !impl_->dispatcher->idle();
  }
  ZORVMT::AutoLock running(impl_->run_lock);
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    if (impl_->shutdown_state > 1) raise_after_shutdown();
  }
  return !impl_->dispatcher->idle();
}

void ORB::perform_work() {
  if (!is_self(main_thread_)) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return;
  }
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    if (impl_->shutdown_state > 1) raise_after_shutdown();
  }
  impl_->dispatcher->run(FALSE);
}

void ORB::shutdown(Boolean wait_for_completion) {
  // A thread that serves a request cannot wait for the requests to end.
  if (wait_for_completion && get_current_invoke_rec() != nullptr) zorv_throw(BAD_INV_ORDER(3, COMPLETED_NO));
  bool now;
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    impl_->wait_for_completion = impl_->wait_for_completion || wait_for_completion;
    impl_->stop_requested = true;
    impl_->shutdown_asked = true;
    now = !impl_->in_run;
  }
  if (now) {
    do_shutdown();
  } else {
    impl_->dispatcher->wake();
  }
  if (!wait_for_completion) return;
  // Waiting for run's thread to finish the shutdown, unless this is that thread.
  ZORVMT::AutoLock lock(impl_->shutdown_lock);
  if (impl_->in_run && is_self(impl_->run_thread)) return;
  while (impl_->shutdown_state != 2) impl_->shutdown_changed.wait();
}

void ORB::await_shutdown() {
  ZORVMT::AutoLock lock(impl_->shutdown_lock);
  // The thread that runs the loop shuts down itself, and one that never ran it now.
  if (impl_->in_run && !is_self(impl_->run_thread)) {
    while (impl_->shutdown_state != 2) impl_->shutdown_changed.wait();
  }
}

void ORB::stop_remote_requests() {
  std::vector<ObjectAdapter*> servers;
  for (ObjectAdapter* oa : impl_->adapters_snapshot()) {
    if (oa->serves_peers()) servers.push_back(oa);
  }
  auto waiting = [&] {
    for (ObjectAdapter* oa : servers) {
      const auto& pending = impl_->adapters_in_shutdown;
      if (std::find(pending.begin(), pending.end(), oa) != pending.end()) return true;
    }
    return false;
  };
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    for (ObjectAdapter* oa : servers) impl_->adapters_in_shutdown.push_back(oa);
  }
  // Each server answers once its last reply is written, and that answer wakes the dispatcher, which may have to
  // carry the replies itself.
  for (ObjectAdapter* oa : servers) oa->shutdown(TRUE);
  for (;;) {
    {
      ZORVMT::AutoLock lock(impl_->shutdown_lock);
      if (!waiting()) break;
    }
    impl_->dispatcher->run(FALSE);
  }
}

void ORB::do_shutdown() {
  const Impl::AdapterList* adapters = nullptr;
  bool wait;
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    if (impl_->shutdown_state != 0) return;
    impl_->shutdown_state = 1;
    wait = impl_->wait_for_completion;
    adapters = &impl_->adapters_snapshot();
    if (wait) impl_->adapters_in_shutdown = *adapters;
  }
  for (ObjectAdapter* oa : *adapters) oa->shutdown(wait);
  if (wait) {
    for (;;) {
      {
        ZORVMT::AutoLock lock(impl_->shutdown_lock);
        if (impl_->adapters_in_shutdown.empty()) break;
      }
      impl_->dispatcher->run(FALSE);
    }
  }
  ZORVMT::AutoLock lock(impl_->shutdown_lock);
  impl_->shutdown_state = 2;
  impl_->shutdown_changed.broadcast();
}

void ORB::answer_shutdown(ObjectAdapter* oa) {
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    auto& pending = impl_->adapters_in_shutdown;
    auto found = std::find(pending.begin(), pending.end(), oa);
    if (found != pending.end()) pending.erase(found);
    impl_->shutdown_changed.broadcast();
  }
  impl_->dispatcher->wake();
}

// ---- The end ----

void ORB::own_adapter(ObjectAdapter* oa) {
  ZORVMT::AutoLock lock(impl_->shutdown_lock);
  impl_->owned_adapters.emplace_back(oa);
}

void ORB::on_destroy(std::function<void()> hook) {
  ZORVMT::AutoLock lock(impl_->shutdown_lock);
  impl_->destroy_hooks.push_back(std::move(hook));
}

void ORB::destroy() {
  bool shut;
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    shut = !impl_->stop_requested;
  }
  if (shut) {
    shutdown(TRUE);
  } else if (get_current_invoke_rec() == nullptr) {
    // A shutdown that did not wait, such as a servant's remote stop, leaves requests running: each that has started
    // is answered before its connection closes, since a closed connection would tell its caller it never ran.
    await_shutdown();
    stop_remote_requests();
  }
  if (ZORV::Logger::IsLogged(ZORV::Logger::Info)) {
    ZORVMT::AutoDebugLock lock;
    ZORV::Logger::Stream(ZORV::Logger::Info) << "ORB::shutdown : orb_instance->_refcnt() =  " << _refcnt() << std::endl;
  }
  std::vector<std::function<void()>> hooks;
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    hooks.swap(impl_->destroy_hooks);
  }
  while (!hooks.empty()) {
    hooks.back()();
    hooks.pop_back();
  }
  release_resources();
  ORB_ptr library = ZORV::ProcessOrb::take();
  if (library == this) {
    CORBA::release(library);
  } else {
    ZORV::ProcessOrb::set(library);
  }
}

// Closes what the ORB opened, in an order that lets every thread end before what it uses goes: the adapters it owns
// (the IIOP proxy and server, which join their threads), the records left, the initial references and the domain
// manager, then the thread pools. Runs once, from destroy or from the destructor.
void ORB::release_resources() {
  std::vector<std::unique_ptr<ObjectAdapter>> owned;
  {
    ZORVMT::AutoLock lock(impl_->shutdown_lock);
    if (impl_->released) return;
    impl_->released = true;
    owned.swap(impl_->owned_adapters);
  }
  while (!owned.empty()) owned.pop_back();

  for (Impl::Shard& shard : impl_->shards) {
    std::vector<ORBInvokeRec*> records;
    {
      ZORVMT::AutoLock lock(shard.lock);
      records = shard.records.take_all();
    }
    for (ORBInvokeRec* rec : records) {
      rec->cancel();
      ORBInvokeRec::_release(rec);
    }
  }
  std::map<std::string, ObjVar<Object>> refs;
  {
    ZORVMT::AutoLock lock(impl_->refs_lock);
    refs.swap(impl_->initial_refs);
  }
  refs.clear();
  {
    ZORVMT::AutoLock lock(impl_->domain_lock);
    impl_->domain_manager = Object::_nil();
  }
  ZORV::MTManager::free();
}

}  // namespace CORBA
