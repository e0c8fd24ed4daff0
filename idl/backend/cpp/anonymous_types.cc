// The types that IDL lets a user write without naming them: bounded strings, sequences, arrays and fixed-point types.
// Their C++ spellings, and what the header and the source hold for each: a TypeCode constant, a static marshaller
// and any operators. These definitions are global while the type itself belongs to no file, so two units of one
// program may both define them: they are weak, and the first unit to start creates the one marshaller.
#include <zorv/base/assert.h>

#include <string>
#include <vector>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

namespace {

// Returns a reference the caller owns, even when type is no alias: the duplicate made first pays
// for each release in the loop. Callers hand the result to an ObjVar, as array_element_type does.
CORBA::IDLType_ptr unaliased(CORBA::IDLType_ptr type) {
  CORBA::IDLType_ptr at = CORBA::IDLType::_duplicate(type);
  while (at->def_kind() == CORBA::dk_Alias) {
    ObjVar<CORBA::AliasDef> alias = CORBA::AliasDef::_narrow(at);
    // alias holds a reference of its own, so at can be released before the next definition is read
    // from alias.
    CORBA::release(at);
    at = alias->original_type_def();
  }
  return at;
}

// The sequence template's tag for element kinds that share a C++ type with another kind.
const char* sequence_tag(CORBA::TypeCode_ptr element) {
  // The kind is taken below any typedefs, so a sequence of a typedef of octet gets the same tag as
  // a sequence of octet.
  switch (element->unalias()->kind()) {
    case CORBA::tk_char:
      return ",ZORV_TID_CHAR";
    case CORBA::tk_wchar:
      return ",ZORV_TID_WCHAR";
    case CORBA::tk_octet:
      return ",ZORV_TID_OCTET";
    case CORBA::tk_boolean:
      return ",ZORV_TID_BOOL";
    default:
      return ",ZORV_TID_DEF";
  }
}

// A minus sign cannot stand in a C++ identifier, so a negative scale is written with an n: with
// the head "Fixed_", 5 digits and scale 2 give Fixed_5_2, scale -2 gives Fixed_5_n2.
std::string fixed_name(CORBA::FixedDef_ptr f, const char* head) {
  const int scale = f->scale();
  return head + std::to_string(f->digits()) + "_" + (scale < 0 ? "n" + std::to_string(-scale) : std::to_string(scale));
}

}  // namespace

// For an array this is only the element's spelling; the dimensions go after the declared name and
// come from array_suffix. Only sequences and arrays may be passed.
std::optional<std::string> CodeGenCPPUtil::anonymous_type(CORBA::IDLType_ptr type) {
  switch (type->def_kind()) {
    case CORBA::dk_Sequence:
      return sequence_type(type);
    case CORBA::dk_Array:
      return array_element_type(type);
    default:
      ZORV_UNREACHABLE();
  }
}

std::string CodeGenCPPUtil::sequence_type(CORBA::IDLType_ptr type) {
  // The text depends on the sequence and on how names are written from here; the repository stays as it is while
  // the back end runs.
  const std::string key = object_key(type);
  if (key.empty()) return spell_sequence(type);
  // The same sequence can be spelled differently under another name prefix or with relative names,
  // so both are part of the cache key. Anything else that comes to influence the spelling must be
  // added here, or a stale text is returned.
  const std::string state = key + (rel_names ? '\1' : '\0') + cur_name_prefix;
  if (const auto known = sequence_types_.find(state); known != sequence_types_.end()) return known->second;
  std::string text = spell_sequence(type);
  sequence_types_.emplace(state, text);
  return text;
}

