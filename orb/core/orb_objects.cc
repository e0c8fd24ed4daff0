// What the ORB answers about objects through requests to them, the default domain and its transport preference, the
// policy factory, and the dynamic requests sent deferred.
#include "core/orb_impl.h"
#include "core/repository_types.h"

#include <zorv/core/domain_manager.h>
#include <zorv/core/policy_factory.h>
#include <zorv/core/policy_impl.h>
#include <zorv/core/request.h>
#include <zorv/generated/ir_base.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace CORBA {

namespace {

// The is_a cache holds at most this many positive answers: storing a 51st drops the entry at the
// back of the list.
constexpr size_t isa_cache_size = 50;

}  // namespace

// ---- Object operations ----

Boolean ORB::is_a(Object_ptr obj, const char* repoid) {
  const std::string own = obj->_repoid();
  // The key pairs the reference's own type id with the asked one, so "IDL:A:1.0" asked for
  // "IDL:B:1.0" gives "IDL:A:1.0$IDL:B:1.0". A reference without an id would give a key that
  // starts with "$" and fits unrelated objects, so such keys are neither looked up nor stored.
  const std::string key = own + "$" + repoid;
  if (!own.empty()) {
    ZORVMT::AutoLock lock(impl_->isa_lock);
    auto hit = std::find(impl_->isa_cache.begin(), impl_->isa_cache.end(), key);
    if (hit != impl_->isa_cache.end()) {
      // A hit moves to the front, which leaves the least recently used entry at the back for
      // eviction. The splice relinks the node without copying the string.
      impl_->isa_cache.splice(impl_->isa_cache.begin(), impl_->isa_cache, hit);
      return TRUE;
    }
  }
  // No lock across the call: a slow server must not stall every narrow of the process.
  Request_var req = obj->_request("_is_a");
  req->add_in_arg("logical_type_id") <<= repoid;
  req->set_return_type(_tc_boolean);
  req->invoke();
  Boolean answer = FALSE;
  // A servant of this process may answer with another type; that is no answer.
  if (!(req->return_value() >>= Any::to_boolean(answer))) zorv_throw(MARSHAL(0, COMPLETED_YES));
  // A negative answer is not cached, so the same question goes to the object again next time.
  if (!answer) return FALSE;
  if (own.empty()) {
    // Other threads may be reading the reference's id meanwhile.
    obj->_ior()->learn_objid(repoid);
    return TRUE;
  }
  ZORVMT::AutoLock lock(impl_->isa_lock);
  // The lock was free during the call, so another thread may have asked the same question and
  // stored the key already. Searching again keeps each key in the list once.
  if (std::find(impl_->isa_cache.begin(), impl_->isa_cache.end(), key) == impl_->isa_cache.end()) {
    impl_->isa_cache.push_front(key);
    if (impl_->isa_cache.size() > isa_cache_size) impl_->isa_cache.pop_back();
  }
  return TRUE;
}

// TRUE means that the object did not confirm its existence. An exception in the request's
// environment, a CORBA exception thrown on the way and a result that is not a boolean all count as
// gone; FALSE needs an explicit answer from the object.
Boolean ORB::non_existent(Object_ptr obj) {
  try {
    Request_var req = obj->_request("_non_existent");
    req->set_return_type(_tc_boolean);
    req->invoke();
    if (req->env()->exception() != nullptr) return TRUE;
    Boolean gone = TRUE;
    if (!(req->return_value() >>= Any::to_boolean(gone))) return TRUE;
    return gone;
  } catch (const Exception&) {
    return TRUE;
  }
}

namespace {

// The object reference an operation without arguments answers; its exception is raised.
Object_ptr ask_for_object(Object_ptr obj, const char* operation, TypeCode_ptr type) {
  Request_var req = obj->_request(operation);
  req->set_return_type(type);
  req->invoke();
  if (Exception* ex = req->env()->exception()) ex->_raise();
  Object_var answer;
  if (!(req->return_value() >>= Any::to_object(answer.out()))) zorv_throw(MARSHAL(0, COMPLETED_YES));
  // The caller receives the reference and has to release it.
  return answer._retn();
}

// Both pointers stay null until RepositoryTypes::install sets them. Constant initialization puts
// the null there before any dynamic initializer runs, so an install made from a static constructor
// elsewhere is not overwritten later.
constinit std::atomic<ZORV::RepositoryTypes::InterfaceNarrow> interface_narrow{nullptr};
constinit std::atomic<ZORV::RepositoryTypes::ImplementationNarrow> implementation_narrow{nullptr};

// What the object answers to operation, a reference of the interface of repoid, as the type narrow makes of it.
template <class Narrow>
auto ask_for_repository_object(Object_ptr obj, const char* operation, const char* repoid, const char* name,
                               const std::atomic<Narrow>& installed) {
  // The acquire load pairs with the release store in install, so what the installing thread wrote
  // before it is visible here. The test comes before the request, which makes COMPLETED_NO true:
  // nothing has been sent.
  const Narrow narrow = installed.load(std::memory_order_acquire);
  if (!narrow) zorv_throw(NO_IMPLEMENT(0, COMPLETED_NO));
  TypeCode_var type = TypeCode::create_interface_tc(repoid, name);
  Object_var answer = ask_for_object(obj, operation, type);
  // answer drops its reference on return, so what narrow returns has to hold a reference of its
  // own.
  return narrow(answer);
}

}  // namespace

