// What a naming context holds: one binding per name component, in the order the context lists them.
#pragma once

#include <coss/CosNaming.h>

#include <cstring>
#include <map>

namespace naming {

// Orders components by id, then by kind, each compared byte by byte as a C string. The whole component is the key:
// (a, "") and (a, b) are different bindings, and empty ids and kinds are ordinary keys.
struct NameComponentLess {
  bool operator()(const CosNaming::NameComponent& a, const CosNaming::NameComponent& b) const {
    const int by_id = std::strcmp(a.id.in(), b.id.in());
    return by_id != 0 ? by_id < 0 : std::strcmp(a.kind.in(), b.kind.in()) < 0;
  }
};

// One binding: its type and the bound reference, which may be nil. The entry owns its duplicate of the reference.
struct BindingEntry {
  CosNaming::BindingType type = CosNaming::nobject;
  CORBA::Object_var obj;
};

using BindingTable = std::map<CosNaming::NameComponent, BindingEntry, NameComponentLess>;

}  // namespace naming
