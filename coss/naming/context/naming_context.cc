#include "naming/context/naming_context.h"

#include <zorv/base/immortal.h>
#include <zorv/base/scope_exit.h>
#include <zorv/poa/servant.h>
#include <zorv/reference/ior.h>
#include <zorv/throw.h>

#include <algorithm>

#include "naming/context/binding_iterator.h"
#include "naming/context/current_object.h"

namespace naming {

namespace {

using NC = CosNaming::NamingContext;

struct SharedState {
  CORBA::ORB_var orb;
  PortableServer::POA_var poa;
  NamingContext_impl* root = nullptr;
  LbMode lb_mode = LbMode::none;
  std::function<void()> changed;
};

SharedState& shared() {
  static ZORV::Immortal<SharedState> state;
  return *state;
}

// The components of n from the one at `from` on.
CosNaming::Name rest_of(const CosNaming::Name& n, CORBA::ULong from) {
  CosNaming::Name rest;
  rest.length(n.length() - from);
  for (CORBA::ULong i = from; i < n.length(); ++i) rest[i - from] = n[i];
  return rest;
}

void check_name(const CosNaming::Name& n) {
  if (n.length() == 0) zorv_throw(NC::InvalidName());
}

[[noreturn]] void not_found(const CosNaming::Name& n, CORBA::ULong from) {
  zorv_throw(NC::NotFound(NC::missing_node, rest_of(n, from)));
}

// What a name that passes an object, or a context binding without a usable context, answers.
[[noreturn]] void cannot_proceed() { zorv_throw(NC::CannotProceed(NC::_nil(), CosNaming::Name())); }

// The servant behind a collocated stub when it is a naming context; null for any other reference.
ContextRef servant_of(PortableServer::StubBase* stub) {
  PortableServer::ServantBase* servant = stub->_preinvoke();
  if (servant == nullptr) return nullptr;
  ZORV::ScopeExit done([stub] { stub->_postinvoke(); });
  auto* ctx = dynamic_cast<NamingContext_impl*>(servant);
  if (ctx != nullptr) ctx->_add_ref();
  return ctx;
}

// The servant of the active context of this process that obj stands for; null for any other. A reference read
// before its context was active (the root's, in the database) is not collocated, so the ORB is asked again.
ContextRef own_context(CORBA::Object_ptr obj) {
  if (auto* stub = dynamic_cast<PortableServer::StubBase*>(obj)) return servant_of(stub);
  if (obj->_ior() == nullptr) return nullptr;
  CORBA::Object_var again = NamingContext_impl::orb()->ior_to_object(new CORBA::IOR(*obj->_ior()));
  auto* stub = dynamic_cast<PortableServer::StubBase*>(again.in());
  return stub != nullptr ? servant_of(stub) : nullptr;
}

// The reference to keep for nc: this daemon's own reference when nc names one of its active contexts, else nc as
// given. Contexts of another naming daemon share the POA's name, so their ids pass reference_to_id.
NC::_ptr_type normalize_context_ref(NC::_ptr_type nc) {
  if (!CORBA::is_nil(nc)) {
    try {
      PortableServer::POA_ptr poa = NamingContext_impl::contexts_poa();
      PortableServer::ObjectId_var oid = poa->reference_to_id(nc);
      CORBA::Object_var own = poa->id_to_reference(oid.in());
      NC::_var_type narrowed = NC::_narrow(own.in());
      if (!CORBA::is_nil(narrowed.in())) return narrowed._retn();
    } catch (const PortableServer::POA::WrongAdapter&) {
    } catch (const PortableServer::POA::ObjectNotActive&) {
    }
  }
  return NC::_duplicate(nc);
}

// The bindings of table in its order, into out.
void describe(const BindingTable& table, CosNaming::BindingList& out) {
  out.length(static_cast<CORBA::ULong>(table.size()));
  CORBA::ULong i = 0;
  for (const auto& [c, entry] : table) {
    CosNaming::Binding& b = out[i++];
    b.binding_name.length(1);
    b.binding_name[0] = c;
    b.binding_type = entry.type;
  }
}

}  // namespace

// Walks a name through this daemon's contexts. Each step holds one table's mutex and lets it go before the next
// context is looked at, so a cycle of contexts costs a loop turn per component, not a call.
struct NamingContext_impl::Walk {
  // Runs last(context, n, at) in the context of this daemon that holds n's last component n[at], with its table
  // locked. A name that reaches a context of another server goes on as forward(that context, rest of the name).
  template <class Last, class Forward>
  static auto run(NamingContext_impl& first, const CosNaming::Name& n, Last last, Forward forward) {
    check_name(n);
    first._add_ref();
    ContextRef here(&first);
    for (CORBA::ULong at = 0;; ++at) {
      CORBA::Object_var next;
      {
        ZORVMT::AutoLock lock(here->table_);
        here->check_alive();
        if (at + 1 == n.length()) return last(*here.in(), n, at);
        const auto found = here->table_.find(n[at]);
        if (found == here->table_.end()) not_found(n, at);
        if (found->second.type != CosNaming::ncontext) cannot_proceed();
        next = CORBA::Object::_duplicate(found->second.obj.in());
      }
      if (CORBA::is_nil(next.in())) cannot_proceed();
      if (ContextRef local = own_context(next.in())) {
        here = local;
        continue;
      }
      NC::_var_type nc = NC::_narrow(next.in());
      if (CORBA::is_nil(nc.in())) cannot_proceed();
      return forward(nc.in(), rest_of(n, at + 1));
    }
  }
};

NamingContext_impl::NamingContext_impl() = default;

NamingContext_impl::NamingContext_impl(CORBA::ORB_ptr orb, PortableServer::POA_ptr poa, LbMode mode) : root_(true) {
  SharedState& state = shared();
  state.orb = CORBA::ORB::_duplicate(orb);
  state.poa = PortableServer::POA::_duplicate(poa);
  state.root = this;
  state.lb_mode = mode;
}

NamingContext_impl::~NamingContext_impl() {
  if (!root_) return;
  SharedState& state = shared();
  state.root = nullptr;
  state.orb = CORBA::ORB::_nil();
  state.poa = PortableServer::POA::_nil();
}

CORBA::ORB_ptr NamingContext_impl::orb() { return shared().orb.in(); }
PortableServer::POA_ptr NamingContext_impl::contexts_poa() { return shared().poa.in(); }
NamingContext_impl* NamingContext_impl::root_context() { return shared().root; }
LbMode NamingContext_impl::lb_mode() { return shared().lb_mode; }
void NamingContext_impl::on_change(std::function<void()> changed) { shared().changed = std::move(changed); }

void NamingContext_impl::changed() {
  if (const auto& listener = shared().changed) listener();
}

void NamingContext_impl::check_alive() const {
  if (destroyed_) zorv_throw(CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO));
}

