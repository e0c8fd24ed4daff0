// The active object map of one POA: the objects that have a servant, found by object id and by servant.
//
// The map owns its records. It takes no lock: its POA guards it and the records with its map lock, which no caller
// holds while application code runs, and lets requests find a record and count on it under a reader lock. Servant
// references are taken and given back by the POA, never by the map, so that no servant is released under the lock.
#pragma once

#include <zorv/mapping/object_var.h>
#include <zorv/poa/servant.h>

#include <atomic>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "poa/object_key.h"

namespace ZORVPOA {

// Between the mapping's object ids and the POA's.
ObjectId to_id(const PortableServer::ObjectId& oid);
// A new sequence, owned by the caller.
PortableServer::ObjectId* to_sequence(const ObjectId& id);

// A servant as the POA holds it. Whether it is counted is noted when it is taken, so that a servant the
// application deletes itself (in etherealize, say) is never touched again.
class ServantHold {
 public:
  ServantHold() = default;
  // Takes a reference on a counted servant.
  explicit ServantHold(PortableServer::Servant servant);
  ServantHold(const ServantHold&) = delete;
  ServantHold& operator=(const ServantHold&) = delete;
  ServantHold(ServantHold&& other) noexcept : servant_(other.servant_), counted_(other.counted_) {
    other.servant_ = nullptr;
  }
  ServantHold& operator=(ServantHold&& other) noexcept;
  ~ServantHold() { reset(); }

  PortableServer::Servant get() const { return servant_; }
  explicit operator bool() const { return servant_ != nullptr; }
  // Another hold of the same servant.
  ServantHold share() const;
  // Gives the reference back.
  void reset();

 private:
  PortableServer::Servant servant_ = nullptr;
  bool counted_ = false;
};

// One object of the map.
struct ObjectRecord {
  ObjectId id;
  std::string repoid;
  // The reference made at activation: a collocated stub when the servant offers one.
  CORBA::Object_var reference;
  ServantHold servant;
  // FALSE once deactivated while requests still run on it; the last of them removes it.
  bool active = true;
  // Requests and collocated calls running on this record's servant.
  std::atomic<int> invocations{0};
  // Being etherealized outside the lock: still in the map, found by nobody.
  bool removing = false;
  // Whether its removal etherealizes it (a destroy without etherealization clears this).
  bool etherealize = true;
  std::list<ObjectRecord*>::iterator in_servant;
};

class ObjectMap {
 public:
  bool empty() const { return by_id_.empty(); }
  ObjectRecord* find(const ObjectId& id) const;
  // The first record of the servant still in the map, or null.
  ObjectRecord* find(PortableServer::Servant servant) const;
  // How many records the servant has.
  std::size_t count(PortableServer::Servant servant) const;
  // The record must have an id not in the map.
  ObjectRecord* add(std::unique_ptr<ObjectRecord> record);
  // Takes the record of id out; null when there is none.
  std::unique_ptr<ObjectRecord> remove(const ObjectId& id);
  // The records in id order.
  std::vector<ObjectRecord*> in_order() const;

 private:
  std::unordered_map<ObjectId, std::unique_ptr<ObjectRecord>, ObjectId::Hash> by_id_;
  std::unordered_map<PortableServer::Servant, std::list<ObjectRecord*>> by_servant_;
};

}  // namespace ZORVPOA