// Builds the template name from the element's kind, testing strings and references before the
// general case. The bound of a string element is left out: sequence<string<5>,10> and
// sequence<string,10> both become BoundedStringSequenceTmpl<CORBA::String_var,10>, which is why
// defines_any_operators must choose between them.
std::string CodeGenCPPUtil::spell_sequence(CORBA::IDLType_ptr type) {
  ObjVar<CORBA::SequenceDef> seq = CORBA::SequenceDef::_narrow(type);
  ZORV_ASSERT(!CORBA::is_nil(seq.in()));
  const CORBA::ULong bound = seq->bound();
  ObjVar<CORBA::IDLType> element = seq->element_type_def();
  CORBA::TypeCode_var et = element->type();
  CORBA::TypeCode_var own = seq->type();
  const std::string bounded = bound ? "," + std::to_string(bound) : std::string();
  const std::string head = bound ? "Bounded" : "";
  const auto managed = [this](CORBA::IDLType_ptr t) {
    auto text = spelled(t, Role::managed);
    ZORV_ASSERT(text.has_value());
    return *text;
  };

  if (et->is_string()) return head + "StringSequenceTmpl<CORBA::String_var" + bounded + ">";
  if (et->is_wstring()) return head + "WStringSequenceTmpl<CORBA::WString_var" + bounded + ">";
  if (et->is_objref() || et->is_object()) {
    return head + "IfaceSequenceTmpl< " + managed(element.in()) + "," + *spelled(element.in(), Role::plain) + bounded +
           ">";
  }
  std::string text;
  if (et->is_array()) {
    // The elements are arrays: the template needs the array type by its typedef, its innermost element and count.
    ObjVar<CORBA::AliasDef> alias = CORBA::AliasDef::_narrow(element.in());
    // An array without a typedef has no C++ name to give as a template argument, so the element
    // has to be an alias here.
    ZORV_ASSERT(!CORBA::is_nil(alias.in()));
    CORBA::String_var absolute = alias->absolute_name();
    text = head + "SequenceIndTmpl< " + array_innermost_type(element.in()) + "," + ID(absolute.in()) + "," +
           std::to_string(array_element_count(et.in())) + bounded;
  } else if (own->unalias()->is_recursive_seq()) {
    // The element type stands in both places and the count is 1, so an element of a recursive
    // sequence is passed to the template like an array of one.
    const std::string e = managed(element.in());
    text = head + "SequenceIndTmpl< " + e + "," + e + ",1" + bounded;
  } else {
    text = head + "SequenceTmpl< " + managed(element.in()) + sequence_tag(et.in()) + bounded;
  }
  // Keeps two closing angle brackets apart.
  if ((et->kind() == CORBA::tk_fixed && !bound) || et->kind() == CORBA::tk_sequence) text += " ";
  return text + ">";
}

// Decides which of several IDL sequences with one C++ type gets the Any operators, as a second
// definition of the same overloads in one unit would not compile. Header and source both ask here,
// so they agree on the choice.
bool CodeGenCPPUtil::defines_any_operators(CORBA::SequenceDef_ptr s) {
  if (!holds_bounded_strings(s)) return true;
  // An unbounded sequence of bounded strings is spelled just like the sequence of unbounded
  // strings, and gets no operators of its own.
  if (s->bound() == 0) return false;
  // The one whose elements keep no bound speaks for the type, since every value of it fits; else the first one.
  const std::string type = sequence_type(s);
  std::string owner;
  for (CORBA::ULong i = 0; i < idl_objs.length(); ++i) {
    ObjVar<CORBA::SequenceDef> other = CORBA::SequenceDef::_narrow(idl_objs[i]->object.in());
    if (CORBA::is_nil(other.in()) || !is_marshallable(other.in()) || sequence_type(other.in()) != type) continue;
    // The first match is taken provisionally and a later one without bounded strings replaces it.
    // Given sequence<string<5>,10> and then sequence<string,10>, the second ends up as owner and
    // the search stops.
    if (owner.empty() || !holds_bounded_strings(other.in())) owner = marshaller_ref(other.in());
    if (!holds_bounded_strings(other.in())) break;
  }
  // With no match in the list, s defines the operators itself. Otherwise the marshaller's name
  // tells whether s is the owner.
  return owner.empty() || owner == marshaller_ref(s);
}

// Goes through the aliases before the array, but stops at a typedef met among its elements. With
// typedef long Row[3] and typedef Row Grid[2], Grid yields Row, while long[2][3] yields long. This
// has to match dimensions, which stops at the same place.
std::string CodeGenCPPUtil::array_element_type(CORBA::IDLType_ptr type) {
  ZORV_ASSERT(type->def_kind() == CORBA::dk_Array || type->def_kind() == CORBA::dk_Alias);
  ObjVar<CORBA::IDLType> at = unaliased(type);
  ZORV_ASSERT(at->def_kind() == CORBA::dk_Array);
  while (at->def_kind() == CORBA::dk_Array) {
    ObjVar<CORBA::ArrayDef> array = CORBA::ArrayDef::_narrow(at.in());
    at = array->element_type_def();
  }
  return *spelled(at.in(), Role::managed);
}

// Unlike array_element_type, goes through every typedef down to a type that is neither alias nor
// array: for the Grid of Row above, long.
std::string CodeGenCPPUtil::array_innermost_type(CORBA::IDLType_ptr type) {
  std::vector<std::string> met;
  ObjVar<CORBA::IDLType> at = CORBA::IDLType::_duplicate(type);
  for (;;) {
    const CORBA::DefinitionKind kind = at->def_kind();
    if (kind == CORBA::dk_Alias) {
      ObjVar<CORBA::AliasDef> alias = CORBA::AliasDef::_narrow(at.in());
      CORBA::String_var id = alias->id();
      if (const auto known = innermost_.find(id.in()); known != innermost_.end()) {
        at = known->second;
        break;
      }
      met.emplace_back(id.in());
      at = alias->original_type_def();
    } else if (kind == CORBA::dk_Array) {
      ObjVar<CORBA::ArrayDef> array = CORBA::ArrayDef::_narrow(at.in());
      at = array->element_type_def();
    } else {
      break;
    }
  }
  // Every alias passed on the way ends at the same type, so each is recorded. The definition is
  // kept rather than its text, because the spelling depends on the scope being written.
  for (const std::string& id : met) innermost_.emplace(id, at);
  return *spelled(at.in(), Role::managed);
}

