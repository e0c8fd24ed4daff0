// What the value chain tests and their server share: the concrete values, their factories, and lists of n entries built
// and counted without recursion, so that only the ORB's own code nests as deep as a list is long.
#pragma once

#include <CORBA.h>

#include <atomic>

#include "value_chain.h"

namespace chain {

// Entries as a program writes them, with either of the standard counts; each counts the entries alive, so that a test
// sees whether a list was freed whole. The lists that travel have the simple count: a list has no cycle to look for,
// and with the default count each entry read would look for one through the rest of the list.
struct Alive {
  static inline std::atomic<long> entries{0};
  Alive() { ++entries; }
  Alive(const Alive&) : Alive() {}
  Alive& operator=(const Alive&) = default;
  ~Alive() { --entries; }
};

template <class Count>
class EntryCounted : public virtual OBV_Entry, public virtual Count {
  Alive alive_;
};
using EntryImpl = EntryCounted<CORBA::SimpleValueRefCountBase>;
using DefaultEntryImpl = EntryCounted<CORBA::DefaultValueRefCountBase>;

class EntryFactory : public CORBA::ValueFactoryBase {
 public:
  CORBA::ValueBase* create_for_unmarshal() override { return new EntryImpl; }
};

class ItemImpl : public virtual OBV_Item, public virtual CORBA::SimpleValueRefCountBase {};

class ItemFactory : public CORBA::ValueFactoryBase {
 public:
  CORBA::ValueBase* create_for_unmarshal() override { return new ItemImpl; }
};

inline void register_factories(CORBA::ORB_ptr orb) {
  CORBA::ValueFactoryBase_var entries = new EntryFactory;
  CORBA::ValueFactoryBase_var items = new ItemFactory;
  CORBA::ValueFactoryBase_var before = orb->register_value_factory("IDL:Entry:1.0", entries.in());
  before = orb->register_value_factory("IDL:Item:1.0", items.in());
}

// A list of n entries of Impl, numbered from 0 at its head.
template <class Impl = EntryImpl>
Entry* make(CORBA::Long n) {
  Entry_var head;
  Entry* tail = nullptr;
  for (CORBA::Long id = 0; id < n; ++id) {
    Entry_var entry = new Impl;
    entry->id(id);
    Entry* const added = entry.in();
    if (tail)
      tail->next(added);
    else
      head = entry._retn();
    tail = added;
  }
  return head._retn();
}

// The number of entries, or -1 when one of them is out of its place.
inline CORBA::Long length(Entry* head) {
  CORBA::Long n = 0;
  for (Entry* entry = head; entry != nullptr; entry = entry->next(), ++n) {
    if (entry->id() != n) return -1;
  }
  return n;
}

}  // namespace chain