void NamingContext_impl::store(const CosNaming::NameComponent& c, CosNaming::BindingType type, CORBA::Object_ptr obj) {
  BindingEntry& entry = table_[c];
  entry.type = type;
  entry.obj = CORBA::Object::_duplicate(obj);
  if (lb_mode() != LbMode::none) tbLoadBalanceTable.add_lb_entry(c);
  table_changed();
}

void NamingContext_impl::table_changed() {
  listed_.reset();
  changed();
}

Listing NamingContext_impl::listing() const {
  if (Listing shared = listed_.lock()) return shared;
  auto made = std::make_shared<CosNaming::BindingList>();
  describe(table_, *made);
  Listing shared = std::move(made);
  listed_ = shared;
  return shared;
}

void NamingContext_impl::bind_helper(const CosNaming::Name& n, CORBA::Object_ptr obj, CosNaming::BindingType type,
                                     bool rebind) {
  Walk::run(
      *this, n,
      [&](NamingContext_impl& ctx, const CosNaming::Name& name, CORBA::ULong at) {
        if (!rebind && ctx.table_.count(name[at]) != 0) zorv_throw(NC::AlreadyBound());
        ctx.store(name[at], type, obj);
      },
      [&](NC::_ptr_type next, const CosNaming::Name& rest) {
        if (type == CosNaming::nobject) {
          rebind ? next->rebind(rest, obj) : next->bind(rest, obj);
          return;
        }
        NC::_var_type nc = NC::_narrow(obj);
        rebind ? next->rebind_context(rest, nc.in()) : next->bind_context(rest, nc.in());
      });
}

