// How a type is spelled in generated code, in every role: one row per category of type, one column per role. $N$ is
// the type's own C++ name (for an alias the alias's name), $B$ the basic C++ type, $A$ the anonymous type's
// spelling. An empty cell is a role in which the type cannot stand.
#include <zorv/base/assert.h>

#include <charconv>
#include <cstdio>
#include <limits>

#include "backend/cpp/code_gen_cpp_util.h"

namespace {

enum class Category {
  array_alias,
  anonymous_array,
  anonymous_sequence,
  string,
  string_alias,
  wstring,
  wstring_alias,
  basic,
  anonymous_fixed,
  enumeration,
  abstract_base,
  native,
  type_code,
  type_code_alias,
  object,
  reference,
  value,
  any,
  fixed_struct,
  variable_struct,
  fixed_alias,
  variable_alias,
};

struct Spellings {
  Category category;
  // in, out, inout, result, plain, managed
  std::string_view roles[6];
};

constexpr Spellings spellings[] = {
    {Category::array_alias, {"const $N$", "$N$_out", "$N$", "$N$_slice*", "$N$", "$N$"}},
    {Category::anonymous_array, {"const $A$", "", "", "", "$A$_slice", "$A$"}},
    {Category::anonymous_sequence, {"", "", "", "", "$A$", "$A$"}},
    {Category::string, {"const char*", "CORBA::String_out", "char*&", "char*", "char*", "CORBA::String_var"}},
    {Category::string_alias, {"const char*", "CORBA::String_out", "char*&", "char*", "$N$", "$N$_var"}},
    {Category::wstring,
     {"const CORBA::WChar*", "CORBA::WString_out", "CORBA::WChar*&", "CORBA::WChar*", "CORBA::WChar*",
      "CORBA::WString_var"}},
    {Category::wstring_alias,
     {"const CORBA::WChar*", "CORBA::WString_out", "CORBA::WChar*&", "CORBA::WChar*", "$N$", "$N$_var"}},
    {Category::basic, {"$B$", "$B$_out", "$B$&", "$B$", "$B$", "$B$"}},
    {Category::anonymous_fixed, {"$B$", "$B$&", "$B$&", "$B$", "$B$", "$B$"}},
    {Category::enumeration, {"$N$", "$N$_out", "$N$&", "$N$", "$N$", "$N$"}},
    {Category::abstract_base,
     {"CORBA::AbstractBase_ptr", "CORBA::AbstractBase_out", "CORBA::AbstractBase_ptr&", "CORBA::AbstractBase_ptr",
      "CORBA::AbstractBase_ptr", "CORBA::AbstractBase_var"}},
    {Category::native, {"$N$", "$N$_out", "$N$&", "$N$", "$N$*", "$N$"}},
    {Category::type_code,
     {"CORBA::TypeCode_ptr", "CORBA::TypeCode_out", "CORBA::TypeCode_ptr&", "CORBA::TypeCode_ptr",
      "CORBA::TypeCode_ptr", "CORBA::TypeCode_var"}},
    {Category::type_code_alias,
     {"CORBA::TypeCode_ptr", "CORBA::TypeCode_out", "CORBA::TypeCode_ptr&", "$N$_ptr", "$N$_ptr", "$N$_var"}},
    {Category::object,
     {"CORBA::Object_ptr", "CORBA::Object_out", "CORBA::Object_ptr&", "$N$_ptr", "$N$_ptr", "$N$_var"}},
    {Category::reference, {"$N$_ptr", "$N$_out", "$N$_ptr&", "$N$_ptr", "$N$_ptr", "$N$_var"}},
    {Category::value, {"$N$*", "$N$_out", "$N$*&", "$N$*", "$N$*", "$N$_var"}},
    {Category::any, {"const CORBA::Any&", "CORBA::Any_out", "CORBA::Any&", "CORBA::Any*", "CORBA::Any*", "CORBA::Any"}},
    {Category::fixed_struct, {"const $N$&", "$N$&", "$N$&", "$N$", "$N$", "$N$"}},
    {Category::variable_struct, {"const $N$&", "$N$_out", "$N$&", "$N$*", "$N$*", "$N$"}},
    {Category::fixed_alias, {"const $N$&", "$N$_out", "$N$&", "$N$", "$N$", "$N$"}},
    {Category::variable_alias, {"const $N$&", "$N$_out", "$N$&", "$N$*", "$N$*", "$N$"}},
};

std::string fill(std::string_view pattern, std::string_view hole, const std::string& value) {
  std::string text(pattern);
  for (auto at = text.find(hole); at != std::string::npos; at = text.find(hole, at + value.size())) {
    text.replace(at, hole.size(), value);
  }
  return text;
}

}  // namespace

