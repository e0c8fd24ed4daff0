// The names of static marshallers, and which types have one. A name is a pure function of the type with its aliases
// resolved, so that every place that refers to a marshaller writes the name its definition has: named types take
// their scoped name, anonymous sequences, arrays and fixed types a name built from their shape, and the basic types
// and the unbounded sequences of basic types the ORB library's own marshallers.
#include <zorv/base/assert.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend/cpp/code_gen_cpp_util.h"
#include "translate/db.h"

namespace {

CORBA::IRObject_ptr resolved(CORBA::IRObject_ptr type) {
  CORBA::IRObject_ptr at = CORBA::IRObject::_duplicate(type);
  while (at->def_kind() == CORBA::dk_Alias) {
    ObjVar<CORBA::AliasDef> alias = CORBA::AliasDef::_narrow(at);
    ZORV_ASSERT(!CORBA::is_nil(alias.in()));
    CORBA::release(at);
    at = alias->original_type_def();
  }
  return at;
}

const char* primitive_name(CORBA::PrimitiveKind kind) {
  switch (kind) {
    case CORBA::pk_void:
      return "void";
    case CORBA::pk_short:
      return "short";
    case CORBA::pk_long:
      return "long";
    case CORBA::pk_ushort:
      return "ushort";
    case CORBA::pk_ulong:
      return "ulong";
    case CORBA::pk_float:
      return "float";
    case CORBA::pk_double:
      return "double";
    case CORBA::pk_boolean:
      return "boolean";
    case CORBA::pk_char:
      return "char";
    case CORBA::pk_octet:
      return "octet";
    case CORBA::pk_any:
      return "any";
    case CORBA::pk_TypeCode:
      return "TypeCode";
    case CORBA::pk_Principal:
      return "Principal";
    case CORBA::pk_objref:
      return "Object";
    case CORBA::pk_string:
      return "string";
    case CORBA::pk_longlong:
      return "longlong";
    case CORBA::pk_ulonglong:
      return "ulonglong";
    case CORBA::pk_longdouble:
      return "longdouble";
    case CORBA::pk_wchar:
      return "wchar";
    case CORBA::pk_wstring:
      return "wstring";
    case CORBA::pk_value_base:
      return "ValueBase";
    default:
      ZORV_UNREACHABLE();
  }
}

// The bound of a string or wide string definition; 0 for an unbounded one.
CORBA::ULong string_bound(CORBA::IRObject_ptr type) {
  if (type->def_kind() == CORBA::dk_String) return ObjVar<CORBA::StringDef>(CORBA::StringDef::_narrow(type))->bound();
  return ObjVar<CORBA::WstringDef>(CORBA::WstringDef::_narrow(type))->bound();
}

// Sequences and arrays of bounded strings differ from those of other strings only by the bound their elements keep;
// their names carry it, since their C++ type cannot tell them apart.
void append_string_bound(std::string& name, CORBA::IRObject_ptr element) {
  ObjVar<CORBA::IRObject> held = resolved(element);
  const CORBA::DefinitionKind kind = held->def_kind();
  if (kind != CORBA::dk_String && kind != CORBA::dk_Wstring) return;
  if (const CORBA::ULong bound = string_bound(held.in())) name += "_b" + std::to_string(bound);
}

bool is_native_abstract_base(CORBA::IRObject_ptr type) {
  ObjVar<CORBA::Contained> native = CORBA::Contained::_narrow(type);
  if (CORBA::is_nil(native.in()) || native->def_kind() != CORBA::dk_Native) return false;
  CORBA::String_var name = native->absolute_name();
  return std::string_view(name.in()) == "::CORBA::AbstractBase";
}

// The array levels that the name of an array spells out before it names the typedef of the array below instead: so
// many that ordinary arrays keep the names of their shape, and few enough that the names of a chain of typedefs of
// arrays of one another stay short however long the chain.
constexpr int spelled_array_levels = 8;

// The typedef that declares the array an element stands for: the last alias of the element's chain. Nil when the
// element is not an alias of an array.
ObjVar<CORBA::AliasDef> array_typedef(CORBA::IRObject_ptr element) {
  ObjVar<CORBA::AliasDef> last;
  ObjVar<CORBA::IRObject> at = CORBA::IRObject::_duplicate(element);
  while (at->def_kind() == CORBA::dk_Alias) {
    last = CORBA::AliasDef::_narrow(at.in());
    ZORV_ASSERT(!CORBA::is_nil(last.in()));
    at = last->original_type_def();
  }
  if (at->def_kind() != CORBA::dk_Array) return CORBA::AliasDef::_nil();
  return last;
}

// Appends the typedef's absolute name as "_n" and then each component after its length: ::M::A9 gives _n1M2A9. Joined
// by underscores, ::A_B::C and ::A::B_C would give one name to two shapes, and their arrays would share a marshaller.
void append_typedef_name(std::string& name, std::string_view absolute) {
  name += "_n";
  for (size_t start = 0; start < absolute.size();) {
    start += 2;  // "::"
    const size_t end = std::min(absolute.find("::", start), absolute.size());
    name += std::to_string(end - start);
    name += absolute.substr(start, end - start);
    start = end;
  }
}

// Whether the array's shape holds more levels of arrays than its name spells out; looks no deeper than that.
bool deeper_than_spelled(CORBA::ArrayDef_ptr array) {
  ObjVar<CORBA::IRObject> at = CORBA::IRObject::_duplicate(array);
  for (int level = 0; at->def_kind() == CORBA::dk_Array; ++level) {
    if (level == spelled_array_levels) return true;
    ObjVar<CORBA::ArrayDef> inner = CORBA::ArrayDef::_narrow(at.in());
    ObjVar<CORBA::IDLType> element = inner->element_type_def();
    at = resolved(element.in());
  }
  return false;
}

// What mangle_part has made: the parts of names, by object key and form.
using MangledParts = std::map<std::string, std::string>;

// Appends the name of the type's marshaller: with prefix the whole name in pointer or class form, without it the
// part that stands for the type inside the name of a sequence or array of it. A sequence's name spells out the whole
// shape of its elements, arrays included, since sequences of one C++ type share one marshaller and their any
// operators; an array's name spells out a few levels of arrays below it, and then the typedef of the next array, which
// names that array's shape as a scoped name names a struct.
void mangle(std::string& name, CORBA::IRObject_ptr type, bool pointer, bool prefix, bool whole_shape,
            MangledParts& parts);

// The part of a name that stands for a sequence or an array inside the name of what holds it spells out the whole
// shape below, and is asked for again at every level above: it is made once a run, from its element's.
void mangle_part(std::string& name, CORBA::IRObject_ptr type, bool pointer, bool whole_shape, MangledParts& parts) {
  ObjVar<CORBA::IRObject> t = resolved(type);
  const CORBA::DefinitionKind kind = t->def_kind();
  std::string key = kind == CORBA::dk_Sequence || kind == CORBA::dk_Array ? object_key(t.in()) : std::string();
  if (key.empty()) return mangle(name, t.in(), pointer, false, whole_shape, parts);
  key += pointer ? 'p' : 'c';
  key += whole_shape ? 'w' : 's';
  if (const auto known = parts.find(key); known != parts.end()) {
    name += known->second;
    return;
  }
  std::string part;
  mangle(part, t.in(), pointer, false, whole_shape, parts);
  name += part;
  parts.emplace(std::move(key), std::move(part));
}

void mangle(std::string& name, CORBA::IRObject_ptr type, bool pointer, bool prefix, bool whole_shape,
            MangledParts& parts) {
  ObjVar<CORBA::IRObject> t = resolved(type);
  const std::string generated = pointer ? "_marshaller" : "_Marshaller";
  const auto builtin = [&](const std::string& rest) {
    ZORV_ASSERT(pointer || !prefix);
    if (prefix) name += "CORBA::_stc_";
    name += rest;
  };
  if (CodeGenCPPUtil::is_named_by_scope(t->def_kind())) {
    ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(t.in());
    CORBA::String_var absolute = named->absolute_name();
    if (prefix) name += generated + "_";
    name += CodeGenCPPUtil::mangled_name(absolute.in()).substr(1);
    return;
  }
  switch (t->def_kind()) {
    case CORBA::dk_Primitive: {
      ObjVar<CORBA::PrimitiveDef> primitive = CORBA::PrimitiveDef::_narrow(t.in());
      return builtin(primitive_name(primitive->kind()));
    }
    case CORBA::dk_Native:
      ZORV_ASSERT(is_native_abstract_base(t.in()));
      return builtin("AbstractBase");
    case CORBA::dk_String:
    case CORBA::dk_Wstring: {
      const bool wide = t->def_kind() == CORBA::dk_Wstring;
      // A bounded string has a marshaller of its own in the library, which keeps the bound; inside the name of a
      // sequence or an array it is a string like any other, since they hold the same C++ type.
      if (const CORBA::ULong bound = string_bound(t.in()); bound != 0 && prefix) {
        ZORV_ASSERT(pointer);
        name += std::string(wide ? "ZORV::bounded_wstring<" : "ZORV::bounded_string<") + std::to_string(bound) + ">()";
        return;
      }
      return builtin(wide ? "wstring" : "string");
    }
    case CORBA::dk_Sequence: {
      ObjVar<CORBA::SequenceDef> seq = CORBA::SequenceDef::_narrow(t.in());
      ObjVar<CORBA::IDLType> element = seq->element_type_def();
      if (prefix && CodeGenCPPUtil::is_base_sequence(seq.in())) {
        ZORV_ASSERT(pointer);
        name += "CORBA::_stcseq_";
      } else {
        CORBA::TypeCode_var tc = seq->type();
        const char* kind = tc->unalias()->is_recursive_seq() ? "_rseq_" : "_seq_";
        name += (prefix ? generated + "_" : std::string()) + kind;
        if (const CORBA::ULong bound = seq->bound()) name += std::to_string(bound) + "b_";
      }
      mangle_part(name, element.in(), pointer, true, parts);
      append_string_bound(name, element.in());
      return;
    }
    case CORBA::dk_Array: {
      ObjVar<CORBA::ArrayDef> array = CORBA::ArrayDef::_narrow(t.in());
      ObjVar<CORBA::IDLType> element = array->element_type_def();
      if (prefix) name += generated + "_";
      name += "_a" + std::to_string(array->length()) + "_";
      if (!whole_shape) {
        if (ObjVar<CORBA::AliasDef> below = array_typedef(element.in());
            !CORBA::is_nil(below.in()) && deeper_than_spelled(array.in())) {
          CORBA::String_var absolute = below->absolute_name();
          append_typedef_name(name, absolute.in());
          return;
        }
      }
      mangle_part(name, element.in(), pointer, whole_shape, parts);
      append_string_bound(name, element.in());
      return;
    }
    case CORBA::dk_Fixed: {
      ObjVar<CORBA::FixedDef> fixed = CORBA::FixedDef::_narrow(t.in());
      const int scale = fixed->scale();
      if (prefix) name += generated + "_";
      name += "_fixed_" + std::to_string(fixed->digits()) +
              (scale < 0 ? "_n" + std::to_string(-scale) : "_" + std::to_string(scale));
      return;
    }
    default:
      // Local interfaces, natives and the like have no marshaller; nobody asks for one.
      ZORV_UNREACHABLE();
  }
}

// One walk of CodeGenCPPUtil::is_marshallable: the answers the back end keeps, and the keys of the types this walk
// has entered.
struct MarshallableWalk {
  std::map<std::string, bool>& known;
  CodeGenCPPUtil::VisitedTypes visited;
};

// What the back end remembers an alias, a box, a sequence or an array by: the repository id of those that have one,
// else the object key, marked so that it cannot be taken for an id. Empty when neither is known.
std::string link_key(CORBA::IRObject_ptr type, CORBA::DefinitionKind kind) {
  if (kind == CORBA::dk_Alias || kind == CORBA::dk_ValueBox) {
    CORBA::String_var id = ObjVar<CORBA::Contained>(CORBA::Contained::_narrow(type))->id();
    return id.in();
  }
  std::string key = object_key(type);
  return key.empty() ? key : "#" + key;
}

bool marshallable(CORBA::IRObject_ptr type, MarshallableWalk& walk);

// Whether every member of a struct, an exception, a union or a value can go on the wire. A value's inherited state is
// its bases' own: each base is a type of the walk, asked once however many values derive from it.
bool members_marshallable(CORBA::IRObject_ptr type, CORBA::DefinitionKind kind, MarshallableWalk& walk) {
  const auto all_of_types = [&](auto&& members, auto type_of) {
    for (CORBA::ULong i = 0; i < members->length(); ++i) {
      ObjVar<CORBA::IDLType> member = type_of(members[i]);
      if (!marshallable(member.in(), walk)) return false;
    }
    return true;
  };
  switch (kind) {
    case CORBA::dk_Struct: {
      ObjVar<CORBA::StructDef> s = CORBA::StructDef::_narrow(type);
      CORBA::StructMemberSeq_var members = s->members();
      return all_of_types(members,
                          [](const CORBA::StructMember& m) { return CORBA::IDLType::_duplicate(m.type_def.in()); });
    }
    case CORBA::dk_Exception: {
      ObjVar<CORBA::ExceptionDef> e = CORBA::ExceptionDef::_narrow(type);
      CORBA::StructMemberSeq_var members = e->members();
      return all_of_types(members,
                          [](const CORBA::StructMember& m) { return CORBA::IDLType::_duplicate(m.type_def.in()); });
    }
    case CORBA::dk_Union: {
      ObjVar<CORBA::UnionDef> u = CORBA::UnionDef::_narrow(type);
      CORBA::UnionMemberSeq_var members = u->members();
      return all_of_types(members,
                          [](const CORBA::UnionMember& m) { return CORBA::IDLType::_duplicate(m.type_def.in()); });
    }
    default: {
      ObjVar<CORBA::ValueDef> value = CORBA::ValueDef::_narrow(type);
      CORBA::ContainedSeq_var members = value->contents(CORBA::dk_ValueMember, TRUE);
      if (!all_of_types(members, [](CORBA::Contained_ptr m) {
            ObjVar<CORBA::ValueMemberDef> member = CORBA::ValueMemberDef::_narrow(m);
            return member->type_def();
          }))
        return false;
      // The repository lets a plain value inherit the state of its bases, and an event inherit none.
      if (kind != CORBA::dk_Value) return true;
      CORBA::ValueDefSeq_var abstract_bases = value->abstract_base_values();
      for (CORBA::ULong i = 0; i < abstract_bases->length(); ++i) {
        if (!marshallable(abstract_bases[i].in(), walk)) return false;
      }
      ObjVar<CORBA::ValueDef> base = value->base_value();
      return CORBA::is_nil(base.in()) || marshallable(base.in(), walk);
    }
  }
}

// Whether the type and everything it holds can go on the wire. Aliases, boxes, sequences and arrays each lead to one
// type and never back to themselves, so they are followed in a loop, however long their chain; the walk's visited
// ids break it round the types that may hold themselves.
bool marshallable(CORBA::IRObject_ptr type, MarshallableWalk& walk) {
  // The links passed on the way take the answer of the type they lead to. A failure holds for them as it does for
  // that type; a pass is kept only once the whole walk has passed, as for the named types.
  std::vector<std::string> links;
  const auto answer = [&](bool passes) {
    if (!passes)
      for (std::string& link : links) walk.known.emplace(std::move(link), false);
    return passes;
  };
  ObjVar<CORBA::IRObject> current = CORBA::IRObject::_duplicate(type);
  for (;;) {
    switch (const CORBA::DefinitionKind kind = current->def_kind()) {
      case CORBA::dk_Interface:
      case CORBA::dk_AbstractInterface:
      case CORBA::dk_Enum:
      case CORBA::dk_Primitive:
      case CORBA::dk_String:
      case CORBA::dk_Wstring:
      case CORBA::dk_Fixed:
        return true;
      case CORBA::dk_LocalInterface:
        return answer(false);
      case CORBA::dk_Native:
        // A native has no form on the wire, and so neither has what holds one; CORBA::AbstractBase is the exception.
        return answer(is_native_abstract_base(current.in()));
      case CORBA::dk_Alias:
      case CORBA::dk_ValueBox:
      case CORBA::dk_Sequence:
      case CORBA::dk_Array: {
        if (std::string key = link_key(current.in(), kind); !key.empty()) {
          if (const auto known = walk.known.find(key); known != walk.known.end()) return answer(known->second);
          // A link met again leads to what this walk has entered already.
          if (!walk.visited.insert(key).second) return true;
          links.push_back(std::move(key));
        }
        ObjVar<CORBA::IDLType> inner = CodeGenCPPUtil::inner_type(current.in());
        current = CORBA::IRObject::_duplicate(inner.in());
        continue;
      }
      case CORBA::dk_Struct:
      case CORBA::dk_Exception:
      case CORBA::dk_Union:
      case CORBA::dk_Value:
      case CORBA::dk_Event: {
        // Types that may hold themselves are named, and their repository ids tell them apart.
        CORBA::String_var id = ObjVar<CORBA::Contained>(CORBA::Contained::_narrow(current.in()))->id();
        if (const auto known = walk.known.find(id.in()); known != walk.known.end()) return answer(known->second);
        // A type met again is being walked or has passed; what it holds is this walk's to judge.
        if (!walk.visited.insert(id.in()).second) return true;
        if (members_marshallable(current.in(), kind, walk)) return true;
        // A type that holds what cannot travel fails whichever walk reaches it, in whatever order.
        walk.known.emplace(id.in(), false);
        return answer(false);
      }
      default:
        ZORV_UNREACHABLE();
    }
  }
}

}  // namespace