void NamingContext_impl::bind(const CosNaming::Name& n, CORBA::Object_ptr obj) {
  bind_helper(n, obj, CosNaming::nobject, false);
}

void NamingContext_impl::rebind(const CosNaming::Name& n, CORBA::Object_ptr obj) {
  bind_helper(n, obj, CosNaming::nobject, true);
}

void NamingContext_impl::bind_context(const CosNaming::Name& n, CosNaming::NamingContext_ptr nc) {
  NC::_var_type kept = normalize_context_ref(nc);
  bind_helper(n, kept.in(), CosNaming::ncontext, false);
}

void NamingContext_impl::rebind_context(const CosNaming::Name& n, CosNaming::NamingContext_ptr nc) {
  NC::_var_type kept = normalize_context_ref(nc);
  bind_helper(n, kept.in(), CosNaming::ncontext, true);
}

CORBA::Object_ptr NamingContext_impl::resolve(const CosNaming::Name& n) {
  return Walk::run(
      *this, n,
      [](NamingContext_impl& ctx, const CosNaming::Name& name, CORBA::ULong at) {
        CosNaming::NameComponent c = name[at];
        // Only a one-component resolve balances, which is what the last context of a compound name gets.
        if (lb_mode() == LbMode::round_robin) c = ctx.tbLoadBalanceTable.RoundRobinResolve(c);
        if (lb_mode() == LbMode::random) c = ctx.tbLoadBalanceTable.RandomResolve(c);
        const auto found = ctx.table_.find(c);
        if (found == ctx.table_.end()) {
          CosNaming::Name missing;
          missing.length(1);
          missing[0] = c;
          zorv_throw(NC::NotFound(NC::missing_node, missing));
        }
        return CORBA::Object::_duplicate(found->second.obj.in());
      },
      [](NC::_ptr_type next, const CosNaming::Name& rest) { return next->resolve(rest); });
}

void NamingContext_impl::unbind(const CosNaming::Name& n) {
  Walk::run(
      *this, n,
      [](NamingContext_impl& ctx, const CosNaming::Name& name, CORBA::ULong at) {
        const auto found = ctx.table_.find(name[at]);
        if (found == ctx.table_.end()) not_found(name, at);
        ctx.table_.erase(found);
        if (lb_mode() != LbMode::none) ctx.tbLoadBalanceTable.remove_lb_entry(name[at]);
        ctx.table_changed();
      },
      [](NC::_ptr_type next, const CosNaming::Name& rest) { next->unbind(rest); });
}

ContextRef NamingContext_impl::activate(const PortableServer::ObjectId* oid) {
  ContextRef ctx = new NamingContext_impl;
  if (oid != nullptr) {
    contexts_poa()->activate_object_with_id(*oid, ctx.in());
  } else {
    PortableServer::ObjectId_var chosen = contexts_poa()->activate_object(ctx.in());
  }
  return ctx;
}

void NamingContext_impl::enlist(const ContextRef& ctx) {
  // The registry keeps a reference of its own; the caller keeps the one it has.
  ctx->_add_ref();
  live_contexts().add(ctx.in());
  bool destroyed = false;
  {
    ZORVMT::AutoLock lock(ctx->table_);
    destroyed = ctx->destroyed_;
  }
  // destroy marks the context before it looks in the registry, so one of the two finds it there.
  if (destroyed) {
    if (NamingContext_impl* registered = live_contexts().remove(ctx.in())) registered->_remove_ref();
  }
}

