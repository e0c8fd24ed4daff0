// Named and anonymous type definitions built from other types: aliases, sequences and arrays, and the checks that
// keep a type from containing itself.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

unsigned long long generation = 1;  // guarded by the repository lock
int builds_in_progress = 0;         // cached_type builds under way; guarded by the repository lock
// Of the placeholders made since the innermost build began, the depth of the shallowest build one stands for: that
// build's TypeCode is self-contained only if none stands for a build outside it. Guarded by the repository lock.
int shallowest_placeholder = std::numeric_limits<int>::max();
unsigned long long placeholders_made = 0;  // guarded by the repository lock
// The ids of the types whose builds are under way. Guarded by the repository lock.
std::multiset<std::string> ids_being_built;
// The newest type that an edge from an older type has ever led to (a type's alias, element or member made newer
// than the type itself, as when a struct declared forward is completed). Edges are never forgotten, so the bound
// stays true when they are replaced or destroyed. Guarded by the repository lock.
unsigned long long newest_upward_target = 0;

[[noreturn]] void no_type_yet() { zorv_throw(CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO)); }

// Whether the TypeCode holds a type whose build is under way. A TypeCode made outside every build that holds none
// of them is what building its type again here would make, since that build would meet none of them either; looking
// through it costs less than the build it saves.
bool holds_type_being_built(CORBA::TypeCode_ptr tc) {
  std::set<const CORBA::TypeCode*> seen;
  std::vector<CORBA::TypeCode_var> pending;
  pending.emplace_back(CORBA::TypeCode::_duplicate(tc));
  while (!pending.empty()) {
    CORBA::TypeCode_var at = std::move(pending.back());
    pending.pop_back();
    // A recursion leads back to a TypeCode already seen.
    if (!seen.insert(at.in()).second) continue;
    switch (at->kind()) {
      case CORBA::tk_value:
        if (CORBA::TypeCode_ptr base = at->concrete_base_type()) pending.emplace_back(base);
        [[fallthrough]];
      case CORBA::tk_struct:
      case CORBA::tk_union:
      case CORBA::tk_except:
        if (ids_being_built.contains(at->id())) return true;
        for (CORBA::ULong i = 0; i < at->member_count(); i++) pending.emplace_back(at->member_type(i));
        break;
      case CORBA::tk_value_box:
        if (ids_being_built.contains(at->id())) return true;
        [[fallthrough]];
      case CORBA::tk_sequence:
      case CORBA::tk_array:
      case CORBA::tk_alias:
        pending.emplace_back(at->content_type());
        break;
      default:
        break;
    }
  }
  return false;
}

// Whether a TypeCode cached for the type may serve the build under way: when no build is, when it holds no
// recursion, or when it holds none of the types being built.
bool serves_here(CORBA::TypeCode_ptr cached, bool acyclic) {
  return builds_in_progress == 0 || acyclic || !holds_type_being_built(cached);
}

}  // namespace

void note_write() { generation++; }
unsigned long long write_generation() { return generation; }

CORBA::TypeCode_ptr IDLType_impl::cached_type(const std::string& id,
                                              const std::function<CORBA::TypeCode_ptr()>& build) {
  if (_visiting) {
    if (id.empty()) no_type_yet();
    shallowest_placeholder = std::min(shallowest_placeholder, _visit_depth);
    placeholders_made++;
    return CORBA::TypeCode::create_recursive_tc(id.c_str());
  }
  const int depth = builds_in_progress;
  if (_type.in() && _type_generation == generation && serves_here(_type.in(), _type_acyclic))
    return CORBA::TypeCode::_duplicate(_type.in());

  // Restored on every way out: a member whose type raises must not leave the type a bare placeholder for good, nor
  // hide the placeholders made inside it from the builds around it.
  struct Visit {
    IDLType_impl& type;
    std::multiset<std::string>::iterator being_built;
    const int outer_placeholder = shallowest_placeholder;
    Visit(IDLType_impl& visited, const std::string& id, int depth)
        : type(visited), being_built(id.empty() ? ids_being_built.end() : ids_being_built.insert(id)) {
      type._visiting = true;
      type._visit_depth = depth;
      builds_in_progress++;
      shallowest_placeholder = std::numeric_limits<int>::max();
    }
    ~Visit() {
      type._visiting = false;
      builds_in_progress--;
      if (being_built != ids_being_built.end()) ids_being_built.erase(being_built);
      shallowest_placeholder = std::min(outer_placeholder, shallowest_placeholder);
    }
  };
  CORBA::TypeCode_var made;
  bool self_contained = false;
  const unsigned long long placeholders_before = placeholders_made;
  {
    Visit visit(*this, id, depth);
    made = build();
    self_contained = shallowest_placeholder >= depth;
  }
  if (self_contained) {
    _type = CORBA::TypeCode::_duplicate(made.in());
    _type_generation = generation;
    _type_acyclic = placeholders_made == placeholders_before;
  }
  return made._retn();
}