std::string CodeGenCPPUtil::marshaller_ref(CORBA::IRObject_ptr type, bool pointer) {
  std::string name;
  mangle(name, type, pointer, true, false, mangled_parts_);
  return name;
}

std::string CodeGenCPPUtil::marshaller_name(CORBA::Contained_ptr d) { return marshaller_ref(d); }

bool CodeGenCPPUtil::is_named_by_scope(CORBA::DefinitionKind kind) {
  switch (kind) {
    case CORBA::dk_Exception:
    case CORBA::dk_Interface:
    case CORBA::dk_AbstractInterface:
    case CORBA::dk_Struct:
    case CORBA::dk_Union:
    case CORBA::dk_Enum:
    case CORBA::dk_Value:
    case CORBA::dk_ValueBox:
    case CORBA::dk_Event:
      return true;
    default:
      return false;
  }
}

bool CodeGenCPPUtil::is_base_sequence(CORBA::SequenceDef_ptr s) {
  CORBA::TypeCode_var tc = s->type();
  const CORBA::TypeCode* seq = tc->unalias();
  ZORV_ASSERT(seq->kind() == CORBA::tk_sequence);
  if (seq->length() != 0) return false;
  // The library's string sequences keep no bound on their elements.
  if (holds_bounded_strings(seq)) return false;
  CORBA::TypeCode_var element = seq->content_type();
  const CORBA::TCKind kind = element->unalias()->kind();
  return (element->is_base_type() && kind != CORBA::tk_fixed) || element->is_object() || kind == CORBA::tk_any;
}

