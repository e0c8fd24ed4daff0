// Activation and deactivation, the conversions between servants, ids and references, the servant manager and the
// default servant, and the collocated calls' preinvoke and postinvoke.
#include <zorv/mapping/exception.h>

#include <cstring>
#include <optional>

#include "poa/poa_current.h"
#include "poa/poa_impl.h"
#include "poa/poa_process.h"

namespace ZORVPOA {

namespace {

[[noreturn]] void raise_bad_param() { zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO)); }

}  // namespace

ZORVMT::Mutex& POA_impl::manager_lock() { return poa_process().servant_manager_lock; }

// A transient POA takes the factory's id as it is; a persistent one puts oaprefix before it, read
// under the registry lock.
ObjectId POA_impl::new_system_id() {
  POAProcess& process = poa_process();
  std::string id = process.idfactory.new_id();
  if (!persistent()) return ObjectId(std::move(id));
  // Ids of persistent objects made in different runs differ.
  ZORVMT::AutoLock lock(process.registry_lock);
  return ObjectId(process.oaprefix + id);
}

// Builds the whole record before locking, then waits until the id is free and adds it. The caller
// owns the returned reference; the record keeps a duplicate. With counted set the record starts
// with one invocation, which the caller must end with end_invocation.
CORBA::Object_ptr POA_impl::activate(const ObjectId& oid, PortableServer::Servant servant, bool counted) {
  if (servant == nullptr) raise_bad_param();
  // The servant's code runs before the map is locked.
  const PortableServer::ObjectId_var seq = to_sequence(oid);
  CORBA::String_var repoid = servant->_primary_interface(seq.in(), this);
  CORBA::Object_var reference = make_reference(oid, repoid.in(), servant);

  // Declared outside the locked block, so that an exception thrown there unlocks the map before
  // the record gives its servant reference back.
  auto record = std::make_unique<ObjectRecord>();
  record->id = oid;
  record->repoid = repoid.in() ? repoid.in() : "";
  record->reference = CORBA::Object::_duplicate(reference.in());
  record->servant = ServantHold(servant);
  record->invocations = counted ? 1 : 0;
  {
    ZORVMT::AutoLock lock(map_lock_);
    for (;;) {
      // Looked up anew after each wait, because the record seen before may have been destroyed
      // meanwhile.
      ObjectRecord* present = map_.find(oid);
      if (present == nullptr) break;
      // Waiting for an object this thread itself serves would never end.
      if ((present->active && !present->removing) || POACurrent_impl::serving(this, oid)) {
        zorv_throw(ObjectAlreadyActive());
      }
      map_changed_.wait();
    }
    // Tested under the same hold of the lock as the add, so that two threads cannot both activate
    // one servant. A record still on its way out counts too.
    if (unique() && map_.count(servant) != 0) zorv_throw(ServantAlreadyActive());
    // The writer lock is taken inside the map lock, here as in the other functions that change the
    // map; the opposite order could deadlock. It keeps out count_active and end_invocation, which
    // take the reader lock alone.
    ZORVMT::ReadMostlyLock::Writing write(map_read_lock_);
    map_.add(std::move(record));
    servant->_activated_in(this);
  }
  return reference._retn();
}

// Tries fresh ids until one activates, and leaves that id in oid. Other exceptions, such as
// ServantAlreadyActive, pass to the caller.
CORBA::Object_ptr POA_impl::activate_system(PortableServer::Servant servant, ObjectId& oid) {
  for (;;) {
    oid = new_system_id();
    {
      // An application may have taken the id with activate_object_with_id: the next one is free.
      ZORVMT::AutoLock lock(map_lock_);
      // This saves asking the servant for its interface in vain. The lock is dropped before
      // activate, so the id can still be taken in between, which the catch below covers.
      if (map_.find(oid) != nullptr) continue;
    }
    try {
      return activate(oid, servant);
    } catch (const ObjectAlreadyActive&) {
    }
  }
}