Object_ptr ORB::get_component(Object_ptr obj) { return ask_for_object(obj, "_component", _tc_Object); }

InterfaceDef_ptr ORB::get_iface(Object_ptr obj) {
  return ask_for_repository_object(obj, "_interface", "IDL:omg.org/CORBA/InterfaceDef:1.0", "InterfaceDef",
                                   interface_narrow);
}

ImplementationDef_ptr ORB::get_impl(Object_ptr obj) {
  return ask_for_repository_object(obj, "_implementation", "IDL:omg.org/CORBA/ImplementationDef:1.0",
                                   "ImplementationDef", implementation_narrow);
}

// ---- The default domain ----

void ORB::get_default_domain_manager(ObjOut<DomainManager> dm) {
  _check();
  ZORVMT::AutoLock lock(impl_->domain_lock);
  // The manager is made on first demand. Testing and assigning under one lock gives simultaneous
  // first callers the same manager.
  if (CORBA::is_nil(impl_->domain_manager.in())) impl_->domain_manager = ZORV::make_default_domain_manager();
  dm = DomainManager::_narrow(impl_->domain_manager.in());
}

namespace {

// The transport preference policy of the default domain.
ZORVPolicy::TransportPrefPolicy_var transport_preference(ORB_ptr orb) {
  DomainManager_var dm;
  orb->get_default_domain_manager(dm.out());
  Policy_var policy = dm->get_domain_policy(ZORVPolicy::TRANSPORT_PREF_POLICY_TYPE);
  return ZORVPolicy::TransportPrefPolicy::_narrow(policy);
}

}  // namespace

// There is one listener at a time: a new one replaces the last, and an empty function turns
// notification off.
void ORB::profile_id_listener(std::function<void(ULong tag, Boolean registered)> listener) {
  ZORVMT::AutoLock lock(impl_->settings_lock);
  impl_->profile_id_listener = std::move(listener);
}

void ORB::register_profile_id(ULong tag) {
  std::function<void(ULong, Boolean)> listener;
  {
    ZORVMT::AutoLock lock(impl_->settings_lock);
    // The listener is copied so that it can be called with no lock held. It may then call back
    // into the ORB, or replace itself, without deadlock. It hears of each call, even when the tag
    // turns out to be listed already.
    listener = impl_->profile_id_listener;
  }
  if (listener) listener(tag, TRUE);
  // This lock spans reading, changing and writing back the list; without it two registrations
  // could start from the same list and one tag would be lost. The domain lock is taken inside it,
  // through transport_preference, so code that holds the domain lock must not ask for this one.
  ZORVMT::AutoLock lock(impl_->profile_lock);
  ZORVPolicy::TransportPrefPolicy_var pref = transport_preference(this);
  ZORVPolicy::TransportPrefPolicy::ProfileTagSeq_var tags = pref->preferences();
  for (ULong i = 0; i < tags->length(); ++i) {
    if (tags[i] == tag) return;
  }
  // A new tag goes last, behind the existing preferences: with two tags the length becomes 3 and
  // the tag lands at index 2. The policy sees the change only when the whole list is written back.
  tags->length(tags->length() + 1);
  tags[tags->length() - 1] = tag;
  pref->preferences(tags.in());
}