ObjVar<CORBA::IDLType> CodeGenCPPUtil::resolve_alias(CORBA::IDLType_ptr type) {
  ObjVar<CORBA::IDLType> resolved = CORBA::IDLType::_duplicate(type);
  while (resolved->def_kind() == CORBA::dk_Alias) {
    ObjVar<CORBA::AliasDef> alias = CORBA::AliasDef::_narrow(resolved.in());
    resolved = alias->original_type_def();
  }
  return resolved;
}

bool CodeGenCPPUtil::is_abstract_base(CORBA::IDLType_ptr type) {
  // Only a native can be, which the TypeCode tells without a walk down the chain of aliases.
  CORBA::TypeCode_var tc = type->type();
  if (tc->unalias()->kind() != CORBA::tk_native) return false;
  ObjVar<CORBA::IDLType> resolved = resolve_alias(type);
  ObjVar<CORBA::Contained> native = CORBA::Contained::_narrow(resolved.in());
  if (CORBA::is_nil(native.in()) || native->def_kind() != CORBA::dk_Native) return false;
  CORBA::String_var name = native->absolute_name();
  return std::string_view(name.in()) == "::CORBA::AbstractBase";
}

std::optional<std::string> CodeGenCPPUtil::base_type(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  ZORV_ASSERT(tc.in() != nullptr);
  switch (tc->kind()) {
    case CORBA::tk_void:
      return "void";
    case CORBA::tk_short:
      return "CORBA::Short";
    case CORBA::tk_long:
      return "CORBA::Long";
    case CORBA::tk_ushort:
      return "CORBA::UShort";
    case CORBA::tk_ulong:
      return "CORBA::ULong";
    case CORBA::tk_float:
      return "CORBA::Float";
    case CORBA::tk_double:
      return "CORBA::Double";
    case CORBA::tk_longdouble:
      return "CORBA::LongDouble";
    case CORBA::tk_longlong:
      return "CORBA::LongLong";
    case CORBA::tk_ulonglong:
      return "CORBA::ULongLong";
    case CORBA::tk_boolean:
      return "CORBA::Boolean";
    case CORBA::tk_char:
      return "CORBA::Char";
    case CORBA::tk_wchar:
      return "CORBA::WChar";
    case CORBA::tk_octet:
      return "CORBA::Octet";
    case CORBA::tk_string:
      return "char*";
    case CORBA::tk_wstring:
      return "CORBA::WChar*";
    case CORBA::tk_fixed:
      return "FixedTmpl< " + std::to_string(tc->fixed_digits()) + "," + std::to_string(tc->fixed_scale()) + " >";
    case CORBA::tk_alias:
      if (tc->is_base_type()) {
        ObjVar<CORBA::Contained> alias = CORBA::Contained::_narrow(type);
        return type_name(alias.in());
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> CodeGenCPPUtil::spelled(CORBA::IDLType_ptr type, Role role) {
  CORBA::TypeCode_var tc = type->type();
  ZORV_ASSERT(tc.in() != nullptr);
  const bool alias = tc->is_alias();
  const CORBA::TCKind kind = tc->kind();
  // The tests below look through aliases; the chain is walked once for all of them.
  const CORBA::TypeCode_ptr unaliased = tc->unalias();
  std::string name;
  if (ObjVar<CORBA::Contained> contained = contained_of(type); !CORBA::is_nil(contained.in())) {
    name = type_name(contained.in());
  }
  std::optional<std::string> basic;
  Category category;
  if (unaliased->is_array()) {
    category = alias ? Category::array_alias : Category::anonymous_array;
  } else if (unaliased->is_sequence() && !alias) {
    category = Category::anonymous_sequence;
  } else if (unaliased->is_string()) {
    category = alias ? Category::string_alias : Category::string;
  } else if (unaliased->is_wstring()) {
    category = alias ? Category::wstring_alias : Category::wstring;
  } else if ((basic = base_type(type))) {
    category = kind == CORBA::tk_fixed ? Category::anonymous_fixed : Category::basic;
  } else if (unaliased->is_enum()) {
    category = Category::enumeration;
  } else if (unaliased->is_native() && is_abstract_base(type)) {
    category = Category::abstract_base;
  } else if (unaliased->is_native()) {
    category = Category::native;
  } else if (unaliased->is_type_code()) {
    category = alias ? Category::type_code_alias : Category::type_code;
  } else if (unaliased->is_object()) {
    category = Category::object;
    if (CodeGenCPPUtil::is_primitive(type, CORBA::pk_objref)) name = "CORBA::Object";
  } else if (unaliased->is_objref()) {
    category = Category::reference;
  } else if (unaliased->is_valuetype()) {
    category = Category::value;
    if (CodeGenCPPUtil::is_primitive(type, CORBA::pk_value_base)) name = "CORBA::ValueBase";
  } else if (kind == CORBA::tk_any) {
    category = Category::any;
  } else if (kind == CORBA::tk_struct || kind == CORBA::tk_union) {
    category = tc->is_variable() ? Category::variable_struct : Category::fixed_struct;
  } else if (kind == CORBA::tk_alias) {
    category = tc->is_variable() ? Category::variable_alias : Category::fixed_alias;
  } else {
    std::cout << "TCKind: " << static_cast<int>(kind) << std::endl;
    ZORV_UNREACHABLE();
  }
  const Spellings* row = nullptr;
  for (const Spellings& candidate : spellings) {
    if (candidate.category == category) row = &candidate;
  }
  const std::string_view pattern = row->roles[static_cast<int>(role)];
  if (pattern.empty()) return std::nullopt;
  std::string text = fill(fill(pattern, "$N$", name), "$B$", basic.value_or(""));
  if (text.find("$A$") != std::string::npos) {
    const auto anonymous = anonymous_type(type);
    if (!anonymous) return std::nullopt;
    text = fill(text, "$A$", *anonymous);
  }
  return text;
}

std::string CodeGenCPPUtil::unspelled_operation(const std::string& absolute) {
  return "the operation " + absolute + " has a parameter or result of an anonymous type; name the type with a typedef";
}

std::string CodeGenCPPUtil::unspelled_attribute(const std::string& absolute) {
  return "the attribute " + absolute + " has a type that no C++ parameter can have";
}

std::string CodeGenCPPUtil::unspelled_initializer(const std::string& qualified) {
  return qualified + " has a parameter of an anonymous type; name the type with a typedef";
}

std::string CodeGenCPPUtil::variable_initialization(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  if (CodeGenCPPUtil::is_primitive(type, CORBA::pk_objref)) return " = CORBA::Object::_nil()";
  if (tc->is_objref()) {
    ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(type);
    return " = " + type_name(contained.in()) + "::_nil()";
  }
  if (tc->is_variable()) return " = nullptr";
  return "";
}

std::string CodeGenCPPUtil::type_code_name(CORBA::IRObject_ptr type) {
  ObjVar<CORBA::IDLType> idl_type = CORBA::IDLType::_narrow(type);
  // An exception is no IDL type: its constant is named like that of any named type.
  if (CORBA::is_nil(idl_type.in())) return scoped_type_code_name(type);
  if (CodeGenCPPUtil::is_primitive(idl_type.in(), CORBA::pk_objref)) return "CORBA::_tc_Object";
  CORBA::TypeCode_var tc = idl_type->type();
  switch (tc->kind()) {
#define ZORV_BASIC_TC(kind) \
  case CORBA::tk_##kind:    \
    return "CORBA::_tc_" #kind;
    ZORV_BASIC_TC(void)
    ZORV_BASIC_TC(short)
    ZORV_BASIC_TC(long)
    ZORV_BASIC_TC(ushort)
    ZORV_BASIC_TC(ulong)
    ZORV_BASIC_TC(float)
    ZORV_BASIC_TC(double)
    ZORV_BASIC_TC(boolean)
    ZORV_BASIC_TC(char)
    ZORV_BASIC_TC(octet)
    ZORV_BASIC_TC(any)
    ZORV_BASIC_TC(TypeCode)
    ZORV_BASIC_TC(Principal)
    ZORV_BASIC_TC(longlong)
    ZORV_BASIC_TC(ulonglong)
    ZORV_BASIC_TC(longdouble)
    ZORV_BASIC_TC(wchar)
#undef ZORV_BASIC_TC
    case CORBA::tk_string:
      return tc->length() ? "_tc_string_" + std::to_string(tc->length()) : std::string("CORBA::_tc_string");
    case CORBA::tk_wstring:
      return tc->length() ? "_tc_wstring_" + std::to_string(tc->length()) : std::string("CORBA::_tc_wstring");
    case CORBA::tk_fixed: {
      const int scale = tc->fixed_scale();
      return "_tc_fixed_" + std::to_string(tc->fixed_digits()) + "_" +
             (scale < 0 ? "n" + std::to_string(-scale) : std::to_string(scale));
    }
    case CORBA::tk_sequence:
    case CORBA::tk_array:
    case CORBA::tk_except:
      ZORV_UNREACHABLE();
    default:
      return scoped_type_code_name(type);
  }
}

std::string CodeGenCPPUtil::scoped_type_code_name(CORBA::IRObject_ptr type) {
  ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(type);
  ZORV_ASSERT(!CORBA::is_nil(contained.in()));
  CORBA::String_var absolute = contained->absolute_name();
  std::string name = ID(absolute.in()).substr(2);
  const auto last = name.rfind("::");
  return last == std::string::npos ? "_tc_" + name : name.insert(last + 2, "_tc_");
}