PortableServer::ObjectId* POA_impl::activate_object(PortableServer::Servant servant) {
  if (!system_id() || !retain()) zorv_throw(WrongPolicy());
  if (servant == nullptr) raise_bad_param();
  ObjectId oid;
  // Only the id is wanted, so the reference that activation returned is released.
  CORBA::release(activate_system(servant, oid));
  return to_sequence(oid);
}

void POA_impl::activate_object_with_id(const PortableServer::ObjectId& oid, PortableServer::Servant servant) {
  if (!retain()) zorv_throw(WrongPolicy());
  if (servant == nullptr) raise_bad_param();
  CORBA::release(activate(to_id(oid), servant));
}

void POA_impl::deactivate_object(const PortableServer::ObjectId& oid) {
  if (!retain()) zorv_throw(WrongPolicy());
  const ObjectId id = to_id(oid);
  {
    ZORVMT::AutoLock lock(map_lock_);
    ObjectRecord* record = map_.find(id);
    if (record == nullptr) zorv_throw(ObjectNotActive());
    // A second deactivation, while requests still run or etherealize is under way, is no error.
    if (!record->active) return;
    ZORVMT::ReadMostlyLock::Writing write(map_read_lock_);
    // Set under the writer lock, so that a request has either been counted already or will find
    // the object inactive.
    record->active = false;
    // The last running invocation removes it.
    if (record->invocations > 0) return;
  }
  retire(id, false);
}

// Takes an object out of the map in one step or two. Without an activator the record goes at once;
// with one it is marked, etherealized with the map unlocked, and then removed. Callers come here
// once no invocation runs on it.
void POA_impl::retire(const ObjectId& id, bool cleanup) {
  PortableServer::ServantActivator_var activator;
  PortableServer::Servant servant = nullptr;
  bool remaining = false;
  // A record taken out goes after the lock is released, giving its servant reference back.
  std::unique_ptr<ObjectRecord> gone;
  {
    ZORVMT::AutoLock lock(map_lock_);
    ObjectRecord* record = map_.find(id);
    // Of several callers for one id only the first goes on, so etherealize runs once for a record.
    if (record == nullptr || record->removing) return;
    ZORVMT::ReadMostlyLock::Writing write(map_read_lock_);
    record->active = false;
    // The record itself is still counted here: with two records the servant has another activation
    // and remaining is TRUE, with one it is FALSE.
    remaining = map_.count(record->servant.get()) > 1;
    if (record->etherealize && retain() && uses(PortableServer::USE_SERVANT_MANAGER)) {
      activator = PortableServer::ServantActivator::_narrow(servant_manager_.in());
    }
    if (CORBA::is_nil(activator.in())) {
      gone = map_.remove(id);
      // Wakes the activations that wait for this id.
      map_changed_.broadcast();
    } else {
      // The record stays, found by nobody, until etherealize has returned: an activation of the same id waits.
      record->removing = true;
      servant = record->servant.get();
    }
  }
  // The servant reference is given back on this return, after the lock.
  if (gone) return;
  try {
    const PortableServer::ObjectId_var seq = to_sequence(id);
    with_manager_lock([&] { activator->etherealize(seq.in(), this, servant, cleanup, remaining); });
  } catch (...) {
    // The object is gone whatever etherealize says.
  }
  // A counted servant lived through etherealize on the record's reference; an uncounted one is not touched again.
  {
    ZORVMT::AutoLock lock(map_lock_);
    {
      ZORVMT::ReadMostlyLock::Writing write(map_read_lock_);
      gone = map_.remove(id);
    }
    map_changed_.broadcast();
  }
}

// Finds the record for a request and counts on it in one hold of the reader lock. A caller that
// gets a record must balance it with end_invocation; null means nothing was counted.
ObjectRecord* POA_impl::count_active(const ObjectId& oid) {
  ZORVMT::ReadMostlyLock::Reading read(map_read_lock_);
  ObjectRecord* record = map_.find(oid);
  if (record == nullptr || !record->active || record->removing) return nullptr;
  // The record stays while it counts an invocation: only the last one to end may remove it.
  ++record->invocations;
  return record;
}

