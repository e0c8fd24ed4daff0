// The road of a request: from the ORB to the root POA, to the POA its key names, through admission by the
// manager's state, to a servant, and back. Every request gets exactly one answer: a system exception as it is,
// anything else that escapes as CORBA::UNKNOWN (0x4F4D0001, COMPLETED_MAYBE).
#include <zorv/generated/ir.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/request_support.h"
#include "poa/poa_current.h"
#include "poa/poa_impl.h"
#include "poa/poa_process.h"

namespace ZORVPOA {

namespace {

constexpr CORBA::ULong unknown_minor = 0x4F4D0001;

CORBA::UNKNOWN unknown_exception() { return CORBA::UNKNOWN(unknown_minor, CORBA::COMPLETED_MAYBE); }

enum class Builtin { None, IsA, Interface, Component, NonExistent };

// Whether op may be one of the operations every object has, whose names all start with "_": the test in the way of
// every other request.
bool is_builtin(const char* op) { return op != nullptr && op[0] == '_'; }

Builtin builtin_of(const char* op) {
  if (!is_builtin(op)) return Builtin::None;
  const std::string_view name(op);
  if (name == "_is_a") return Builtin::IsA;
  if (name == "_interface") return Builtin::Interface;
  if (name == "_component") return Builtin::Component;
  if (name == "_non_existent") return Builtin::NonExistent;
  return Builtin::None;
}

}  // namespace

// ---- Answers ----

void POA_impl::answer_exception(InvocationRecord& inv, const CORBA::SystemException& ex) {
  try {
    std::unique_ptr<CORBA::Exception> copy(ex._clone());
    inv.req->set_out_args(copy.get());
    // The server interceptors' send_exception is given this exception, as for one a server request reports.
    ZORV::report_server_outcome(inv.rec, copy.get());
    orb_->answer_invoke(inv.rec, CORBA::InvokeSystemException, CORBA::Object::_nil(), inv.req, 0);
  } catch (...) {
    // The request is gone with its caller.
  }
}

void POA_impl::answer_forward(InvocationRecord& inv, CORBA::Object_ptr target) {
  if (CORBA::is_nil(target)) {
    answer_exception(inv, CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
    return;
  }
  orb_->answer_invoke(inv.rec, CORBA::InvokeForwarded, target, inv.req, 0);
}

void POA_impl::answer_destroyed(InvocationRecord& inv) {
  const bool own_transient = !persistent() && inv.key.poa_id == id_;
  if (!own_transient) {
    // Persistent and foreign objects may live on elsewhere: the implementation repository knows where.
    std::unique_ptr<CORBA::IOR> ior;
    {
      POAProcess& process = poa_process();
      ZORVMT::AutoLock lock(process.registry_lock);
      if (process.mediator_ior) ior = std::make_unique<CORBA::IOR>(*process.mediator_ior);
    }
    const std::shared_ptr<CORBA::IOR> target = inv.target->_ior_fwd();
    const CORBA::IORProfile* profile = target ? target->profile(CORBA::IORProfile::TAG_ANY) : nullptr;
    CORBA::ULong length = 0;
    const CORBA::Octet* key = profile ? profile->objectkey(length) : nullptr;
    if (ior && key) {
      ior->objectkey(key, length);
      ior->objid(inv.target->_repoid());
      CORBA::Object_var forward = new CORBA::Object(ior.release());
      answer_forward(inv, forward.in());
      return;
    }
  }
  answer_exception(inv, CORBA::OBJECT_NOT_EXIST(own_transient ? 2 : 0, CORBA::COMPLETED_NO));
}

void POA_impl::answer_invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr, CORBA::ORBRequest* req,
                             CORBA::InvokeStatus status) {
  orb_->answer_invoke(rec, status, CORBA::Object::_nil(), req, 0);
}

// ---- The root's part ----

CORBA::Boolean POA_impl::invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj, CORBA::ORBRequest* req,
                                CORBA::Principal_ptr pr, CORBA::Boolean) {
  InvocationRecord inv(rec, obj, req, pr);
  // A key from a peer that does not decompose names no object; nor does any key once the root has gone.
  if (!key_parts(obj, inv.key) || destroyed()) [[unlikely]] {
    answer_no_object(inv);
    return TRUE;
  }
  if (inv.key.poa_id == id_) {
    // An object of the root itself, which is listed under its id until it is destroyed: the registry would name
    // this very POA.
    const POARef self = POA_impl::_duplicate(this);
    local_invoke(inv);
  } else {
    route(inv);
  }
  return TRUE;
}

