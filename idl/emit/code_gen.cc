#include "emit/code_gen.h"

#include <zorv/base/assert.h>

#include <algorithm>
#include <iterator>
#include <span>

CodeGen::CodeGen(CORBA::Container_ptr c) : container(CORBA::Container::_duplicate(c)) {
  if (c->def_kind() == CORBA::dk_Repository) {
    repo = CORBA::Repository::_narrow(c);
  } else {
    CORBA::Contained_var contained = CORBA::Contained::_narrow(c);
    ZORV_ASSERT(!CORBA::is_nil(contained));
    repo = contained->containing_repository();
  }
  IDLDep dep(c);
  idl_objs = dep.build_dependencies();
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
      const size_t end = text.find('$', i + 1);
      ZORV_ASSERT(end != std::string_view::npos);
      const std::string_view hole = text.substr(i + 1, end - i - 1);
      bool filled = false;
      for (const auto& [name, value] : holes) {
        if (hole == name) {
          line += value;
          filled = true;
        }
      }
      ZORV_ASSERT(filled);
      i = end;
    } else {
      line += text[i];
    }
  }
  flush();
}

std::string CodeGen::text_of(char* s) {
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

CodeGen::ScopeSteps CodeGen::scope_steps(CORBA::Container_ptr from, CORBA::Container_ptr to) {
  auto chain = [](CORBA::Container_ptr scope) {
    std::vector<ObjVar<CORBA::Contained>> modules;
    ObjVar<CORBA::Container> at = CORBA::Container::_duplicate(scope);
    while (!CORBA::is_nil(at.in()) && at->def_kind() != CORBA::dk_Repository) {
      CORBA::Contained_ptr c = CORBA::Contained::_narrow(at.in());
      ZORV_ASSERT(!CORBA::is_nil(c));
      modules.emplace_back(c);
      at = c->defined_in();
    }
    // Gathered innermost first; put at the front one by one, a chain of n modules would cost n squared moves.
    std::reverse(modules.begin(), modules.end());
    return modules;
  };
  auto old_chain = chain(from), new_chain = chain(to);
  size_t common = 0;
  while (common < old_chain.size() && common < new_chain.size() &&
         old_chain[common]->_is_equivalent(new_chain[common].in()))
    ++common;
  ScopeSteps steps;
  steps.close.assign(std::make_move_iterator(old_chain.rbegin()),
                     std::make_move_iterator(old_chain.rend() - static_cast<std::ptrdiff_t>(common)));
  steps.open.assign(std::make_move_iterator(new_chain.begin() + static_cast<std::ptrdiff_t>(common)),
                    std::make_move_iterator(new_chain.end()));
  return steps;
}

CORBA::IDLType_ptr CodeGen::innermost_element(CORBA::IDLType_ptr type) {
  ObjVar<CORBA::IDLType> element = CORBA::IDLType::_duplicate(type);
  for (CORBA::ArrayDef_var array = CORBA::ArrayDef::_narrow(element.in()); !CORBA::is_nil(array);
       array = CORBA::ArrayDef::_narrow(element.in()))
    element = array->element_type_def();
  return element._retn();
}

void CodeGen::emit_array_suffix(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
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
  if (!in->_is_equivalent(owner)) return CORBA::Contained::_nil();
  inlined.emplace_back(c._retn());
  return inlined.back().in();
}