std::string CodeGenCPPUtil::fixed_type(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  return "FixedTmpl< " + std::to_string(tc->fixed_digits()) + "," + std::to_string(tc->fixed_scale()) + ">";
}

namespace {

// An alias ends the loop, so the dimensions behind an element's typedef stay in that typedef. For
// long[2][3] the result is "[ 2 ][ 3 ]", or "[ 3 ]" for the slice, which drops the first
// dimension.
std::string dimensions(CORBA::TypeCode_var tc, bool skip_first) {
  std::string suffix;
  for (bool first = true; tc->kind() == CORBA::tk_array; first = false) {
    if (!(first && skip_first)) suffix += "[ " + std::to_string(tc->length()) + " ]";
    tc = tc->content_type();
  }
  return suffix;
}

}  // namespace

// Both suffixes need the array itself: an alias of an array would give an empty text.
std::string CodeGenCPPUtil::array_suffix(CORBA::IDLType_ptr type) { return dimensions(type->type(), false); }
std::string CodeGenCPPUtil::array_slice_suffix(CORBA::IDLType_ptr type) { return dimensions(type->type(), true); }

unsigned long CodeGenCPPUtil::array_element_count(CORBA::TypeCode_ptr tc) {
  // The walk goes down to the first typedef whose count is known; the counts of the typedefs it passed are the
  // products of the lengths below them.
  struct Step {
    std::string alias;
    CORBA::ULong length;
  };
  std::vector<Step> steps;
  unsigned long count = 1;
  CORBA::TypeCode_var at = CORBA::TypeCode::_duplicate(tc);
  for (;;) {
    if (at->kind() == CORBA::tk_alias) {
      std::string id = at->id();
      if (const auto known = element_counts_.find(id); known != element_counts_.end()) {
        count = known->second;
        break;
      }
      steps.push_back({std::move(id), 1});
    } else if (at->kind() == CORBA::tk_array) {
      steps.push_back({{}, at->length()});
    } else {
      break;
    }
    at = at->content_type();
  }
  // Multiplies from the innermost step outwards, so that count at an alias is the total below it.
  // For Grid the steps are Grid 1, 2, Row 1, 3; backwards, count becomes 3, Row is stored as 3,
  // then 6, and Grid is stored as 6. Had Row been known, the walk would have stopped there with 3.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    count *= step->length;
    if (!step->alias.empty()) element_counts_.emplace(step->alias, count);
  }
  return count;
}

// The header: everything in stream 1, after every namespace is closed, with names written from file scope.

void CodeGenCPPCommon::emit_StringDef(CORBA::StringDef_ptr s) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_String && s->bound() != 0);
  save_name_prefix();
  set_name_prefix(CORBA::Container::_nil());
  o.switchStream(1);
  print({{"EK", params.extern_keyword}, {"B", std::to_string(s->bound())}}, R"(
    $EK$ CORBA::TypeCodeConst _tc_string_$B$;

  )");
  // Goes back to stream 0, not to whichever was current before, so these emitters must be called
  // while stream 0 is selected.
  o.switchStream(0);
  restore_name_prefix();
}

void CodeGenCPPCommon::emit_WstringDef(CORBA::WstringDef_ptr s) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_Wstring && s->bound() != 0);
  save_name_prefix();
  set_name_prefix(CORBA::Container::_nil());
  o.switchStream(1);
  print({{"EK", params.extern_keyword}, {"B", std::to_string(s->bound())}}, R"(
    $EK$ CORBA::TypeCodeConst _tc_wstring_$B$;

  )");
  o.switchStream(0);
  restore_name_prefix();
}

// In the order of the C++ mapping: insertion by copy, insertion that takes over the pointer,
// extraction by copy, and extraction of a pointer to a value the Any still owns. The caller
// selects the stream and the scope in which type is spelled.
void CodeGenCPPCommon::emit_any_declarations(const std::string& type, const std::string& v) {
  print({{"EP", params.export_prefix}, {"T", type}, {"V", v}}, R"(
    $EP$void operator<<=( CORBA::Any &_a, const $T$ &_$V$ );
    $EP$void operator<<=( CORBA::Any &_a, $T$ *_$V$ );
    $EP$CORBA::Boolean operator>>=( const CORBA::Any &_a, $T$ &_$V$ );
    $EP$CORBA::Boolean operator>>=( const CORBA::Any &_a, const $T$ *&_$V$ );

  )");
}

