/*
 * Gives the back ends their common ground: the repository, the definitions to generate in
 * dependency order, and helpers for templates, scopes and types. The constructor runs IDLDep once
 * and keeps copies of its results, which the back ends then walk while writing through put. Scope
 * changes are worked out by scope_steps, which relies on the depths that scope_depth remembers
 * from call to call. Functions that return a plain _ptr mostly hand over a new reference, which
 * the caller must release; first_inline_use lends one instead.
 */
#include "emit/code_gen.h"

#include <zorv/base/assert.h>

#include <algorithm>
#include <span>

#include "translate/db.h"

CodeGen::CodeGen(CORBA::Container_ptr c, bool skip_unreadable) : container(CORBA::Container::_duplicate(c)) {
  if (c->def_kind() == CORBA::dk_Repository) {
    repo = CORBA::Repository::_narrow(c);
  } else {
    CORBA::Contained_var contained = CORBA::Contained::_narrow(c);
    // A container that is not the repository must be a definition inside one, since that is the
    // only way to find the repository here.
    ZORV_ASSERT(!CORBA::is_nil(contained));
    repo = contained->containing_repository();
  }
  // dep lives only as long as the constructor, and build_dependencies returns a reference to its
  // own list, so idl_objs has to be a copy. The unreadable names are collected during the build
  // and so are fetched after it.
  IDLDep dep(c, skip_unreadable);
  idl_objs = dep.build_dependencies();
  unreadable = dep.unreadable();
}

CodeGen::~CodeGen() = default;

namespace {

// The kinds of definition that are never a Contained, and those that never hold definitions.
constexpr CORBA::DefinitionKind never_contained[] = {
    CORBA::dk_Primitive, CORBA::dk_String, CORBA::dk_Wstring,    CORBA::dk_Sequence,
    CORBA::dk_Array,     CORBA::dk_Fixed,  CORBA::dk_Repository,
};
constexpr CORBA::DefinitionKind never_container[] = {
    CORBA::dk_Attribute, CORBA::dk_Constant, CORBA::dk_Operation,   CORBA::dk_Alias,     CORBA::dk_Enum,
    CORBA::dk_Native,    CORBA::dk_ValueBox, CORBA::dk_ValueMember, CORBA::dk_Primitive, CORBA::dk_String,
    CORBA::dk_Wstring,   CORBA::dk_Sequence, CORBA::dk_Array,       CORBA::dk_Fixed,
};

// The object narrowed to T, or nil at once when its kind is one of never.
template <class T>
ObjVar<T> narrowed_unless(CORBA::IRObject_ptr object, std::span<const CORBA::DefinitionKind> never) {
  // A kind outside the list still goes through _narrow, so the lists only need to name kinds whose
  // answer is surely no.
  if (std::ranges::find(never, object->def_kind()) != never.end()) return ObjVar<T>();
  return T::_narrow(object);
}

}  // namespace

ObjVar<CORBA::Contained> CodeGen::contained_of(CORBA::IRObject_ptr object) {
  return narrowed_unless<CORBA::Contained>(object, never_contained);
}

ObjVar<CORBA::Container> CodeGen::container_of(CORBA::IRObject_ptr object) {
  return narrowed_unless<CORBA::Container>(object, never_container);
}

// Builds each line in memory and hands it to the output in one piece, holes filled. With x given
// as M.I, a template line holding tns:$x$ comes out with tns:M.I.
void CodeGen::put(Holes holes, std::string_view text) {
  std::string line;
  auto flush = [&] {
    if (!line.empty()) o << line;
    line.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      flush();
      o << std::endl;
    } else if (text[i] == '$') {
      // Dollar signs come in pairs, so a template cannot hold a single one as text: the search for
      // its partner would fail the assertion or swallow what follows.
      const size_t end = text.find('$', i + 1);
      ZORV_ASSERT(end != std::string_view::npos);
      const std::string_view hole = text.substr(i + 1, end - i - 1);
      bool filled = false;
      for (const auto& [name, value] : holes) {
        if (hole == name) {
          // The value is added as it stands. A dollar sign in it opens no hole, and a line break
          // in it does not end the line through std::endl as one in the template does.
          line += value;
          filled = true;
        }
      }
      // A hole whose name is not among the given ones stops the run here instead of leaving a gap
      // in the output.
      ZORV_ASSERT(filled);
      i = end;
    } else {
      line += text[i];
    }
  }
  flush();
}

std::string CodeGen::text_of(char* s) {
  // The String_var takes over s and frees it on return, after the result has been copied from it.
  CORBA::String_var owned = s;
  return owned.in();
}

CORBA::IDLType_ptr CodeGen::lookup_result_by_id(const char* id) {
  CORBA::Contained_var found = repo->lookup_id(id);
  CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(found.in());
  ZORV_ASSERT(!CORBA::is_nil(op));
  return op->result_def();
}

CORBA::IDLType_ptr CodeGen::lookup_attribute_by_id(const char* id) {
  CORBA::Contained_var found = repo->lookup_id(id);
  CORBA::AttributeDef_var attribute = CORBA::AttributeDef::_narrow(found.in());
  ZORV_ASSERT(!CORBA::is_nil(attribute));
  return attribute->type_def();
}

