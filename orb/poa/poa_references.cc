// The references a POA makes and reads back, and what the ORB asks the root POA about a reference.
#include <zorv/mapping/exception.h>
#include <zorv/reference/address.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "poa/poa_impl.h"
#include "poa/poa_process.h"

namespace ZORVPOA {

namespace {

// The object key of the first reachable profile of the IOR that obj talks to (a forward's, once forwarded), seen
// where it lies: the view holds the IOR it points into. Nothing without one.
struct ObjectKey {
  std::shared_ptr<CORBA::IOR> ior;
  std::string_view octets;
};

// What IOR::profile(TAG_ANY) finds, in a walk short enough to sit in the path of every request.
const CORBA::IORProfile* first_reachable(const CORBA::IOR& ior) {
  for (CORBA::ULong i = 0, n = ior.profile_count(); i < n; ++i) {
    const CORBA::IORProfile* profile = ior.get_profile(i);
    if (profile->reachable()) return profile;
  }
  return nullptr;
}

std::optional<ObjectKey> key_of(CORBA::Object_ptr obj) {
  if (CORBA::is_nil(obj)) return std::nullopt;
  ObjectKey key{obj->_ior_fwd(), {}};
  const CORBA::IORProfile* profile = key.ior ? first_reachable(*key.ior) : nullptr;
  if (profile == nullptr) return std::nullopt;
  CORBA::ULong length = 0;
  const CORBA::Octet* octets = profile->objectkey(length);
  if (octets == nullptr) return std::nullopt;
  key.octets = std::string_view(reinterpret_cast<const char*>(octets), length);
  return key;
}

}  // namespace

CORBA::IOR POA_impl::ior_template() const {
  if (persistent()) {
    POAProcess& process = poa_process();
    ZORVMT::AutoLock lock(process.registry_lock);
    // Persistent references name the implementation repository, which sends their clients on to this server.
    if (process.mediator_ior) return *process.mediator_ior;
  }
  return *ior_template_;
}

CORBA::Object_ptr POA_impl::make_reference(const ObjectId& oid, const char* repoid, PortableServer::Servant servant) {
  std::string key = compose_key(id_, oid.octets());
  if (!orb_->plugged()) {
    CORBA::ULong length = 0;
    const CORBA::Octet* terminal = orb_->terminal_id(length);
    key = wrap_key(key, std::string_view(reinterpret_cast<const char*>(terminal), terminal ? length : 0));
  }
  auto* ior = new CORBA::IOR(ior_template());
  ior->objectkey(reinterpret_cast<const CORBA::Octet*>(key.data()), static_cast<CORBA::ULong>(key.size()));
  ior->objid(repoid);
  CORBA::Object_var obj = new CORBA::Object(ior);
  obj->_setup_domains(CORBA::Object::_nil());
  if (servant != nullptr) {
    CORBA::Object_ptr stub = servant->_make_stub(this, obj.in());
    if (!CORBA::is_nil(stub)) return stub;
  }
  return obj._retn();
}

bool POA_impl::key_parts(CORBA::Object_ptr obj, KeyParts& parts) {
  auto key = key_of(obj);
  if (!key || !decompose_key(key->octets, parts)) return false;
  parts.holder = std::move(key->ior);
  return true;
}

std::optional<KeyParts> POA_impl::key_parts(CORBA::Object_ptr obj) {
  KeyParts parts;
  if (!key_parts(obj, parts)) return std::nullopt;
  return parts;
}

KeyParts POA_impl::own_key(CORBA::Object_ptr reference) {
  auto parts = key_parts(reference);
  if (!parts || parts->poa_id != id_) zorv_throw(WrongAdapter());
  return std::move(*parts);
}

CORBA::Object_ptr POA_impl::create_reference(const char* repoid) {
  if (repoid == nullptr) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  if (!system_id()) zorv_throw(WrongPolicy());
  return make_reference(new_system_id(), repoid, nullptr);
}

CORBA::Object_ptr POA_impl::create_reference_with_id(const PortableServer::ObjectId& oid, const char* repoid) {
  if (repoid == nullptr) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  return make_reference(to_id(oid), repoid, nullptr);
}

CORBA::Object_ptr POA_impl::upcall_reference(const ObjectId& oid, CORBA::Object_ptr named,
                                             PortableServer::Servant servant) {
  const char* repoid = CORBA::is_nil(named) ? "" : named->_repoid();
  CORBA::String_var primary;
  if ((repoid == nullptr || *repoid == 0) && servant != nullptr) {
    const PortableServer::ObjectId_var seq = to_sequence(oid);
    primary = servant->_primary_interface(seq.in(), this);
    repoid = primary.in();
  }
  return make_reference(oid, repoid ? repoid : "", nullptr);
}

PortableServer::ObjectId* POA_impl::reference_to_id(CORBA::Object_ptr reference) {
  return to_sequence(own_key(reference).object_id);
}

// ---- The ORB's questions ----

CORBA::Boolean POA_impl::has_object(CORBA::Object_ptr obj) {
  const auto found = key_of(obj);
  if (!found) return FALSE;
  const std::string_view key = found->octets;
  {
    // Compared in place: every request asks this, and a copy of the names would cost two allocations each time.
    POAProcess& process = poa_process();
    ZORVMT::ReadMostlyLock::Reading lock(process.names_lock);
    if (key.starts_with(process.oaprefix)) return TRUE;
    // Persistent keys start with the escaped implementation name, as their POA ids do.
    const std::string& impl = process.escaped_impl_name;
    if (!impl.empty() && key.starts_with(impl) && (key.size() == impl.size() || key[impl.size()] == '/')) return TRUE;
  }
  return !orb_->plugged() && CORBA::ORB::is_mobile_key(reinterpret_cast<const CORBA::Octet*>(key.data()),
                                                       static_cast<CORBA::ULong>(key.size()));
}

CORBA::Boolean POA_impl::locate(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj) {
  // Any key the POA recognises is here: finding the servant might run a servant manager.
  const bool here = has_object(obj) && key_parts(obj).has_value();
  orb_->answer_locate(rec, here ? CORBA::LocateObjectHere : CORBA::LocateUnknownObject, CORBA::Object::_nil(), 0);
  return TRUE;
}

CORBA::Object_ptr POA_impl::skeleton(CORBA::Object_ptr obj) {
  const auto parts = key_parts(obj);
  if (!parts) return CORBA::Object::_nil();
  POARef poa;
  {
    const std::string poa_id(parts->poa_id);
    POAProcess& process = poa_process();
    ZORVMT::AutoLock lock(process.registry_lock);
    const auto it = process.poas.find(poa_id);
    if (it == process.poas.end()) return CORBA::Object::_nil();
    poa = POA_impl::_duplicate(it->second);
  }
  ServantHold servant;
  {
    ZORVMT::AutoLock lock(poa->map_lock_);
    ObjectRecord* record = poa->retain() ? poa->map_.find(parts->object_id) : nullptr;
    if (record && record->active && !record->removing) {
      servant = record->servant.share();
    } else if (poa->uses(PortableServer::USE_DEFAULT_SERVANT)) {
      servant = poa->default_servant_.share();
    }
  }
  if (!servant) return CORBA::Object::_nil();
  return servant.get()->_make_stub(poa.in(), obj);
}

CORBA::Boolean POA_impl::bind(CORBA::ORBInvokeRec* rec, const char* repoid,
                              const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>& oid, CORBA::Address* addr) {
  if (addr != nullptr && !addr->is_local()) return FALSE;
  if (repoid == nullptr) return FALSE;
  const ObjectId wanted = to_id(oid);
  struct Candidate {
    ObjectId id;
    CORBA::Object_var reference;
    ServantHold servant;
  };
  std::vector<Candidate> candidates;
  if (retain()) {
    ZORVMT::AutoLock lock(map_lock_);
    for (ObjectRecord* record : map_.in_order()) {
      if (!record->active || record->removing) continue;
      if (wanted.length() != 0 && !(wanted == record->id)) continue;
      candidates.push_back({record->id, CORBA::Object::_duplicate(record->reference.in()), record->servant.share()});
    }
  }
  // The servants are asked with no lock held.
  for (Candidate& c : candidates) {
    bool match = false;
    try {
      match = c.servant.get()->_is_a(repoid);
      if (!match) {
        const PortableServer::ObjectId_var seq = to_sequence(c.id);
        CORBA::String_var primary = c.servant.get()->_primary_interface(seq.in(), this);
        match = primary.in() != nullptr && std::strcmp(primary.in(), repoid) == 0;
      }
    } catch (...) {
      match = false;
    }
    if (match) {
      orb_->answer_bind(rec, CORBA::LocateObjectHere, c.reference.in());
      return TRUE;
    }
  }
  std::vector<POARef> children;
  {
    ZORVMT::AutoLock lock(poa_process().registry_lock);
    for (const auto& [name, child] : children_) children.emplace_back(POA_impl::_duplicate(child));
  }
  for (POARef& child : children) {
    if (child->bind(rec, repoid, oid, addr)) return TRUE;
  }
  return FALSE;
}

}  // namespace ZORVPOA