void CodeGenCPPCommon::emit_SequenceDef(CORBA::SequenceDef_ptr s) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_Sequence);
  if (!is_marshallable(s)) return;
  save_name_prefix();
  set_name_prefix(CORBA::Container::_nil());
  o.switchStream(1);
  // The type has to be spelled after the prefix is cleared, since the declaration stands outside
  // every namespace.
  if (params.any && defines_any_operators(s)) emit_any_declarations(sequence_type(s), "s");
  if (!is_base_sequence(s)) emit_marshal_prototype(s);
  o.switchStream(0);
  restore_name_prefix();
}

void CodeGenCPPCommon::emit_FixedDef(CORBA::FixedDef_ptr f) {
  ZORV_ASSERT(f->def_kind() == CORBA::dk_Fixed);
  save_name_prefix();
  set_name_prefix(CORBA::Container::_nil());
  o.switchStream(1);
  const std::string type = fixed_type(f);
  print({{"F", type}, {"N", fixed_name(f, "Fixed_")}}, R"(
    typedef TFixVar< $F$ > $N$_var;
    typedef $F$& $N$_out;
  )");
  if (params.typecode) o << params.extern_keyword << " CORBA::TypeCodeConst " << fixed_name(f, "_tc_fixed_") << ";\n";
  if (params.any) emit_any_declarations(type, "f");
  emit_marshal_prototype(f);
  o.switchStream(0);
  restore_name_prefix();
}

// Declares the marshaller alone: Any operators need a _forany type, which only a typedef of the
// array provides.
void CodeGenCPPCommon::emit_ArrayDef(CORBA::ArrayDef_ptr a) {
  ZORV_ASSERT(a->def_kind() == CORBA::dk_Array);
  if (!is_marshallable(a)) return;
  save_name_prefix();
  set_name_prefix(CORBA::Container::_nil());
  o.switchStream(1);
  emit_marshal_prototype(a);
  o.switchStream(0);
  restore_name_prefix();
}

// The source.

void CodeGenCPPStub::emit_anonymous_type_code_def(const std::string& name, CORBA::TypeCode_ptr tc) {
  if (!params.typecode) return;
  o << "__attribute__((weak)) CORBA::TypeCodeConst _tc_" << name << "(\n"
    << type_code_literal(tc, name) << ");" << std::endl;
}

void CodeGenCPPStub::emit_StringDef(CORBA::StringDef_ptr s) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_String && s->bound() != 0);
  CORBA::TypeCode_var tc = s->type();
  emit_anonymous_type_code_def("string_" + std::to_string(s->bound()), tc.in());
  o << std::endl;
}

void CodeGenCPPStub::emit_WstringDef(CORBA::WstringDef_ptr s) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_Wstring && s->bound() != 0);
  CORBA::TypeCode_var tc = s->type();
  emit_anonymous_type_code_def("wstring_" + std::to_string(s->bound()), tc.in());
  o << std::endl;
}

void CodeGenCPPStub::emit_weak_any_operators(const std::string& type, const std::string& marshaller) {
  // Every unit that uses the type defines its operators, so the definitions are weak.
  const std::string exported = params.export_prefix;
  // emit_any_operators takes no argument for the attribute, so it travels in the shared export
  // prefix. The prefix must be put back afterwards, or later exported definitions would become
  // weak too.
  params.export_prefix = "__attribute__((weak)) " + exported;
  emit_any_operators(type, marshaller);
  params.export_prefix = exported;
  o << std::endl;
}

void CodeGenCPPStub::emit_SequenceDef(CORBA::SequenceDef_ptr s) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_Sequence);
  if (is_base_sequence(s) || !is_marshallable(s)) return;
  // Written before the operators, which refer to the marshaller by name.
  emit_marshaller(s);
  if (params.any && defines_any_operators(s)) emit_weak_any_operators(sequence_type(s), marshaller_ref(s));
}

void CodeGenCPPStub::emit_FixedDef(CORBA::FixedDef_ptr f) {
  ZORV_ASSERT(f->def_kind() == CORBA::dk_Fixed);
  CORBA::TypeCode_var tc = f->type();
  emit_anonymous_type_code_def(fixed_name(f, "fixed_"), tc.in());
  o << std::endl;
  emit_marshaller(f);
  if (params.any) emit_weak_any_operators(fixed_type(f), marshaller_ref(f));
}

void CodeGenCPPStub::emit_ArrayDef(CORBA::ArrayDef_ptr a) {
  ZORV_ASSERT(a->def_kind() == CORBA::dk_Array);
  if (is_marshallable(a)) emit_marshaller(a);
}