namespace {

bool is_repository(CORBA::Container_ptr scope) {
  // A nil scope counts as the repository, so callers may pass nil for the outermost level.
  return CORBA::is_nil(scope) || scope->def_kind() == CORBA::dk_Repository;
}

// The scope as a definition, and the scope that encloses it in its place.
ObjVar<CORBA::Contained> step_out(ObjVar<CORBA::Container>& scope) {
  // The definition is taken before scope moves outward, since the move gives up the old reference.
  // The repository is not a Contained, so callers must stop before it.
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(scope.in());
  ZORV_ASSERT(!CORBA::is_nil(named.in()));
  scope = named->defined_in();
  return named;
}

}  // namespace

size_t CodeGen::scope_depth(CORBA::Container_ptr scope) {
  // Up to the first scope whose depth is known, then down again: each scope is asked about once a run.
  std::vector<std::string> unknown;
  size_t depth = 0;
  for (ObjVar<CORBA::Container> at = CORBA::Container::_duplicate(scope); !is_repository(at.in());) {
    std::string key = object_key(at.in());
    if (const auto known = scope_depths_.find(key); known != scope_depths_.end()) {
      depth = known->second;
      break;
    }
    unknown.push_back(std::move(key));
    step_out(at);
  }
  // unknown runs from the innermost scope outward, so it is read backwards. For M::N::P with M
  // known at depth 1 it holds P and N; N gets 2, then P gets 3.
  for (auto key = unknown.rbegin(); key != unknown.rend(); ++key) scope_depths_.emplace(std::move(*key), ++depth);
  return depth;
}

CodeGen::ScopeSteps CodeGen::scope_steps(CORBA::Container_ptr from, CORBA::Container_ptr to) {
  // Both ends climb to the same depth, then together to the scope that holds both; only the steps taken are asked.
  size_t from_depth = scope_depth(from), to_depth = scope_depth(to);
  ObjVar<CORBA::Container> old_scope = CORBA::Container::_duplicate(from), new_scope = CORBA::Container::_duplicate(to);
  ScopeSteps steps;
  // From A::B::C to A::D the depths are 3 and 2, so C is closed here. The last loop then closes B
  // and opens D, and stops at A, which both share.
  for (; from_depth > to_depth; --from_depth) steps.close.push_back(step_out(old_scope));
  for (; to_depth > from_depth; --to_depth) steps.open.push_back(step_out(new_scope));
  // The depth is tested first: at 0 both ends are the repository, possibly given as nil, and
  // nothing may be called on them.
  for (; from_depth > 0 && !old_scope->_is_equivalent(new_scope.in()); --from_depth) {
    steps.close.push_back(step_out(old_scope));
    steps.open.push_back(step_out(new_scope));
  }
  // The scopes to open were met from the inside out but must be opened from the outside in.
  std::reverse(steps.open.begin(), steps.open.end());
  return steps;
}

CORBA::IDLType_ptr CodeGen::innermost_element(CORBA::IDLType_ptr type) {
  // The loop replaces this reference at each array level, so it starts with one of its own and
  // leaves the caller's untouched.
  ObjVar<CORBA::IDLType> element = CORBA::IDLType::_duplicate(type);
  for (CORBA::ArrayDef_var array = CORBA::ArrayDef::_narrow(element.in()); !CORBA::is_nil(array);
       array = CORBA::ArrayDef::_narrow(element.in()))
    element = array->element_type_def();
  return element._retn();
}

void CodeGen::emit_array_suffix(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  // An alias of an array has the kind tk_alias and gets no suffix, because its name already stands
  // for the dimensions. For long a[2][3] the loop writes [ 2 ][ 3 ].
  if (tc->kind() != CORBA::tk_array) return;
  for (CORBA::ArrayDef_var array = CORBA::ArrayDef::_narrow(type); !CORBA::is_nil(array);) {
    o << "[ " << array->length() << " ]";
    CORBA::IDLType_var element = array->element_type_def();
    array = CORBA::ArrayDef::_narrow(element.in());
  }
}

CORBA::Contained_ptr CodeGen::first_inline_use(CORBA::IDLType_ptr element, CORBA::Container_ptr owner,
                                               std::vector<ObjVar<CORBA::Contained>>& inlined) {
  CORBA::Contained_var c = CORBA::Contained::_narrow(element);
  if (CORBA::is_nil(c)) return CORBA::Contained::_nil();
  for (const auto& done : inlined) {
    if (done->_is_equivalent(c.in())) return CORBA::Contained::_nil();
  }
  CORBA::Container_var in = c->defined_in();
  // A type defined in another scope is written there, so the member only has to name it.
  if (!in->_is_equivalent(owner)) return CORBA::Contained::_nil();
  // Recording the type before returning makes the next member of the same type get nil: with
  // struct T defined for member a and used again for member b, only a writes T in full. The result
  // stays good while the entry remains in inlined.
  inlined.emplace_back(c._retn());
  return inlined.back().in();
}