void ORB::unregister_profile_id(ULong tag) {
  std::function<void(ULong, Boolean)> listener;
  {
    ZORVMT::AutoLock lock(impl_->settings_lock);
    listener = impl_->profile_id_listener;
  }
  if (listener) listener(tag, FALSE);
  ZORVMT::AutoLock lock(impl_->profile_lock);
  ZORVPolicy::TransportPrefPolicy_var pref = transport_preference(this);
  ZORVPolicy::TransportPrefPolicy::ProfileTagSeq_var tags = pref->preferences();
  ZORVPolicy::TransportPrefPolicy::ProfileTagSeq kept;
  bool removed = false;
  for (ULong i = 0; i < tags->length(); ++i) {
    // Just the first match is dropped and the order of the rest is kept: removing 5 from 5, 7, 5
    // leaves 7, 5.
    if (!removed && tags[i] == tag) {
      removed = true;
      continue;
    }
    kept.length(kept.length() + 1);
    kept[kept.length() - 1] = tags[i];
  }
  // An unknown tag leaves the policy untouched.
  if (removed) pref->preferences(kept);
}

Policy_ptr ORB::create_policy(PolicyType type, const Any& value) { return ZORV::create_policy(type, value); }

// ---- Dynamic requests sent deferred ----

void ORB::send_multiple_requests_oneway(const RequestSeq& requests) {
  // Requests go out in sequence order, and an exception from one leaves the later ones unsent.
  for (ULong i = 0; i < requests.length(); ++i) requests[i]->send_oneway();
}

void ORB::send_multiple_requests_deferred(const RequestSeq& requests) {
  for (ULong i = 0; i < requests.length(); ++i) requests[i]->send_deferred();
}

// References are taken under a shard's lock and given back outside it, since the last one may cancel a record.
Request_ptr ORB::Impl::first_answered() {
  // Picks the answered local request with the lowest record id over all shards, or nil when there
  // is none. Shards are locked one after another, so the result reflects each shard at the moment
  // it was visited, not one common instant.
  ULong best_id = 0;
  Request_var best;
  for (Shard& shard : shards) {
    ULong id_here = 0;
    Request_var here;
    {
      ZORVMT::AutoLock lock(shard.lock);
      shard.records.for_each([&](ORBInvokeRec* rec) {
        const ULong id = rec->id();
        // Ids that cannot win are skipped first. With 7 as the best of earlier shards and 4 found
        // here, record 5 is passed over and record 3 is examined. The nil tests are needed because
        // the initial 0 is no real bound.
        if ((!CORBA::is_nil(here.in()) && id >= id_here) || (!CORBA::is_nil(best.in()) && id >= best_id)) return;
        if (rec->request_type() != RequestTypeInvoke || !rec->completed()) return;
        ORBRequest* req = rec->request();
        // The type string is what makes the cast to LocalRequest below valid.
        if (req == nullptr || std::strcmp(req->type(), "local") != 0) return;
        id_here = id;
        here = Request::_duplicate(static_cast<ZORV::LocalRequest*>(req)->request());
      });
    }
    if (!CORBA::is_nil(here.in())) {
      best_id = id_here;
      // No shard lock is held here, so the former best can be released. An id in here is already
      // below best_id, since the scan rejected the others.
      best = here._retn();
    }
  }
  return best._retn();
}

Boolean ORB::poll_next_response() {
  // Polling removes no record, so a get_next_response that follows can still find the same
  // request.
  Request_var req = impl_->first_answered();
  return !CORBA::is_nil(req.in());
}

void ORB::get_next_response(ObjOut<Request> req) { req = impl_->first_answered(); }

}  // namespace CORBA

namespace ZORV {

CORBA::DomainManager_ptr find_default_domain_manager() {
  // The duplicate from ProcessOrb keeps the ORB alive during the call, even if another thread
  // replaces it in the slot.
  CORBA::ORB_var orb = ProcessOrb::get();
  if (CORBA::is_nil(orb.in())) return nullptr;
  CORBA::DomainManager_var dm;
  orb->get_default_domain_manager(dm.out());
  return dm._retn();
}

void RepositoryTypes::install(InterfaceNarrow narrow) {
  // A later install replaces the earlier function, and installing null makes get_iface raise
  // NO_IMPLEMENT again.
  CORBA::interface_narrow.store(narrow, std::memory_order_release);
}

void RepositoryTypes::install(ImplementationNarrow narrow) {
  CORBA::implementation_narrow.store(narrow, std::memory_order_release);
}

RepositoryTypes::InterfaceNarrow RepositoryTypes::interface_narrow() {
  return CORBA::interface_narrow.load(std::memory_order_acquire);
}

RepositoryTypes::ImplementationNarrow RepositoryTypes::implementation_narrow() {
  return CORBA::implementation_narrow.load(std::memory_order_acquire);
}

}  // namespace ZORV
