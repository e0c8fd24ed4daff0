// The POA current: which POA, object id, reference and servant the calling thread is serving. Each thread has a
// stack of entries, because a servant may call a collocated object whose dispatch pushes another; the POA pushes
// an entry right before it calls a servant and pops it right after, and so do collocated calls. One current object
// per process, made with the root POA; its entries are per thread and need no lock.
#pragma once

#include <zorv/poa/portable_server.h>

#include <utility>
#include <vector>

#include "poa/object_map.h"

namespace ZORVPOA {

class POA_impl;

// One upcall. The entry holds the reference, and the servant when it is counted; it holds the POA only when the
// upcall may outlive the call that pushed it.
struct CurrentEntry {
  CurrentEntry() = default;
  // Hands the references over, where the holders' own copies would count them up and down again.
  CurrentEntry(CurrentEntry&& other) noexcept
      : poa(other.poa),
        held_poa(other.held_poa._retn()),
        impl(other.impl),
        own_id(std::move(other.own_id)),
        lent_id(other.lent_id),
        reference(other.reference._retn()),
        servant(std::move(other.servant)),
        counts_record(other.counts_record) {}
  CurrentEntry& operator=(CurrentEntry&&) = delete;

  // The POA of the upcall. A request's upcall runs inside the POA's own dispatch, which keeps the POA until it
  // returns, so the entry only borrows it: a count of the POA's references, which every thread that serves the POA
  // would write, is spared. A collocated call's entry lives from preinvoke to postinvoke and holds it in held_poa.
  PortableServer::POA_ptr poa = nullptr;
  PortableServer::POA_var held_poa;
  POA_impl* impl = nullptr;
  // The object id of the upcall: a request's own lives as long as its upcall and is lent, where a copy would cost
  // each request; a collocated call's entry keeps one of its own.
  const ObjectId& id() const { return lent_id != nullptr ? *lent_id : own_id; }
  ObjectId own_id;
  const ObjectId* lent_id = nullptr;
  CORBA::Object_var reference;
  ServantHold servant;
  // The upcall counts on the map record of id (a collocated call on an active object).
  bool counts_record = false;
};

class POACurrent_impl : public PortableServer::Current {
 public:
  PortableServer::POA_ptr get_POA() override;
  PortableServer::ObjectId* get_object_id() override;
  CORBA::Object_ptr get_reference() override;
  PortableServer::Servant get_servant() override;
  CORBA::Boolean iscurrent() override;

  // The calling thread's stack. What a popped entry holds goes once it is off the stack, where a servant's
  // destructor that it runs may push and pop entries of its own.
  static void push(CurrentEntry&& entry);
  // The same for a request's upcall in poa, made in place on the stack: the entry borrows poa and id, which live
  // until the upcall returns, and takes over reference and servant.
  static void push(POA_impl* poa, const ObjectId& id, CORBA::Object_ptr reference, ServantHold&& servant);
  static CurrentEntry pop();
  // Pops the innermost entry and lets go of what it holds, as pop and dropping its result would.
  static void drop();
  // The innermost entry of the calling thread, or null.
  static const CurrentEntry* top();
  // Whether the calling thread serves an upcall of poa.
  static bool serving(const POA_impl* poa);
  static bool serving(const POA_impl* poa, const ObjectId& id);
  static bool in_upcall() { return top() != nullptr; }

 private:
  CurrentEntry& entry();
};

// Pops the entry it pushed, however the upcall ends.
class CurrentScope {
 public:
  explicit CurrentScope(CurrentEntry&& entry) { POACurrent_impl::push(std::move(entry)); }
  CurrentScope(POA_impl* poa, const ObjectId& id, CORBA::Object_ptr reference, ServantHold&& servant) {
    POACurrent_impl::push(poa, id, reference, std::move(servant));
  }
  ~CurrentScope() { POACurrent_impl::drop(); }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;
};

}  // namespace ZORVPOA
