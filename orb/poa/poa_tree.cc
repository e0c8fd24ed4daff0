// The POA tree: the root and child POAs, their registry, the tree operations and destroy.
#include <zorv/base/immortal.h>
#include <zorv/core/interception.h>
#include <zorv/mapping/exception.h>
#include <zorv/poa/portable_server.h>

#include <unistd.h>

#include <ctime>
#include <utility>

#include "core/initial_services.h"
#include "poa/poa_current.h"
#include "poa/poa_impl.h"
#include "poa/poa_manager.h"
#include "poa/poa_options.h"
#include "poa/poa_process.h"

namespace ZORVPOA {

POAProcess& poa_process() {
  static ZORV::Immortal<POAProcess> instance;
  return *instance;
}

namespace {

POA_impl* duplicate(POA_impl* poa) { return POA_impl::_duplicate(poa); }

std::string make_oaprefix() {
  // The whole time: the text is the same as a 32-bit one until 2038.
  return "/" + std::to_string(static_cast<long long>(::getpid())) + "/" +
         std::to_string(static_cast<long long>(std::time(nullptr)));
}

}  // namespace

InvocationRecord::InvocationRecord(CORBA::ORBInvokeRec* r, CORBA::Object_ptr t, CORBA::ORBRequest* q,
                                   CORBA::Principal_ptr pr)
    : rec(CORBA::ORBInvokeRec::_duplicate(r)),
      target(CORBA::Object::_duplicate(t)),
      req(q),
      principal(ZORV::duplicate_counted(pr)) {}

InvocationRecord::~InvocationRecord() { CORBA::ORBInvokeRec::_release(rec); }

InvocationRecord::InvocationRecord(InvocationRecord&& other) noexcept
    : rec(std::exchange(other.rec, nullptr)),
      target(other.target._retn()),
      req(std::exchange(other.req, nullptr)),
      principal(other.principal._retn()),
      key(std::move(other.key)) {}

// ---- Construction ----

POA_impl::POA_impl(CORBA::ORB_ptr orb)
    : name_("RootPOA"),
      is_root_(true),
      manager_(new POAManager_impl),
      orb_(orb),
      ior_template_(std::make_unique<CORBA::IOR>(*orb->ior_template())) {
  manager_impl_ = static_cast<POAManager_impl*>(manager_.in());
  CORBA::PolicyList policies;
  policies.length(1);
  policies[0] = create_implicit_activation_policy(PortableServer::IMPLICIT_ACTIVATION);
  set_policies(policies);

  POAProcess& process = poa_process();
  const char* impl = poaopts()[impl_name_option];
  ZORVMT::AutoLock lock(process.registry_lock);
  ZORVMT::ReadMostlyLock::Writing write(process.names_lock);
  if (process.oaprefix.empty()) process.oaprefix = make_oaprefix();
  process.impl_name = impl ? impl : "Default";
  process.escaped_impl_name = escape_name(process.impl_name);
  id_ = process.oaprefix;
}

POA_impl::POA_impl(const char* name, PortableServer::POAManager_ptr manager, const CORBA::PolicyList& policies,
                   POA_impl* parent, CORBA::ORB_ptr orb)
    : name_(name),
      is_root_(false),
      manager_(manager ? PortableServer::POAManager::_duplicate(manager) : new POAManager_impl),
      orb_(orb),
      ior_template_(std::make_unique<CORBA::IOR>(*orb->ior_template())) {
  manager_impl_ = dynamic_cast<POAManager_impl*>(manager_.in());
  // A manager of another making cannot tell this POA of its changes.
  if (manager_impl_ == nullptr) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  set_policies(policies);
  full_name_ = parent->full_name_.empty() ? escape_name(name_) : parent->full_name_ + "/" + escape_name(name_);

  POAProcess& process = poa_process();
  ZORVMT::AutoLock lock(process.registry_lock);
  // Without an implementation name a persistent id could not be told from a transient one.
  if (persistent() && process.impl_name.empty()) {
    for (CORBA::ULong i = 0; i < policies.length(); ++i) {
      PortableServer::LifespanPolicy_var lifespan = PortableServer::LifespanPolicy::_narrow(policies[i]);
      if (!CORBA::is_nil(lifespan.in()) && lifespan->value() == PortableServer::PERSISTENT) {
        zorv_throw(InvalidPolicy(static_cast<CORBA::UShort>(i)));
      }
    }
  }
  if (!persistent()) {
    id_ = process.oaprefix + "/" + process.poauid.new_id();
  } else if (process.impl_name == full_name_ && full_name_.find('/') == std::string::npos) {
    id_ = full_name_;
  } else {
    id_ = process.escaped_impl_name + "/" + full_name_;
  }
}

POA_impl::~POA_impl() = default;

void POA_impl::establish_components() {
  if (ZORV::IORInterception* interception = ZORV::ior_interception())
    interception->establish_components(this, ior_template_.get());
}

namespace {

// The implementation repository's mediator that the options name, registered with the ORB's reference template;
// nil when the options name none. CORBA::INITIALIZE when they name one that cannot be used.
CORBA::POAMediator_ptr register_with_mediator(CORBA::ORB_ptr orb, const char* impl, std::unique_ptr<CORBA::IOR>& ior) {
  const char* remote_ior = poaopts()[remote_ior_option];
  const char* remote_addr = poaopts()[remote_addr_option];
  if (impl == nullptr || (remote_ior == nullptr && remote_addr == nullptr)) return CORBA::POAMediator::_nil();
  try {
    CORBA::Object_var obj =
        remote_ior ? orb->string_to_object(remote_ior) : orb->bind("IDL:omg.org/CORBA/POAMediator:1.0", remote_addr);
    CORBA::POAMediator_var mediator = CORBA::POAMediator::_narrow(obj.in());
    if (!CORBA::is_nil(mediator.in())) {
      const std::string own = orb->ior_template()->stringify();
      CORBA::String_var persistent = mediator->create_impl(impl, own.c_str());
      ior = std::make_unique<CORBA::IOR>(persistent.in());
      return mediator._retn();
    }
  } catch (const CORBA::Exception&) {
  }
  zorv_throw(CORBA::INITIALIZE(0, CORBA::COMPLETED_NO));
}

}  // namespace

POA_impl* POA_impl::make_root(CORBA::ORB_ptr orb) {
  POAProcess& process = poa_process();
  std::unique_ptr<CORBA::IOR> mediator_ior;
  CORBA::POAMediator_var mediator = register_with_mediator(orb, poaopts()[impl_name_option], mediator_ior);
  {
    ZORVMT::AutoLock lock(process.registry_lock);
    process.mediator = mediator._retn();
    process.mediator_ior = std::move(mediator_ior);
    process.ever_been_active = false;
  }
  auto* root = new POA_impl(orb);  // its one reference is its own
  root->establish_components();
  {
    ZORVMT::AutoLock lock(process.registry_lock);
    process.poas[root->id_] = root;
  }
  root->manager_impl_->add_managed_poa(root);
  ZORV::enter_root_poa(root);
  auto* current = new POACurrent_impl;
  ZORV::enter_poa_current(current);
  orb->set_initial_reference("POACurrent", current);
  CORBA::release(current);
  orb->set_initial_reference("RootPOA", root);
  orb->register_oa(root);
  // An ORB destroyed without a shutdown leaves its adapters alone, but the tree cannot outlive it: every POA holds a
  // reference on itself, and each reference, the manager's and the POA current's hold the ORB, until destroy.
  orb->on_destroy([link = root->_link()] {
    PortableServer::POA_var poa = link->get();
    if (!CORBA::is_nil(poa.in())) poa->destroy(TRUE, TRUE);
  });
  return duplicate(root);
}

// ---- Attributes ----

char* POA_impl::the_name() { return CORBA::string_dup(name_.c_str()); }

PortableServer::POA_ptr POA_impl::the_parent() {
  ZORVMT::AutoLock lock(poa_process().registry_lock);
  return duplicate(parent_);
}

PortableServer::POAManager_ptr POA_impl::the_POAManager() {
  return PortableServer::POAManager::_duplicate(manager_.in());
}

PortableServer::POAList* POA_impl::the_children() {
  auto* list = new PortableServer::POAList;
  ZORVMT::AutoLock lock(poa_process().registry_lock);
  list->length(static_cast<CORBA::ULong>(children_.size()));
  CORBA::ULong i = 0;
  for (const auto& [name, child] : children_) (*list)[i++] = duplicate(child);
  return list;
}

void POA_impl::the_activator(PortableServer::AdapterActivator_ptr activator) {
  PortableServer::AdapterActivator_var next = PortableServer::AdapterActivator::_duplicate(activator);
  {
    ZORVMT::AutoLock lock(map_lock_);
    std::swap(activator_, next);
  }
}

PortableServer::AdapterActivator_ptr POA_impl::the_activator() {
  ZORVMT::AutoLock lock(map_lock_);
  return PortableServer::AdapterActivator::_duplicate(activator_.in());
}

CORBA::OctetSeq* POA_impl::id() {
  auto* octets = new CORBA::OctetSeq;
  octets->length(static_cast<CORBA::ULong>(id_.size()));
  for (CORBA::ULong i = 0; i < id_.size(); ++i) (*octets)[i] = static_cast<CORBA::Octet>(id_[i]);
  return octets;
}

bool POA_impl::destroyed() const { return destroyed_.load(std::memory_order_acquire); }

// ---- Tree operations ----

PortableServer::POA_ptr POA_impl::create_POA(const char* name, PortableServer::POAManager_ptr manager,
                                             const CORBA::PolicyList& policies) {
  if (name == nullptr) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  POAProcess& process = poa_process();
  if (destroyed()) zorv_throw(CORBA::BAD_INV_ORDER(17, CORBA::COMPLETED_NO));
  {
    ZORVMT::AutoLock lock(process.registry_lock);
    if (children_.count(name) != 0) zorv_throw(AdapterAlreadyExists());
  }
  // Its one reference is its own, until destroy.
  POA_impl* child = new POA_impl(name, manager, policies, this, orb_);
  child->establish_components();
  // Entered under its manager first, so that the first request that finds it sees the manager's state.
  child->manager_impl_->add_managed_poa(child);
  bool refused_destroyed = false;
  bool refused_exists = false;
  {
    ZORVMT::AutoLock lock(process.registry_lock);
    if (destroyed()) {
      refused_destroyed = true;
    } else if (children_.count(name) != 0 || process.poas.count(child->id_) != 0) {
      refused_exists = true;
    } else {
      children_[name] = duplicate(child);
      process.poas[child->id_] = child;
      child->parent_ = this;
    }
  }
  if (refused_destroyed || refused_exists) {
    child->manager_impl_->del_managed_poa(child);
    release(child);
    if (refused_destroyed) zorv_throw(CORBA::BAD_INV_ORDER(17, CORBA::COMPLETED_NO));
    zorv_throw(AdapterAlreadyExists());
  }
  return duplicate(child);
}

POA_impl* POA_impl::find_child(const std::string& name, bool activate) {
  POAProcess& process = poa_process();
  {
    ZORVMT::AutoLock lock(process.registry_lock);
    for (;;) {
      const auto it = children_.find(name);
      if (it != children_.end()) return duplicate(it->second);
      if (!activate) return nullptr;
      // One activation of a name at a time: the others wait for its outcome.
      if (activating_.count(name) == 0) break;
      process.registry_changed.wait();
    }
    activating_.insert(name);
  }
  struct Unmark {
    POA_impl* poa;
    const std::string& name;
    ~Unmark() {
      POAProcess& p = poa_process();
      ZORVMT::AutoLock lock(p.registry_lock);
      poa->activating_.erase(name);
      p.registry_changed.broadcast();
    }
  } unmark{this, name};

  PortableServer::AdapterActivator_var activator = the_activator();
  {
    ZORVMT::AutoLock lock(state_lock_);
    if (destroyed_) zorv_throw(CORBA::TRANSIENT(4, CORBA::COMPLETED_NO));
    if (CORBA::is_nil(activator.in()) || state_ != PortableServer::POAManager::ACTIVE) return nullptr;
  }
  if (!activator->unknown_adapter(this, name.c_str())) return nullptr;
  ZORVMT::AutoLock lock(process.registry_lock);
  const auto it = children_.find(name);
  return it == children_.end() ? nullptr : duplicate(it->second);
}

PortableServer::POA_ptr POA_impl::find_POA(const char* name, CORBA::Boolean activate) {
  if (name == nullptr) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  POA_impl* child = nullptr;
  try {
    child = find_child(name, activate);
  } catch (const CORBA::SystemException&) {
    zorv_throw(CORBA::OBJ_ADAPTER(1, CORBA::COMPLETED_NO));
  }
  if (child == nullptr) zorv_throw(AdapterNonExistent());
  return child;
}

// ---- Destruction ----

void POA_impl::destroy(CORBA::Boolean etherealize, CORBA::Boolean wait) {
  std::deque<std::unique_ptr<InvocationRecord>> held;
  {
    ZORVMT::AutoLock lock(state_lock_);
    if (destroyed_) return;
    destroyed_ = true;
    held.swap(held_);
  }
  POAProcess& process = poa_process();
  std::vector<POARef> children;
  {
    ZORVMT::AutoLock lock(process.registry_lock);
    for (const auto& [name, child] : children_) children.emplace_back(duplicate(child));
  }
  for (POARef& child : children) child->destroy(etherealize, wait);
  children.clear();

  // A destroyed POA queues nothing: what it held is answered as for a POA that is gone.
  for (auto& inv : held) answer_destroyed(*inv);
  held.clear();

  POA_impl* parent = nullptr;
  {
    ZORVMT::AutoLock lock(process.registry_lock);
    const auto listed = process.poas.find(id_);
    if (listed != process.poas.end() && listed->second == this) process.poas.erase(listed);
    if (parent_ != nullptr) {
      parent_->children_.erase(name_);
      parent = parent_;
      parent_ = nullptr;
    }
  }
  manager_impl_->del_managed_poa(this);
  if (is_root_) {
    CORBA::POAMediator_var mediator;
    std::string impl;
    {
      ZORVMT::AutoLock lock(process.registry_lock);
      mediator = process.mediator._retn();
      impl = process.impl_name;
    }
    if (!CORBA::is_nil(mediator.in())) {
      try {
        mediator->deactivate_impl(impl.c_str());
      } catch (const CORBA::Exception&) {
        // The repository learns of the end when it next asks.
      }
    }
    orb_->unregister_oa(this);
    ZORV::enter_poa_current(nullptr);
  }
  _cut_link();

  etherealize_all(etherealize);
  // The servant manager stays: the requests still running etherealize their objects when they end.
  ServantHold default_servant;
  PortableServer::AdapterActivator_var activator;
  {
    ZORVMT::AutoLock lock(map_lock_);
    default_servant = std::move(default_servant_);
    std::swap(activator, activator_);
  }
  default_servant.reset();

  if (wait && !POACurrent_impl::in_upcall()) wait_for_requests();
  // The parent's reference, then this POA's own, which may be its last.
  if (parent != nullptr) release(this);
  release(this);
}

void POA_impl::wait_for_requests() {
  if (POACurrent_impl::serving(this)) return;
  {
    // Counted in before the count is read: a request that leaves after the read then sees the waiter.
    ZORVMT::AutoLock lock(state_lock_);
    ++running_waiters_;
    while (running_.total() > 0) state_changed_.wait();
    --running_waiters_;
  }
  ZORVMT::AutoLock lock(map_lock_);
  ++map_waiters_;
  for (;;) {
    bool busy = false;
    for (ObjectRecord* record : map_.in_order()) busy = busy || record->invocations > 0 || record->removing;
    if (!busy) break;
    map_changed_.wait();
  }
  --map_waiters_;
}

void POA_impl::shutdown(CORBA::Boolean wait) {
  POARef keep(duplicate(this));
  destroy(TRUE, wait);
  orb_->answer_shutdown(this);
}

// ---- The manager's side ----

void POA_impl::tell_mediator_active() {
  POAProcess& process = poa_process();
  CORBA::POAMediator_var mediator;
  std::string impl;
  {
    ZORVMT::AutoLock lock(process.registry_lock);
    if (CORBA::is_nil(process.mediator.in()) || process.ever_been_active) return;
    process.ever_been_active = true;
    mediator = CORBA::POAMediator::_duplicate(process.mediator.in());
    impl = process.impl_name;
  }
  try {
    mediator->activate_impl(impl.c_str());
  } catch (const CORBA::Exception&) {
    // Requests reach the server directly all the same.
  }
}

void POA_impl::set_manager_state(State state) {
  ZORVMT::AutoLock lock(state_lock_);
  state_ = state;
}

void POA_impl::poa_manager_callback(State, CORBA::Boolean etherealize, CORBA::Boolean) {
  State state;
  {
    ZORVMT::AutoLock lock(state_lock_);
    if (destroyed_) return;
    state = state_;
  }
  if (state == PortableServer::POAManager::ACTIVE) tell_mediator_active();
  switch (state) {
    case PortableServer::POAManager::ACTIVE:
    case PortableServer::POAManager::DISCARDING:
      replay();
      break;
    case PortableServer::POAManager::INACTIVE:
      // The held requests stay: they are answered when the POA is destroyed.
      if (etherealize) etherealize_all(true);
      break;
    default:
      break;
  }
}

}  // namespace ZORVPOA

namespace {

// The first resolve of "RootPOA" or "POACurrent" makes the root POA, which enters both names itself.
CORBA::Object_ptr make_root_poa(CORBA::ORB_ptr orb, const char*) {
  ZORVPOA::release(ZORVPOA::POA_impl::make_root(orb));
  return CORBA::Object::_nil();
}

[[maybe_unused]] const bool registered = [] {
  ZORV::InitialServices::register_maker("RootPOA", &make_root_poa);
  ZORV::InitialServices::register_maker("POACurrent", &make_root_poa);
  return true;
}();

}  // namespace