void POA_impl::answer_no_object(InvocationRecord& inv) {
  answer_exception(inv, CORBA::OBJECT_NOT_EXIST(2, CORBA::COMPLETED_NO));
}

void POA_impl::route(InvocationRecord& inv) {
  POARef target;
  std::string impl;
  {
    const std::string poa_id(inv.key.poa_id);
    POAProcess& process = poa_process();
    ZORVMT::AutoLock lock(process.registry_lock);
    const auto it = process.poas.find(poa_id);
    if (it != process.poas.end()) target = POA_impl::_duplicate(it->second);
    impl = process.escaped_impl_name;
  }
  if (!target) {
    // A transient POA that no longer exists, or one of an earlier run.
    if (impl.empty() || inv.key.poa_id.empty() || inv.key.poa_id[0] == '/') {
      answer_no_object(inv);
      return;
    }
    // A persistent POA not made yet: descend as far as the tree goes, without activators; the POA reached
    // activates the rest when its manager lets the request in.
    target = POA_impl::_duplicate(this);
    while (target->id_ != inv.key.poa_id && in_descendant_poa(inv.key.poa_id, target->full_name_, impl)) {
      POA_impl* child = nullptr;
      try {
        child = target->find_child(next_descendant_poa(inv.key.poa_id, target->full_name_, impl), false);
      } catch (const CORBA::SystemException&) {
        answer_exception(inv, CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
        return;
      }
      if (child == nullptr) break;
      target = child;
    }
  }
  target->local_invoke(inv);
}

// ---- Admission ----

bool POA_impl::enter_active(std::size_t& line) {
  line = running_.add();
  if (state_.load() == PortableServer::POAManager::ACTIVE && !destroyed_.load()) return true;
  leave(line);
  return false;
}

void POA_impl::leave(std::size_t line) {
  running_.sub(line);
  // A waiter reads the whole count again at each wake-up, so every request that leaves meanwhile wakes it.
  if (running_waiters_.load() == 0) return;
  ZORVMT::AutoLock lock(state_lock_);
  state_changed_.broadcast();
}

void POA_impl::local_invoke(InvocationRecord& inv) {
  std::size_t line = 0;
  if (!enter_active(line) && !admit(inv, line)) [[unlikely]]
    return;
  struct Leave {
    POA_impl* poa;
    std::size_t line;
    ~Leave() { poa->leave(line); }
  } leave{this, line};
  if (inv.key.poa_id == id_) [[likely]] {
    perform_invoke(inv);
  } else {
    pass_down(inv);
  }
}

bool POA_impl::admit(InvocationRecord& inv, std::size_t& line) {
  enum class Go { Destroyed, Discard, Inactive, Serve } go = Go::Serve;
  {
    ZORVMT::AutoLock lock(state_lock_);
    if (destroyed_) {
      go = Go::Destroyed;
    } else {
      switch (state_) {
        case PortableServer::POAManager::HOLDING:
          held_.push_back(std::make_unique<InvocationRecord>(std::move(inv)));
          return false;
        case PortableServer::POAManager::DISCARDING:
          go = Go::Discard;
          break;
        case PortableServer::POAManager::INACTIVE:
          // Persistent objects may live on in a later start: their requests wait for the destroy.
          if (persistent() || inv.key.poa_id != id_) {
            held_.push_back(std::make_unique<InvocationRecord>(std::move(inv)));
            return false;
          }
          go = Go::Inactive;
          break;
        default:
          line = running_.add();
          break;
      }
    }
  }
  switch (go) {
    case Go::Destroyed:
      answer_destroyed(inv);
      return false;
    case Go::Discard:
      answer_exception(inv, CORBA::TRANSIENT(1, CORBA::COMPLETED_NO));
      return false;
    case Go::Inactive:
      answer_exception(inv, CORBA::OBJ_ADAPTER(1, CORBA::COMPLETED_NO));
      return false;
    case Go::Serve:
      break;
  }
  return true;
}

void POA_impl::pass_down(InvocationRecord& inv) {
  std::string impl;
  {
    ZORVMT::AutoLock lock(poa_process().registry_lock);
    impl = poa_process().escaped_impl_name;
  }
  // A key for a POA below this one that does not exist: never this POA's own object of the same id.
  if (!in_descendant_poa(inv.key.poa_id, full_name_, impl)) {
    answer_no_object(inv);
    return;
  }
  POARef child;
  try {
    child = find_child(next_descendant_poa(inv.key.poa_id, full_name_, impl), true);
  } catch (const CORBA::SystemException&) {
    answer_exception(inv, CORBA::OBJ_ADAPTER(1, CORBA::COMPLETED_NO));
    return;
  } catch (...) {
    answer_exception(inv, unknown_exception());
    return;
  }
  if (!child) {
    answer_no_object(inv);
    return;
  }
  child->local_invoke(inv);
}

// ---- Performing ----

void POA_impl::perform_invoke(InvocationRecord& inv) {
  try {
    perform(inv);
  } catch (const CORBA::SystemException& ex) {
    answer_exception(inv, ex);
  } catch (...) {
    answer_exception(inv, unknown_exception());
  }
}

// What the map says about a request's servant, found under the map lock.
struct POA_impl::Lookup {
  ServantHold servant;
  CORBA::Object_var target;
  bool counted = false;             // the request counts on the map record of its id
  ObjectRecord* record = nullptr;   // that record, when the look-up found it
  bool no_default_servant = false;  // USE_DEFAULT_SERVANT, and none is set
  bool incarnating = false;         // this request marked its id and incarnates it
  PortableServer::ServantManager_var manager;
};

void POA_impl::look_up(InvocationRecord& inv, Lookup& found) {
  const ObjectId& oid = inv.key.object_id;
  if (ObjectRecord* record = retain() ? count_active(oid) : nullptr) {
    found.counted = true;
    found.record = record;
    found.servant = record->servant.share();
    found.target = CORBA::Object::_duplicate(record->reference.in());
    return;
  }
  ZORVMT::AutoLock lock(map_lock_);
  if (retain()) {
    for (;;) {
      ObjectRecord* record = map_.find(oid);
      if (record != nullptr && record->active && !record->removing) {
        ++record->invocations;
        found.counted = true;
        found.record = record;
        found.servant = record->servant.share();
        found.target = CORBA::Object::_duplicate(record->reference.in());
        return;
      }
      // A servant activator incarnates an id only once its former servant is gone, and one id only once.
      const bool busy = record != nullptr || incarnating_.count(oid) != 0;
      if (!uses(PortableServer::USE_SERVANT_MANAGER) || !busy || POACurrent_impl::serving(this, oid)) break;
      map_changed_.wait();
    }
  }
  if (uses(PortableServer::USE_DEFAULT_SERVANT)) {
    found.servant = default_servant_.share();
    found.no_default_servant = !found.servant;
  } else if (uses(PortableServer::USE_SERVANT_MANAGER)) {
    found.manager = PortableServer::ServantManager::_duplicate(servant_manager_.in());
    if (retain() && map_.find(oid) == nullptr && incarnating_.count(oid) == 0) {
      incarnating_.insert(oid);
      found.incarnating = true;
    }
  }
}

bool POA_impl::ask_servant_manager(InvocationRecord& inv, Lookup& found, const std::string& operation,
                                   PortableServer::ServantLocator_var& locator,
                                   PortableServer::ServantLocator::Cookie& cookie) {
  const ObjectId& oid = inv.key.object_id;
  const PortableServer::ObjectId_var seq = to_sequence(oid);
  PortableServer::ServantActivator_var activator;
  if (retain()) {
    activator = PortableServer::ServantActivator::_narrow(found.manager.in());
  } else {
    locator = PortableServer::ServantLocator::_narrow(found.manager.in());
  }
  if (CORBA::is_nil(activator.in()) && CORBA::is_nil(locator.in())) {
    answer_exception(inv, CORBA::OBJ_ADAPTER(4, CORBA::COMPLETED_NO));
    return false;
  }
  // Deactivated and still running in this very thread: nothing to incarnate.
  if (CORBA::is_nil(locator.in()) && !found.incarnating) return true;
  PortableServer::Servant servant = nullptr;
  try {
    if (!CORBA::is_nil(locator.in())) {
      servant = with_manager_lock([&] { return locator->preinvoke(seq.in(), this, operation.c_str(), cookie); });
    } else {
      servant = with_manager_lock([&] { return activator->incarnate(seq.in(), this); });
    }
  } catch (const PortableServer::ForwardRequest& forward) {
    answer_forward(inv, forward.forward_reference.in());
    return false;
  }
  if (servant == nullptr) {
    answer_exception(inv, CORBA::OBJ_ADAPTER(3, CORBA::COMPLETED_NO));
    return false;
  }
  if (!CORBA::is_nil(locator.in())) {
    found.servant = ServantHold(servant);
    return true;
  }
  bool already = false;
  {
    ZORVMT::AutoLock lock(map_lock_);
    already = unique() && map_.count(servant) != 0;
  }
  if (already) {
    answer_exception(inv, CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
    return false;
  }
  try {
    found.target = activate(oid, servant, true);
  } catch (...) {
    // The activator's reference, which no etherealize will give back now.
    servant->_remove_ref();
    throw;
  }
  found.counted = true;
  found.servant = ServantHold(servant);
  return true;
}

void POA_impl::perform(InvocationRecord& inv) {
  Lookup found;
  look_up(inv, found);
  if (found.record == nullptr || !found.servant) [[unlikely]] {
    perform_unmapped(inv, found);
    return;
  }
  // An active object of the map, whose record counts the request and gives the servant and its reference.
  struct Uncount {
    POA_impl* poa;
    ObjectRecord& record;
    ~Uncount() { poa->end_invocation(record); }
  } uncount{this, *found.record};
  upcall(inv, found.target._retn(), std::move(found.servant));
}

void POA_impl::upcall(InvocationRecord& inv, CORBA::Object_ptr reference, ServantHold servant) {
  // The entry takes over what the look-up holds, which every thread that serves the object would otherwise count up
  // and down once more.
  const PortableServer::Servant called = servant.get();
  const CurrentScope scope(this, inv.key.object_id, reference, std::move(servant));
  if (!is_builtin(inv.req->op_name()) || !builtin_invoke(inv, reference, called)) call_servant(inv, reference, called);
}

void POA_impl::perform_unmapped(InvocationRecord& inv, Lookup& found) {
  const ObjectId& oid = inv.key.object_id;
  // The request may go once it is answered; a servant locator's postinvoke still needs its name.
  std::string operation;
  // The map's record gives its own reference; any other servant is told of the reference the request names.
  if (!found.counted) found.target = CORBA::Object::_duplicate(inv.target.in());
  struct Unmark {
    POA_impl* poa;
    const ObjectId& id;
    bool marked;
    ~Unmark() {
      if (!marked) return;
      ZORVMT::AutoLock lock(poa->map_lock_);
      poa->incarnating_.erase(id);
      poa->map_changed_.broadcast();
    }
  } unmark{this, oid, found.incarnating};
  struct Uncount {
    POA_impl* poa;
    const ObjectId& id;
    const Lookup& found;
    ~Uncount() {
      if (!found.counted) return;
      if (found.record != nullptr) {
        poa->end_invocation(*found.record);
      } else {
        poa->end_invocation(id);
      }
    }
  } uncount{this, oid, found};

  if (found.no_default_servant) {
    answer_exception(inv, CORBA::OBJ_ADAPTER(3, CORBA::COMPLETED_NO));
    return;
  }
  PortableServer::ServantLocator_var locator;
  PortableServer::ServantLocator::Cookie cookie = nullptr;
  if (!found.servant && uses(PortableServer::USE_SERVANT_MANAGER)) {
    operation = inv.req->op_name();
    if (!ask_servant_manager(inv, found, operation, locator, cookie)) return;
  }
  if (!found.servant) {
    answer_no_object(inv);
    return;
  }
  // A servant locator's postinvoke needs its servant after the entry has gone.
  upcall(inv, found.target._retn(), CORBA::is_nil(locator.in()) ? std::move(found.servant) : found.servant.share());
  if (!CORBA::is_nil(locator.in())) {
    try {
      const PortableServer::ObjectId_var seq = to_sequence(oid);
      with_manager_lock([&] { locator->postinvoke(seq.in(), this, operation.c_str(), cookie, found.servant.get()); });
    } catch (...) {
      // The request has its answer already.
    }
  }
}

void POA_impl::call_servant(InvocationRecord& inv, CORBA::Object_ptr target, PortableServer::Servant servant) {
  CORBA::ServerRequestBase* request = nullptr;
  try {
    request = servant->make_request(inv.req, target, inv.rec, this, inv.principal.in());
    switch (policies_.thread) {
      case PortableServer::MAIN_THREAD_MODEL: {
        ZORVMT::AutoLock lock(poa_process().global_invoke_lock);
        servant->doinvoke(request);
        break;
      }
      case PortableServer::SINGLE_THREAD_MODEL: {
        ZORVMT::AutoLock lock(single_thread_lock_);
        servant->doinvoke(request);
        break;
      }
      default:
        servant->doinvoke(request);
        break;
    }
  } catch (const CORBA::SystemException& ex) {
    if (request != nullptr) request->answered(TRUE);
    CORBA::release(request);
    answer_exception(inv, ex);
    return;
  } catch (...) {
    if (request != nullptr) request->answered(TRUE);
    CORBA::release(request);
    answer_exception(inv, unknown_exception());
    return;
  }
  // Deleting the server request reports its outcome.
  CORBA::release(request);
}

bool POA_impl::builtin_invoke(InvocationRecord& inv, CORBA::Object_ptr target, PortableServer::Servant servant) {
  const Builtin kind = builtin_of(inv.req->op_name());
  if (kind == Builtin::None) return false;
  ObjVar<CORBA::ServerRequest> request = new CORBA::ServerRequest(inv.req, target, inv.rec, this, inv.principal.in());
  CORBA::NVList_ptr args = new CORBA::NVList(1);
  if (kind == Builtin::IsA) args->add(CORBA::ARG_IN)->value()->set_type(CORBA::_tc_string);
  // When the arguments do not decode, the request holds its answer.
  if (!request->params(args)) return true;
  try {
    CORBA::Any result;
    switch (kind) {
      case Builtin::IsA: {
        const char* repoid = nullptr;
        if (!(*args->item(0)->value() >>= repoid) || repoid == nullptr) {
          zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
        }
        // Every object is a CORBA::Object, whatever its servant says.
        const bool is = std::strcmp(repoid, "IDL:omg.org/CORBA/Object:1.0") == 0 || servant->_is_a(repoid);
        result <<= CORBA::Any::from_boolean(is);
        break;
      }
      case Builtin::Interface: {
        CORBA::InterfaceDef_var iface = servant->_get_interface();
        if (CORBA::is_nil(iface.in())) zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
        result <<= iface.in();
        break;
      }
      case Builtin::Component: {
        CORBA::Object_var component = servant->_get_component();
        result.insert(component.in());
        break;
      }
      default:
        result <<= CORBA::Any::from_boolean(servant->_non_existent());
        break;
    }
    request->set_result(result);
  } catch (const CORBA::SystemException& ex) {
    request->exception(ex._clone());
  } catch (...) {
    request->exception(new CORBA::UNKNOWN(unknown_exception()));
  }
  return true;
}

// ---- Held requests ----

void POA_impl::replay() {
  for (;;) {
    std::unique_ptr<InvocationRecord> inv;
    {
      ZORVMT::AutoLock lock(state_lock_);
      const bool passes =
          state_ == PortableServer::POAManager::ACTIVE || state_ == PortableServer::POAManager::DISCARDING;
      if (destroyed_ || !passes || held_.empty()) return;
      inv = std::move(held_.front());
      held_.pop_front();
    }
    // The replay serves the record as its own thread would; the record outlives the scope that names it.
    struct Held {
      CORBA::ORBInvokeRec* rec;
      ~Held() { CORBA::ORBInvokeRec::_release(rec); }
    } held{CORBA::ORBInvokeRec::_duplicate(inv->rec)};
    const CORBA::ORB::CurrentInvocation current(orb_, held.rec);
    local_invoke(*inv);
  }
}

std::unique_ptr<InvocationRecord> POA_impl::take_held(CORBA::ORBInvokeRec* rec) {
  ZORVMT::AutoLock lock(state_lock_);
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if ((*it)->rec == rec) {
      std::unique_ptr<InvocationRecord> inv = std::move(*it);
      held_.erase(it);
      return inv;
    }
  }
  return nullptr;
}

void POA_impl::cancel(CORBA::ORBInvokeRec* rec) {
  std::vector<POARef> poas;
  {
    POAProcess& process = poa_process();
    ZORVMT::AutoLock lock(process.registry_lock);
    for (const auto& [id, poa] : process.poas) poas.emplace_back(POA_impl::_duplicate(poa));
  }
  // A cancelled request gets no answer; its record is given back with no lock held.
  for (POARef& poa : poas) {
    if (poa->take_held(rec)) return;
  }
}

}  // namespace ZORVPOA