CORBA::TypeCode_ptr IDLType_impl::chained_type(const std::function<CORBA::TypeCode_ptr()>& build) {
  if (_type.in() && _type_generation == generation && serves_here(_type.in(), _type_acyclic))
    return CORBA::TypeCode::_duplicate(_type.in());
  const unsigned long long placeholders_before = placeholders_made;
  CORBA::TypeCode_var made = build();
  const bool acyclic = placeholders_made == placeholders_before;
  // Outside every build, the placeholders made inside stand for types inside: the TypeCode is whole.
  if (builds_in_progress == 0 || acyclic) {
    _type = CORBA::TypeCode::_duplicate(made.in());
    _type_generation = generation;
    _type_acyclic = acyclic;
  }
  return made._retn();
}

void check_containment(IDLType_impl* owner, CORBA::IDLType_ptr type, bool contain, bool element) {
  if (CORBA::is_nil(type)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  IDLType_impl* first = local_servant<IDLType_impl>(type);
  if (!first) return;
  if (first == owner) zorv_throw(CORBA::INTF_REPOS(105, CORBA::COMPLETED_NO));
  // A walk reaches owner only over an edge into it. While no type has been built on owner there is none, and the
  // check holds at once, however long the chain below; lifting owner above first keeps the new edge pointing from
  // newer to older, so that the pruning below stays true for the checks of the types made before owner.
  if (!owner->built_on()) {
    if (first->serial() >= owner->serial()) owner->raise_serial();
    first->mark_built_on();
    return;
  }
  // A path from a type older than owner up to owner takes at least one edge from an older type to one as new as
  // owner or newer. While no such edge has been made, no older type can reach owner, and the walk leaves them out:
  // a definition made just now is checked at once, however long the chain of types it is built on.
  const bool older_cannot_reach = newest_upward_target < owner->serial();
  std::set<IDLType_impl*> seen;
  std::vector<IDLType_impl*> pending{first};
  while (!pending.empty()) {
    IDLType_impl* next = pending.back();
    pending.pop_back();
    if (next == owner) zorv_throw(CORBA::INTF_REPOS(105, CORBA::COMPLETED_NO));
    if (older_cannot_reach && next->serial() < owner->serial()) continue;
    if (!seen.insert(next).second) continue;
    auto follow = [&](CORBA::IDLType_ptr t) {
      if (IDLType_impl* servant = local_servant<IDLType_impl>(t)) pending.push_back(servant);
    };
    if (auto* alias = dynamic_cast<AliasDef_impl*>(next)) {
      follow(alias->original());
    } else if (auto* array = dynamic_cast<ArrayDef_impl*>(next)) {
      follow(array->element());
    } else if (auto* sequence = dynamic_cast<SequenceDef_impl*>(next); sequence && element) {
      follow(sequence->element());
    } else if (auto* structure = dynamic_cast<StructDef_impl*>(next); structure && contain) {
      const CORBA::StructMemberSeq& members = structure->stored_members();
      for (CORBA::ULong i = 0; i < members.length(); i++) follow(members[i].type_def.in());
    } else if (auto* union_def = dynamic_cast<UnionDef_impl*>(next); union_def && contain) {
      const CORBA::UnionMemberSeq& members = union_def->stored_members();
      for (CORBA::ULong i = 0; i < members.length(); i++) follow(members[i].type_def.in());
    }
  }
  // The caller makes the edge now; should it fail afterwards, the bound is only looser than it need be.
  if (first->serial() > owner->serial()) newest_upward_target = std::max(newest_upward_target, first->serial());
  first->mark_built_on();
}

TypedefDef_impl::TypedefDef_impl(Container_impl* container, Repository_impl* repository, const char* id,
                                 const char* name, const char* version)
    : IRObject_impl(CORBA::dk_Typedef), Contained_impl(container, repository, id, name, version) {}

CORBA::Contained::Description* TypedefDef_impl::describe() {
  IfrLock lock;
  CORBA::TypeDescription typedesc;
  typedesc.name = CORBA::string_dup(_name.c_str());
  typedesc.id = CORBA::string_dup(_id.c_str());
  typedesc.defined_in = CORBA::string_dup(container_id().c_str());
  typedesc.version = CORBA::string_dup(_version.c_str());
  typedesc.type = type();
  auto* description = new CORBA::Contained::Description;
  description->kind = _kind;
  description->value <<= typedesc;
  return description;
}

AliasDef_impl::AliasDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                             const char* version)
    : IRObject_impl(CORBA::dk_Alias),
      Contained_impl(container, repository, id, name, version),
      TypedefDef_impl(container, repository, id, name, version) {}