bool CodeGenCPPUtil::holds_bounded_strings(CORBA::SequenceDef_ptr s) {
  CORBA::TypeCode_var tc = s->type();
  return holds_bounded_strings(tc->unalias());
}

bool CodeGenCPPUtil::holds_bounded_strings(const CORBA::TypeCode* sequence) {
  CORBA::TypeCode_var element = sequence->content_type();
  const CORBA::TypeCode* et = element->unalias();
  return (et->kind() == CORBA::tk_string || et->kind() == CORBA::tk_wstring) && et->length() != 0;
}

std::optional<std::string> CodeGenCPPUtil::block_transfer(CORBA::TypeCode_ptr element) {
  switch (element->unalias()->kind()) {
    case CORBA::tk_short:
      return "shorts";
    case CORBA::tk_long:
      return "longs";
    case CORBA::tk_ushort:
      return "ushorts";
    case CORBA::tk_ulong:
      return "ulongs";
    case CORBA::tk_float:
      return "floats";
    case CORBA::tk_double:
      return "doubles";
    case CORBA::tk_boolean:
      return "booleans";
    case CORBA::tk_char:
      return "chars";
    case CORBA::tk_octet:
      return "octets";
    case CORBA::tk_longlong:
      return "longlongs";
    case CORBA::tk_ulonglong:
      return "ulonglongs";
    case CORBA::tk_longdouble:
      return "longdoubles";
    case CORBA::tk_wchar:
      return "wchars";
    default:
      return std::nullopt;
  }
}

std::string CodeGenCPPUtil::marshaller_suffix(CORBA::IRObject_ptr type, bool demarshal) {
  ObjVar<CORBA::IDLType> idl_type = CORBA::IDLType::_narrow(type);
  if (CORBA::is_nil(idl_type.in())) return {};
  CORBA::TypeCode_var tc = idl_type->type();
  switch (tc->unalias()->kind()) {
    case CORBA::tk_string:
    case CORBA::tk_wstring:
    case CORBA::tk_objref:
    case CORBA::tk_abstract_interface:
    case CORBA::tk_local_interface:
    case CORBA::tk_TypeCode:
    case CORBA::tk_value:
    case CORBA::tk_value_box:
      return demarshal ? "._for_demarshal()" : ".inout()";
    default:
      return {};
  }
}

bool CodeGenCPPUtil::is_marshallable(CORBA::IRObject_ptr type) {
  MarshallableWalk walk{marshallable_, {}};
  if (!marshallable(type, walk)) return false;
  // A type that passed inside the walk may have passed only because the walk had entered a cycle through it; but
  // everything the walk entered is reachable from this type, and nothing reachable from it holds what cannot travel.
  for (const std::string& id : walk.visited) marshallable_.emplace(id, true);
  return true;
}
