// What every writer of a valuetype's generated code shares: the names formed from the definition once, and the
// walks over its chain of base values and its state members. Used by the compiler's one thread.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/mapping/object_var.h>

#include <optional>
#include <string>
#include <vector>

// The texts that the header, the source and the OBV_ classes of one valuetype are made of.
struct ValueNames {
  explicit ValueNames(CORBA::ValueDef_ptr v);

  std::string name;       // the value's name, keywords escaped: V
  std::string qualified;  // its absolute name without the leading "::": M::V, or V at file scope
  std::string scope;      // the scope part of qualified, with its "::": M::, or nothing at file scope
  std::string prefix;     // "OBV_" for a value at file scope, whose OBV_ class has no namespace of its own
  std::string id;         // the repository id
  std::string base;       // the base value's qualified name; empty without a base value
};

// One state member, narrowed and read once.
struct StateMember {
  ObjVar<CORBA::ValueMemberDef> def;
  ObjVar<CORBA::IDLType> type;
  std::string ir_name;  // as stored
  std::string name;     // keywords escaped
  bool is_public;
};

// The absolute name of d, keywords escaped, without the leading "::": M::V, or V at file scope.
std::string qualified_name(CORBA::Contained_ptr d);

// Whether v supports an abstract interface, which its class can then be converted from.
bool supports_abstract_interface(CORBA::ValueDef_ptr v);

// What a valuetype has along its chain of base values. Each value's is worked out once a run from its base's, so
// that a chain of n derived values costs a few repository calls a value and not n each. Owned by the back end's
// table of them, which never moves an entry.
struct ValueChain {
  const ValueChain* stateful = nullptr;    // the nearest base's that declares state members of its own, or null
  std::vector<StateMember> own;            // the state members that the value itself declares
  bool custom = false;                     // the value or one of its bases is custom
  bool holds_values = false;               // a state member of the value or of a base can hold a valuetype
  bool operations = false;                 // the value or one of its bases declares operations or attributes
  mutable std::optional<bool> marshalled;  // whether its state is written through marshallers, once asked
  mutable std::optional<bool> circular;    // whether its values may take part in a reference cycle, once asked
};

// The state members of every value of the chain, the farthest base first, then the value's own.
std::vector<StateMember> all_members(const ValueChain& chain);