void POA_impl::end_invocation(const ObjectId& id) {
  ObjectRecord* record = nullptr;
  {
    ZORVMT::ReadMostlyLock::Reading read(map_read_lock_);
    record = map_.find(id);
  }
  // The pointer outlives the reader lock because the caller's own invocation is still counted on
  // the record.
  if (record != nullptr) end_invocation(*record);
}

void POA_impl::end_invocation(ObjectRecord& record) {
  bool last = false;
  std::optional<ObjectId> idle;
  {
    // The flags do not change under the reader lock, so that of a deactivation and the last invocation exactly one
    // sees the other and retires the object; only that one may touch the record afterwards.
    ZORVMT::ReadMostlyLock::Reading read(map_read_lock_);
    if (--record.invocations == 0) {
      last = true;
      // The id is copied while the lock is held: once it is released, another thread may destroy
      // the record.
      if (!record.active) idle = record.id;
    }
  }
  // The map lock is taken only when somebody waits, so that the end of an ordinary request does
  // without it. It comes after the reader lock is released, since writers take the two the other
  // way round.
  if (last && map_waiters_.load() != 0) {
    ZORVMT::AutoLock lock(map_lock_);
    map_changed_.broadcast();
  }
  if (idle) retire(*idle, false);
}

// Deactivates every object, retiring the idle ones here and leaving each busy one to its last
// invocation. The ids are collected first because retire takes the map lock itself and changes the
// map.
void POA_impl::etherealize_all(bool etherealize) {
  std::vector<ObjectId> idle;
  {
    ZORVMT::AutoLock lock(map_lock_);
    ZORVMT::ReadMostlyLock::Writing write(map_read_lock_);
    for (ObjectRecord* record : map_.in_order()) {
      if (record->removing) continue;
      record->active = false;
      // Once cleared the flag stays cleared: a later call with TRUE does not bring etherealization
      // back.
      record->etherealize = record->etherealize && etherealize;
      if (record->invocations == 0) idle.push_back(record->id);
    }
  }
  for (const ObjectId& id : idle) retire(id, true);
}

// ---- Conversions ----

PortableServer::ObjectId* POA_impl::servant_to_id(PortableServer::Servant servant) {
  if (servant == nullptr) raise_bad_param();
  const CurrentEntry* upcall = POACurrent_impl::top();
  const bool default_servant = uses(PortableServer::USE_DEFAULT_SERVANT);
  // Outside an upcall, and without a default servant, the policies must allow an answer: RETAIN
  // together with either unique ids or implicit activation.
  if (upcall == nullptr && !default_servant && (!retain() || (!unique() && !implicit()))) {
    zorv_throw(WrongPolicy());
  }
  // A default servant serves many objects, so its id can only be that of the request now running
  // on it in this POA.
  if (default_servant && upcall != nullptr && upcall->impl == this && upcall->servant.get() == servant) {
    bool is_default = false;
    {
      ZORVMT::AutoLock lock(map_lock_);
      is_default = default_servant_.get() == servant;
    }
    if (is_default) return to_sequence(upcall->id());
  }
  if (retain()) {
    {
      ZORVMT::AutoLock lock(map_lock_);
      ObjectRecord* record = map_.find(servant);
      // Answered from the map only when ids are unique; otherwise a servant may have several
      // records and none of them is the answer, so a new activation follows if the policies allow
      // it.
      if (record != nullptr && record->active && !record->removing && unique()) return to_sequence(record->id);
    }
    if (implicit() && system_id()) {
      ObjectId oid;
      CORBA::release(activate_system(servant, oid));
      return to_sequence(oid);
    }
  }
  zorv_throw(ServantNotActive());
}

