/*
 * Keeps the records of a POA under two indexes: the one by id owns them, the one by servant lists
 * plain pointers to them. add and remove change both together, so a servant has an entry only
 * while it has a record. ServantHold pairs each reference it takes on a counted servant with one
 * release, and the conversions copy ids octet by octet.
 */
#include "poa/object_map.h"

#include <zorv/base/assert.h>

#include <algorithm>

namespace ZORVPOA {

namespace {

bool is_counted(PortableServer::Servant servant) {
  return dynamic_cast<PortableServer::RefCountServantBase*>(servant) != nullptr ||
         dynamic_cast<PortableServer::ValueRefCountBase*>(servant) != nullptr;
}

}  // namespace

ObjectId to_id(const PortableServer::ObjectId& oid) {
  const CORBA::ULong n = oid.length();
  std::string octets(n, '\0');
  for (CORBA::ULong i = 0; i < n; ++i) octets[i] = static_cast<char>(oid[i]);
  return ObjectId(std::move(octets));
}

PortableServer::ObjectId* to_sequence(const ObjectId& id) {
  auto* oid = new PortableServer::ObjectId;
  oid->length(id.length());
  for (CORBA::ULong i = 0; i < id.length(); ++i) (*oid)[i] = id.data()[i];
  return oid;
}

ServantHold::ServantHold(PortableServer::Servant servant) : servant_(servant), counted_(is_counted(servant)) {
  if (servant_ && counted_) servant_->_add_ref();
}

ServantHold& ServantHold::operator=(ServantHold&& other) noexcept {
  if (this != &other) {
    // The old servant goes first, while counted_ still describes it.
    reset();
    servant_ = other.servant_;
    counted_ = other.counted_;
    other.servant_ = nullptr;
  }
  return *this;
}

ServantHold ServantHold::share() const {
  ServantHold copy;
  copy.servant_ = servant_;
  copy.counted_ = counted_;
  // Uses the noted counted_ instead of asking the servant's type again.
  if (servant_ && counted_) servant_->_add_ref();
  return copy;
}

void ServantHold::reset() {
  PortableServer::Servant servant = servant_;
  // Cleared before the release, so that a second reset, or one reached from the servant's
  // destructor, finds nothing to give back.
  servant_ = nullptr;
  if (servant && counted_) servant->_remove_ref();
}

ObjectRecord* ObjectMap::find(const ObjectId& id) const {
  const auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second.get();
}

ObjectRecord* ObjectMap::find(PortableServer::Servant servant) const {
  const auto it = by_servant_.find(servant);
  return it == by_servant_.end() ? nullptr : it->second.front();
}

std::size_t ObjectMap::count(PortableServer::Servant servant) const {
  const auto it = by_servant_.find(servant);
  return it == by_servant_.end() ? 0 : it->second.size();
}

ObjectRecord* ObjectMap::add(std::unique_ptr<ObjectRecord> record) {
  ObjectRecord* r = record.get();
  auto& records = by_servant_[r->servant.get()];
  // The list position lets remove unlink the record without a search; it stays valid while other
  // records of the servant come and go.
  r->in_servant = records.insert(records.end(), r);
  const bool inserted = by_id_.emplace(r->id, std::move(record)).second;
  ZORV_ASSERT(inserted);
  return r;
}

std::unique_ptr<ObjectRecord> ObjectMap::remove(const ObjectId& id) {
  const auto it = by_id_.find(id);
  if (it == by_id_.end()) return nullptr;
  std::unique_ptr<ObjectRecord> record = std::move(it->second);
  by_id_.erase(it);
  // The record must still hold the servant it was added with, since that pointer is the key here.
  const auto servant = by_servant_.find(record->servant.get());
  ZORV_ASSERT(servant != by_servant_.end());
  servant->second.erase(record->in_servant);
  // An empty list must not stay: find by servant takes the front without a test.
  if (servant->second.empty()) by_servant_.erase(servant);
  return record;
}

std::vector<ObjectRecord*> ObjectMap::in_order() const {
  std::vector<ObjectRecord*> records;
  records.reserve(by_id_.size());
  for (const auto& [id, record] : by_id_) records.push_back(record.get());
  std::sort(records.begin(), records.end(), [](const ObjectRecord* a, const ObjectRecord* b) { return a->id < b->id; });
  return records;
}

}  // namespace ZORVPOA