CORBA::IDLType_ptr AliasDef_impl::original_type_def() {
  IfrLock lock;
  return CORBA::IDLType::_duplicate(_original.in());
}

void AliasDef_impl::original_type_def(CORBA::IDLType_ptr value) {
  IfrLock lock;
  check_containment(this, value, true, false);
  check_containment(this, value, false, true);
  _original = CORBA::IDLType::_duplicate(value);
  note_write();
}

CORBA::TypeCode_ptr AliasDef_impl::type() {
  IfrLock lock;
  if (CORBA::is_nil(_original)) no_type_yet();
  // Cached, so that each alias of a chain is built once and shared by the ones built on it.
  return chained_type([this] {
    CORBA::TypeCode_var original = _original->type();
    return CORBA::TypeCode::create_alias_tc(_id.c_str(), _name.c_str(), original.in());
  });
}

SequenceDef_impl::SequenceDef_impl() : IRObject_impl(CORBA::dk_Sequence) {}

CORBA::ULong SequenceDef_impl::bound() {
  IfrLock lock;
  return _bound;
}

void SequenceDef_impl::bound(CORBA::ULong value) {
  IfrLock lock;
  _bound = value;
  note_write();
}

CORBA::TypeCode_ptr SequenceDef_impl::element_type() {
  IfrLock lock;
  if (CORBA::is_nil(_element)) no_type_yet();
  return _element->type();
}

CORBA::IDLType_ptr SequenceDef_impl::element_type_def() {
  IfrLock lock;
  return CORBA::IDLType::_duplicate(_element.in());
}

void SequenceDef_impl::element_type_def(CORBA::IDLType_ptr value) {
  IfrLock lock;
  // Nil stays legal here: a sequence may be made before its element is known.
  if (!CORBA::is_nil(value)) check_containment(this, value, false, true);
  _element = CORBA::IDLType::_duplicate(value);
  note_write();
}

CORBA::TypeCode_ptr SequenceDef_impl::type() {
  IfrLock lock;
  if (CORBA::is_nil(_element)) no_type_yet();
  return chained_type([this] {
    CORBA::TypeCode_var element = _element->type();
    return CORBA::TypeCode::create_sequence_tc(_bound, element.in());
  });
}

ArrayDef_impl::ArrayDef_impl() : IRObject_impl(CORBA::dk_Array) {}

CORBA::ULong ArrayDef_impl::length() {
  IfrLock lock;
  return _length;
}

void ArrayDef_impl::length(CORBA::ULong value) {
  IfrLock lock;
  _length = value;
  note_write();
}

CORBA::TypeCode_ptr ArrayDef_impl::element_type() {
  IfrLock lock;
  if (CORBA::is_nil(_element)) no_type_yet();
  return _element->type();
}

CORBA::IDLType_ptr ArrayDef_impl::element_type_def() {
  IfrLock lock;
  return CORBA::IDLType::_duplicate(_element.in());
}

void ArrayDef_impl::element_type_def(CORBA::IDLType_ptr value) {
  IfrLock lock;
  check_containment(this, value, true, false);
  check_containment(this, value, false, true);
  _element = CORBA::IDLType::_duplicate(value);
  note_write();
}

CORBA::TypeCode_ptr ArrayDef_impl::type() {
  IfrLock lock;
  if (CORBA::is_nil(_element)) no_type_yet();
  return chained_type([this] {
    CORBA::TypeCode_var element = _element->type();
    return CORBA::TypeCode::create_array_tc(_length, element.in());
  });
}

}  // namespace ZORV::IFR