CORBA::Object_ptr POA_impl::servant_to_reference(PortableServer::Servant servant) {
  if (servant == nullptr) raise_bad_param();
  const CurrentEntry* upcall = POACurrent_impl::top();
  // Within a request on this servant the answer is the object being served, whatever else the
  // servant incarnates.
  if (upcall != nullptr && upcall->impl == this && upcall->servant.get() == servant) {
    return CORBA::Object::_duplicate(upcall->reference.in());
  }
  if (!retain() || (!unique() && !implicit())) zorv_throw(WrongPolicy());
  {
    ZORVMT::AutoLock lock(map_lock_);
    ObjectRecord* record = unique() ? map_.find(servant) : nullptr;
    if (record != nullptr && record->active && !record->removing) {
      return CORBA::Object::_duplicate(record->reference.in());
    }
    // A record that reaches this point is inactive or being removed. A servant that still has one
    // is not activated implicitly again.
    if (record != nullptr || !implicit()) zorv_throw(ServantNotActive());
  }
  if (!system_id()) zorv_throw(WrongPolicy());
  ObjectId oid;
  return activate_system(servant, oid);
}

PortableServer::Servant POA_impl::reference_to_servant(CORBA::Object_ptr reference) {
  if (CORBA::is_nil(reference)) raise_bad_param();
  if (!retain() && !uses(PortableServer::USE_DEFAULT_SERVANT)) zorv_throw(WrongPolicy());
  const KeyParts parts = own_key(reference);
  ZORVMT::AutoLock lock(map_lock_);
  if (retain()) {
    ObjectRecord* record = map_.find(parts.object_id);
    if (record != nullptr && record->active && !record->removing) {
      PortableServer::Servant servant = record->servant.get();
      // The reference belongs to the caller. It is taken under the map lock, before a deactivation
      // could release the servant.
      servant->_add_ref();
      return servant;
    }
  }
  // Reached also with RETAIN, when the map has no active record for the id.
  if (uses(PortableServer::USE_DEFAULT_SERVANT) && default_servant_) {
    PortableServer::Servant servant = default_servant_.get();
    servant->_add_ref();
    return servant;
  }
  zorv_throw(ObjectNotActive());
}

PortableServer::Servant POA_impl::id_to_servant(const PortableServer::ObjectId& oid) {
  if (!retain()) zorv_throw(WrongPolicy());
  ZORVMT::AutoLock lock(map_lock_);
  ObjectRecord* record = map_.find(to_id(oid));
  if (record == nullptr || !record->active || record->removing) zorv_throw(ObjectNotActive());
  PortableServer::Servant servant = record->servant.get();
  servant->_add_ref();
  return servant;
}

CORBA::Object_ptr POA_impl::id_to_reference(const PortableServer::ObjectId& oid) {
  if (!retain()) zorv_throw(WrongPolicy());
  ZORVMT::AutoLock lock(map_lock_);
  ObjectRecord* record = map_.find(to_id(oid));
  if (record == nullptr || !record->active || record->removing) zorv_throw(ObjectNotActive());
  return CORBA::Object::_duplicate(record->reference.in());
}

CORBA::Object_ptr POA_impl::activate_for_this(PortableServer::Servant servant) {
  if (servant == nullptr) raise_bad_param();
  // Needs unique ids, since the servant alone must determine the object.
  if (!retain() || !unique()) zorv_throw(WrongPolicy());
  {
    ZORVMT::AutoLock lock(map_lock_);
    ObjectRecord* record = map_.find(servant);
    if (record != nullptr && record->active && !record->removing) {
      return CORBA::Object::_duplicate(record->reference.in());
    }
  }
  // Not active yet: the servant is activated under a fresh id, which needs both policies.
  if (!implicit() || !system_id()) zorv_throw(WrongPolicy());
  ObjectId oid;
  return activate_system(servant, oid);
}

// ---- Servant manager and default servant ----

PortableServer::ServantManager_ptr POA_impl::get_servant_manager() {
  if (!uses(PortableServer::USE_SERVANT_MANAGER)) zorv_throw(WrongPolicy());
  ZORVMT::AutoLock lock(map_lock_);
  return PortableServer::ServantManager::_duplicate(servant_manager_.in());
}