void NamingContext_impl::withdraw() {
  {
    ZORVMT::AutoLock lock(table_);
    destroyed_ = true;
  }
  PortableServer::ObjectId_var oid = contexts_poa()->servant_to_id(this);
  contexts_poa()->deactivate_object(oid.in());
}

ContextRef NamingContext_impl::create() {
  ContextRef ctx = activate(nullptr);
  enlist(ctx);
  return ctx;
}

ContextRef NamingContext_impl::create(const PortableServer::ObjectId& oid) {
  ContextRef ctx = activate(&oid);
  enlist(ctx);
  return ctx;
}

CosNaming::NamingContext_ptr NamingContext_impl::new_context() {
  {
    ZORVMT::AutoLock lock(table_);
    check_alive();
  }
  ContextRef ctx = create();
  changed();
  CORBA::Object_var obj = contexts_poa()->servant_to_reference(ctx.in());
  return NC::_narrow(obj.in());
}

CosNaming::NamingContext_ptr NamingContext_impl::bind_new_context(const CosNaming::Name& n) {
  {
    ZORVMT::AutoLock lock(table_);
    check_alive();
  }
  // Registered only once it is bound, so that no save holds a context whose binding then fails.
  ContextRef ctx = activate(nullptr);
  CORBA::Object_var obj = contexts_poa()->servant_to_reference(ctx.in());
  NC::_var_type nc = NC::_narrow(obj.in());
  try {
    bind_context(n, nc.in());
  } catch (...) {
    // The caller never gets the new reference, so no one could ever use or destroy the context.
    ctx->withdraw();
    throw;
  }
  enlist(ctx);
  changed();
  return nc._retn();
}

void NamingContext_impl::destroy() {
  CurrentObject current;
  {
    ZORVMT::AutoLock lock(table_);
    check_alive();
    if (!table_.empty()) zorv_throw(NC::NotEmpty());
    // The daemon serves, saves and shuts down through its root.
    if (root_) zorv_throw(CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO));
    current = current_object(orb());
    // From here on no binding can be stored and acknowledged, and no second destroy gets past check_alive.
    destroyed_ = true;
  }
  current.poa->deactivate_object(current.oid.in());
  if (NamingContext_impl* registered = live_contexts().remove(this)) registered->_remove_ref();
  changed();
}

void NamingContext_impl::list(CORBA::ULong how_many, CosNaming::BindingList_out bl, CosNaming::BindingIterator_out bi) {
  auto* first = new CosNaming::BindingList;
  bl = first;
  Listing all;
  {
    ZORVMT::AutoLock lock(table_);
    check_alive();
    if (how_many >= table_.size()) {
      describe(table_, *first);
      bi = CosNaming::BindingIterator::_nil();
      return;
    }
    all = listing();
  }
  // The listing never changes, so the first batch is copied from it with the table free for other clients.
  first->length(how_many);
  for (CORBA::ULong i = 0; i < how_many; ++i) (*first)[i] = (*all)[i];
  ValueVar<BindingIterator_impl> iterator = new BindingIterator_impl(orb(), std::move(all), how_many);
  bi = iterator->activate();
}

std::optional<std::vector<std::pair<CosNaming::NameComponent, BindingEntry>>> NamingContext_impl::bindings() const {
  ZORVMT::AutoLock lock(table_);
  if (destroyed_) return std::nullopt;
  return std::vector<std::pair<CosNaming::NameComponent, BindingEntry>>(table_.begin(), table_.end());
}

void NamingContext_impl::restore_binding(const CosNaming::NameComponent& c, CosNaming::BindingType type,
                                         CORBA::Object_ptr obj) {
  ZORVMT::AutoLock lock(table_);
  store(c, type, obj);
}

}  // namespace naming
