// The name table of a scope and the container's read operations.
#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <unordered_set>
#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

// The answer is cached, null included, so a scope that is not a named definition, such as the
// repository, is cast only once. The cast must wait until construction is over: inside a base
// constructor, dynamic_cast does not see the derived class.
Contained_impl* Container_impl::named() {
  if (!_named) _named = dynamic_cast<Contained_impl*>(this);
  return *_named;
}

namespace {

constexpr CORBA::ULong omg(CORBA::ULong minor) { return 0x4F4D0000 + minor; }

bool passes(CORBA::DefinitionKind limit, CORBA::DefinitionKind kind) { return limit == CORBA::dk_all || limit == kind; }

void append(CORBA::ContainedSeq& target, const CORBA::ContainedSeq& source) {
  const CORBA::ULong start = target.length();
  target.length(start + source.length());
  for (CORBA::ULong i = 0; i < source.length(); i++) target[start + i] = CORBA::Contained::_duplicate(source[i].in());
}

void append(CORBA::ContainedSeq& target, CORBA::Contained_ptr one) {
  const CORBA::ULong n = target.length();
  target.length(n + 1);
  target[n] = one;
}

// The kinds of scope that may not hold a definition of their own name.
bool guards_own_name(CORBA::DefinitionKind kind) {
  switch (kind) {
    case CORBA::dk_Interface:
    case CORBA::dk_AbstractInterface:
    case CORBA::dk_LocalInterface:
    case CORBA::dk_Struct:
    case CORBA::dk_Union:
    case CORBA::dk_Exception:
    case CORBA::dk_Module:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The kind comes from the most derived class, as IRObject_impl is a virtual base; the assertion
// ties this constructor to the repository.
Container_impl::Container_impl() : IRObject_impl(CORBA::dk_Repository) { ZORV_ASSERT(_kind == CORBA::dk_Repository); }

Container_impl::Container_impl(Container_impl* enclosing, Repository_impl* repository)
    : IRObject_impl(CORBA::dk_none), _enclosing(enclosing), _repository(repository) {}

// Matches by folded name, so spellings that fold_name maps to one are the same name. An entry
// found may be a mere reservation with a null contained, which callers have to test.
const Container_impl::NameEntry* Container_impl::find(std::string_view name) const {
  auto it = _index.find(fold_name(name));
  return it == _index.end() ? nullptr : &*it->second;
}

// Refuses before it changes anything, so a refused name leaves both tables as they were. A null
// contained reserves the name without a definition, and such a name blocks others just as a real
// one does.
void Container_impl::register_name(const char* name, Contained_impl* contained) {
  if (guards_own_name(_kind)) {
    if (auto* self = dynamic_cast<Contained_impl*>(this); self && same_name(self->simple_name(), name))
      zorv_throw(CORBA::BAD_PARAM(omg(3), CORBA::COMPLETED_NO));
  }
  std::string folded = fold_name(name);
  if (_index.count(folded)) zorv_throw(CORBA::BAD_PARAM(omg(3), CORBA::COMPLETED_NO));
  // _entries keeps the order of registration, and _index finds a position in it by folded name.
  // These positions must stay valid while other entries come and go.
  _entries.push_back({name, contained});
  _index.emplace(std::move(folded), std::prev(_entries.end()));
}

void Container_impl::unregister_name(const char* name) {
  auto it = _index.find(fold_name(name));
  if (it == _index.end()) return;
  _entries.erase(it->second);
  _index.erase(it);
}

// Leaves a name alone that belongs to a real definition, unlike unregister_name.
void Container_impl::unregister_reserved(const char* name) {
  auto it = _index.find(fold_name(name));
  if (it == _index.end() || it->second->contained) return;
  _entries.erase(it->second);
  _index.erase(it);
}

// A refused id takes the name back out, so the name table keeps no pointer to a servant that the
// caller is about to free. Empty names and ids are not entered.
void Container_impl::insert_contained(Contained_impl* contained, const char* id, const char* name) {
  if (*name) register_name(name, contained);
  if (*id) {
    try {
      _repository->register_repoid(id, contained);
    } catch (const CORBA::BAD_PARAM&) {
      if (*name) unregister_name(name);
      throw;
    }
  }
}

void Container_impl::replace_reserved(const std::vector<std::string>& old_names,
                                      const std::vector<std::string>& new_names) {
  // The old names go first, so that one kept in both lists does not collide with itself.
  for (const std::string& name : old_names) unregister_reserved(name.c_str());
  size_t registered = 0;
  // Example: old A, B and new B, C, X with X taken. B and C go in, X throws with registered at 2,
  // C and B are withdrawn, and A and B come back.
  try {
    for (; registered < new_names.size(); registered++) register_name(new_names[registered].c_str(), nullptr);
  } catch (const CORBA::BAD_PARAM&) {
    while (registered > 0) unregister_reserved(new_names[--registered].c_str());
    for (const std::string& name : old_names) register_name(name.c_str(), nullptr);
    throw;
  }
  note_write();
}

std::vector<std::string> member_names(const CORBA::StructMemberSeq& members) {
  std::vector<std::string> names;
  for (CORBA::ULong i = 0; i < members.length(); i++) names.emplace_back(members[i].name.in());
  return names;
}

std::vector<Contained_impl*> Container_impl::own_definitions(CORBA::DefinitionKind kind) const {
  std::vector<Contained_impl*> found;
  for (const NameEntry& entry : _entries)
    if (entry.contained && entry.contained->def_kind() == kind) found.push_back(entry.contained);
  return found;
}

// Attributes, operations and value members clash with the same name here or in a base. Other
// kinds, such as a constant in a base, may be redefined and pass.
void Container_impl::check_member_name(const char* name) {
  CORBA::ContainedSeq found;
  find_with_inherited(name, found);
  for (CORBA::ULong i = 0; i < found.length(); i++) {
    const CORBA::DefinitionKind kind = found[i]->def_kind();
    if (kind == CORBA::dk_Attribute || kind == CORBA::dk_Operation || kind == CORBA::dk_ValueMember)
      zorv_throw(CORBA::BAD_PARAM(omg(3), CORBA::COMPLETED_NO));
  }
}

void Container_impl::find_with_inherited(const std::string& name, CORBA::ContainedSeq& hits) {
  // The order of lookup_name's walk, depth first, each scope's own entry before its bases; a scope met again adds
  // only what it added the first time.
  struct Level {
    std::vector<CORBA::Container_var> bases;
    size_t next = 0;
  };
  // With D inheriting B and C, and both of these inheriting A, the walk goes D, B, A, C; A met
  // again through C is in seen and adds nothing.
  std::unordered_set<const Container_impl*> seen{this};
  std::vector<Level> path;
  const auto enter = [&](Container_impl* scope) {
    if (const NameEntry* entry = scope->find(name); entry && entry->contained)
      append(hits, entry->contained->contained_reference());
    path.push_back({scope->inherited_scopes()});
  };
  enter(this);
  while (!path.empty()) {
    if (path.back().next == path.back().bases.size()) {
      path.pop_back();
      continue;
    }
    CORBA::Container_ptr base = path.back().bases[path.back().next++].in();
    if (auto* servant = local_servant<Container_impl>(base)) {
      if (seen.insert(servant).second) enter(servant);
    } else {
      // A base that is no local servant answers for itself and its own bases: one level, inherited
      // ones included. seen cannot cover it, so a hit may come twice; single_hit treats equal hits
      // as one.
      CORBA::ContainedSeq_var more = base->lookup_name(name.c_str(), 1, CORBA::dk_all, FALSE);
      append(hits, more.in());
    }
  }
}

bool Container_impl::is_interface_kind() const {
  return _kind == CORBA::dk_Interface || _kind == CORBA::dk_AbstractInterface || _kind == CORBA::dk_LocalInterface;
}

std::vector<CORBA::Container_var> Container_impl::inherited_scopes() {
  std::vector<CORBA::Container_var> scopes;
  if (!is_interface_kind() && _kind != CORBA::dk_Value) return scopes;
  CORBA::Container_var own = container_reference();
  if (is_interface_kind()) {
    CORBA::InterfaceDef_var self = CORBA::InterfaceDef::_narrow(own.in());
    ZORV_ASSERT(!CORBA::is_nil(self));
    CORBA::InterfaceDefSeq_var bases = self->base_interfaces();
    for (CORBA::ULong i = 0; i < bases->length(); i++) scopes.emplace_back(CORBA::Container::_duplicate(bases[i].in()));
  } else if (_kind == CORBA::dk_Value) {
    CORBA::ValueDef_var self = CORBA::ValueDef::_narrow(own.in());
    ZORV_ASSERT(!CORBA::is_nil(self));
    // The order here sets the order of inherited hits: abstract bases, then supported interfaces,
    // then the base value, which may be nil.
    CORBA::ValueDefSeq_var abstract_bases = self->abstract_base_values();
    for (CORBA::ULong i = 0; i < abstract_bases->length(); i++)
      scopes.emplace_back(CORBA::Container::_duplicate(abstract_bases[i].in()));
    CORBA::InterfaceDefSeq_var supported = self->supported_interfaces();
    for (CORBA::ULong i = 0; i < supported->length(); i++)
      scopes.emplace_back(CORBA::Container::_duplicate(supported[i].in()));
    CORBA::ValueDef_var base = self->base_value();
    if (!CORBA::is_nil(base)) scopes.emplace_back(CORBA::Container::_duplicate(base.in()));
  }
  return scopes;
}

CORBA::Contained_ptr Container_impl::single_hit(const CORBA::ContainedSeq& hits) {
  if (hits.length() == 0) return CORBA::Contained::_nil();
  bool all_same = true;
  for (CORBA::ULong i = 1; i < hits.length() && all_same; i++) all_same = hits[i]->_is_equivalent(hits[0].in());
  if (all_same) return CORBA::Contained::_duplicate(hits[0].in());

  // A base that redefines what its own base defines hides that definition: of two hits, the one whose scope the
  // other's scope inherits drops out. Hits from unrelated bases stay ambiguous.
  std::vector<std::string> scope_ids(hits.length());
  std::vector<CORBA::InterfaceDef_var> scopes(hits.length());
  for (CORBA::ULong i = 0; i < hits.length(); i++) {
    CORBA::Container_var scope = hits[i]->defined_in();
    // Only interface scopes take part in hiding. For a value or another scope the narrow gives nil
    // and the id stays empty, so such a hit neither hides another nor is hidden.
    scopes[i] = CORBA::InterfaceDef::_narrow(scope.in());
    if (!CORBA::is_nil(scopes[i])) scope_ids[i] = CORBA::String_var(scopes[i]->id()).in();
  }
  std::vector<CORBA::ULong> kept;
  for (CORBA::ULong i = 0; i < hits.length(); i++) {
    bool hidden = false;
    for (CORBA::ULong j = 0; j < hits.length() && !hidden; j++) {
      // With x in A and again in B, which inherits A, is_a on B with A's id is true and A's hit
      // drops out. The ids must differ because is_a also holds for an interface and itself: two
      // hits from one scope would hide each other.
      hidden = j != i && !CORBA::is_nil(scopes[j]) && !scope_ids[i].empty() && scope_ids[j] != scope_ids[i] &&
               scopes[j]->is_a(scope_ids[i].c_str());
    }
    if (!hidden) kept.push_back(i);
  }
  // As long as inheritance has no cycles, at least one hit is kept. Those left must all be the
  // same definition.
  for (CORBA::ULong k : kept) {
    if (!hits[k]->_is_equivalent(hits[kept.front()].in())) zorv_throw(CORBA::INTF_REPOS(103, CORBA::COMPLETED_NO));
  }
  return CORBA::Contained::_duplicate(hits[kept.front()].in());
}

CORBA::Contained_ptr Container_impl::lookup_simple(std::string_view name) {
  const std::string text(name);
  for (Container_impl* scope = this; scope; scope = scope->_enclosing) {
    // An entry in a nearer scope ends the search, even a reserved one, for which the answer is nil
    // rather than a definition further out.
    if (const NameEntry* entry = scope->find(name))
      return entry->contained ? entry->contained->contained_reference() : CORBA::Contained::_nil();
    CORBA::ContainedSeq inherited;
    scope->find_with_inherited(text, inherited);
    if (inherited.length() > 0) return single_hit(inherited);
  }
  return CORBA::Contained::_nil();
}

CORBA::Contained_ptr Container_impl::lookup(const char* search_name) {
  IfrLock lock;
  std::string_view rest(search_name);
  Container_impl* start = this;
  if (rest.substr(0, 2) == "::") {
    start = _repository;
    rest.remove_prefix(2);
  }
  // Components left to right: the first outward from the start, every further one inside the scope found so far,
  // its own definitions before inherited ones.
  size_t end = rest.find("::");
  CORBA::Contained_var found = start->lookup_simple(rest.substr(0, end));
  while (end != std::string_view::npos && !CORBA::is_nil(found)) {
    rest.remove_prefix(end + 2);
    end = rest.find("::");
    const std::string component(rest.substr(0, end));
    CORBA::Container_var scope = CORBA::Container::_narrow(found.in());
    if (CORBA::is_nil(scope)) return CORBA::Contained::_nil();
    // Inherited definitions are asked for only when the scope has none of its own, so a
    // redefinition here never meets them in single_hit.
    CORBA::ContainedSeq_var hits = scope->lookup_name(component.c_str(), 1, CORBA::dk_all, TRUE);
    if (hits->length() == 0) {
      if (auto* servant = local_servant<Container_impl>(scope.in()))
        servant->find_with_inherited(component, hits.inout());
      else
        hits = scope->lookup_name(component.c_str(), 1, CORBA::dk_all, FALSE);
    }
    found = single_hit(hits.in());
  }
  return found._retn();
}

CORBA::ContainedSeq* Container_impl::lookup_name(const char* search_name, CORBA::Long levels_to_search,
                                                 CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) {
  IfrLock lock;
  // A negative level count means no limit, 0 finds nothing and 1 stays in this scope. With 3,
  // nested scopes are asked with 2 and those inside them with 1.
  if (levels_to_search < 0) levels_to_search = -1;
  CORBA::ContainedSeq_var result = new CORBA::ContainedSeq;
  if (levels_to_search == 0) return result._retn();
  if (const NameEntry* entry = find(search_name);
      entry && entry->contained && passes(limit_type, entry->contained->def_kind()))
    append(result.inout(), entry->contained->contained_reference());
  if (levels_to_search != 1) {
    const CORBA::Long below = levels_to_search == -1 ? -1 : levels_to_search - 1;
    for (const NameEntry& entry : _entries) {
      if (auto* nested = dynamic_cast<Container_impl*>(entry.contained)) {
        CORBA::ContainedSeq_var more = nested->lookup_name(search_name, below, limit_type, exclude_inherited);
        append(result.inout(), more.in());
      }
    }
  }
  if (!exclude_inherited) {
    for (CORBA::Container_var& scope : inherited_scopes()) {
      // Bases are searched with the full count, as inheriting is not a step down. A base reached
      // along two paths can put the same definition in the result twice.
      CORBA::ContainedSeq_var more = scope->lookup_name(search_name, levels_to_search, limit_type, exclude_inherited);
      append(result.inout(), more.in());
    }
  }
  return result._retn();
}

CORBA::ContainedSeq* Container_impl::contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) {
  IfrLock lock;
  CORBA::ContainedSeq_var result = new CORBA::ContainedSeq;
  // Definitions come in the order they were registered, with reserved names left out; inherited
  // ones follow, and a base reached twice contributes twice.
  for (const NameEntry& entry : _entries) {
    if (entry.contained && passes(limit_type, entry.contained->def_kind()))
      append(result.inout(), entry.contained->contained_reference());
  }
  if (!exclude_inherited) {
    for (CORBA::Container_var& scope : inherited_scopes()) {
      CORBA::ContainedSeq_var more = scope->contents(limit_type, FALSE);
      append(result.inout(), more.in());
    }
  }
  return result._retn();
}

CORBA::Container::DescriptionSeq* Container_impl::describe_contents(CORBA::DefinitionKind limit_type,
                                                                    CORBA::Boolean exclude_inherited,
                                                                    CORBA::Long max_returned_objs) {
  IfrLock lock;
  CORBA::ContainedSeq_var all = contents(limit_type, exclude_inherited);
  CORBA::ULong count = all->length();
  // A negative limit returns everything and 0 an empty sequence; with 5 definitions and a limit of
  // 3, the first three of contents are described.
  if (max_returned_objs >= 0 && static_cast<CORBA::ULong>(max_returned_objs) < count)
    count = static_cast<CORBA::ULong>(max_returned_objs);
  CORBA::Container::DescriptionSeq_var result = new CORBA::Container::DescriptionSeq;
  result->length(count);
  for (CORBA::ULong i = 0; i < count; i++) {
    CORBA::Contained::Description_var description = all[i]->describe();
    result[i].contained_object = CORBA::Contained::_duplicate(all[i].in());
    result[i].kind = description->kind;
    result[i].value = description->value;
  }
  return result._retn();
}

void Container_impl::deactivate() {
  // Takes the front anew each round, as destroy can remove the entry, and with it what first
  // refers to. The name is copied beforehand for that reason.
  while (!_entries.empty()) {
    NameEntry& first = _entries.front();
    const std::string name = first.name;
    if (first.contained) first.contained->destroy();
    // A definition moved here under the empty name, or one whose destroy left its entry, must not keep the loop.
    if (!_entries.empty() && _entries.front().name == name) unregister_name(name.c_str());
  }
}

}  // namespace ZORV::IFR