void POA_impl::set_servant_manager(PortableServer::ServantManager_ptr manager) {
  if (!uses(PortableServer::USE_SERVANT_MANAGER)) zorv_throw(WrongPolicy());
  if (CORBA::is_nil(manager)) zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  const char* needed =
      retain() ? PortableServer::ServantActivator::repository_id : PortableServer::ServantLocator::repository_id;
  // Asked before the map is locked, because _is_a may run application code or call another
  // process.
  if (!manager->_is_a(needed)) zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  PortableServer::ServantManager_var next = PortableServer::ServantManager::_duplicate(manager);
  ZORVMT::AutoLock lock(map_lock_);
  // The manager can be set once; a second call is refused and leaves the first in place.
  if (!CORBA::is_nil(servant_manager_.in())) zorv_throw(CORBA::BAD_INV_ORDER(6, CORBA::COMPLETED_NO));
  servant_manager_ = next._retn();
}

PortableServer::Servant POA_impl::get_servant() {
  if (!uses(PortableServer::USE_DEFAULT_SERVANT)) zorv_throw(WrongPolicy());
  ZORVMT::AutoLock lock(map_lock_);
  if (!default_servant_) zorv_throw(NoServant());
  PortableServer::Servant servant = default_servant_.get();
  servant->_add_ref();
  return servant;
}

void POA_impl::set_servant(PortableServer::Servant servant) {
  if (!uses(PortableServer::USE_DEFAULT_SERVANT)) zorv_throw(WrongPolicy());
  if (servant == nullptr) raise_bad_param();
  // The new servant is held before the old one is given back, so that setting the same one keeps it.
  ServantHold next(servant);
  {
    ZORVMT::AutoLock lock(map_lock_);
    // After the swap next holds the old servant and gives it back at the end of the function, with
    // the map unlocked.
    std::swap(default_servant_, next);
  }
  servant->_activated_in(this);
}

// ---- Collocated calls ----

PortableServer::Servant POA_impl::preinvoke(CORBA::Object_ptr obj) {
  {
    ZORVMT::AutoLock lock(state_lock_);
    // Null tells the caller that this POA offers no servant for a direct call; holding and
    // discarding raise TRANSIENT instead.
    if (destroyed_) return nullptr;
    switch (state_) {
      case PortableServer::POAManager::HOLDING:
      case PortableServer::POAManager::DISCARDING:
        zorv_throw(CORBA::TRANSIENT(0, CORBA::COMPLETED_NO));
      case PortableServer::POAManager::INACTIVE:
        return nullptr;
      default:
        break;
    }
  }
  auto parts = key_parts(obj);
  // A key that does not decompose, or that names another POA, is not served here.
  if (!parts || parts->poa_id != id_) return nullptr;
  CurrentEntry entry;
  {
    ZORVMT::AutoLock lock(map_lock_);
    ObjectRecord* record = retain() ? map_.find(parts->object_id) : nullptr;
    if (record != nullptr && record->active && !record->removing) {
      // Counted like a request, so that deactivating the object during the call leaves its record to the end.
      ++record->invocations;
      entry.servant = record->servant.share();
      entry.reference = CORBA::Object::_duplicate(record->reference.in());
      entry.counts_record = true;
    } else if (uses(PortableServer::USE_DEFAULT_SERVANT) && default_servant_) {
      // There is no record to count on, so counts_record is left alone and the shared hold keeps
      // the servant through the call, even if set_servant replaces it.
      entry.servant = default_servant_.share();
      entry.reference = CORBA::Object::_duplicate(obj);
    } else {
      return nullptr;
    }
  }
  // Read before the entry is moved away below.
  PortableServer::Servant servant = entry.servant.get();
  // The entry holds the POA itself, so that it outlives the call.
  entry.held_poa = PortableServer::POA::_duplicate(this);
  entry.poa = entry.held_poa.in();
  entry.impl = this;
  entry.own_id = std::move(parts->object_id);
  POACurrent_impl::push(std::move(entry));
  return servant;
}

// Undoes a preinvoke that returned a servant; after a null result nothing was pushed and this must
// not be called. The popped entry lives to the end of the function, so its hold on the servant
// outlasts end_invocation, which may retire the object.
void POA_impl::postinvoke() {
  CurrentEntry entry = POACurrent_impl::pop();
  if (entry.counts_record) end_invocation(entry.id());
}

}  // namespace ZORVPOA
