// What TypeCodes answer or take as anys: union labels and the positional parameters.
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/typecode.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace CORBA {

namespace {

bool is_integer(TCKind kind) {
  switch (kind) {
    case tk_short:
    case tk_long:
    case tk_longlong:
    case tk_ushort:
    case tk_ulong:
    case tk_ulonglong:
      return true;
    default:
      return false;
  }
}

template <class T>
std::optional<ULongLong> widened(const Any& a) {
  T v{};
  if (!(a >>= v)) return std::nullopt;
  return static_cast<ULongLong>(v);
}

// The value of an any of the discriminator's type, in the form a union label keeps: the signed kinds
// sign-extended, the others zero-extended, an enumerator as its index. Nothing when the any holds no such value.
std::optional<ULongLong> label_value(const Any& a, const TypeCode& discriminator) {
  switch (discriminator.unalias()->kind()) {
    case tk_short:
      return widened<Short>(a);
    case tk_long:
      return widened<Long>(a);
    case tk_longlong:
      return widened<LongLong>(a);
    case tk_ushort:
      return widened<UShort>(a);
    case tk_ulong:
      return widened<ULong>(a);
    case tk_ulonglong:
      return widened<ULongLong>(a);
    case tk_boolean: {
      Boolean v = FALSE;
      if (!(a >>= Any::to_boolean(v))) return std::nullopt;
      return ULongLong{v};
    }
    case tk_char: {
      Char v = 0;
      if (!(a >>= Any::to_char(v))) return std::nullopt;
      return ULongLong{static_cast<unsigned char>(v)};
    }
    case tk_wchar: {
      WChar v = 0;
      if (!(a >>= Any::to_wchar(v))) return std::nullopt;
      return ULongLong{static_cast<std::uint32_t>(v)};
    }
    case tk_octet: {
      Octet v = 0;
      if (!(a >>= Any::to_octet(v))) return std::nullopt;
      return ULongLong{v};
    }
    case tk_enum: {
      ULong v = 0;
      if (!a.enum_get(v)) return std::nullopt;
      return ULongLong{v};
    }
    default:
      return std::nullopt;
  }
}

[[noreturn]] void raise_bad_param() { zorv_throw(BAD_PARAM(0, COMPLETED_NO)); }

// A label given as an any, in the discriminator's form: an octet marks the default member, a value of the
// discriminator's type stands as it is, an integer of another integer type is converted.
ZORV::UnionLabel convert_label(TypeCode_ptr discriminator, const Any* label) {
  if (!label) raise_bad_param();
  TypeCode_var type = label->type();
  if (type->kind() == tk_octet) return ZORV::UnionLabel{true, 0};
  std::optional<ULongLong> value;
  if (discriminator->equal(type, TRUE)) {
    value = label_value(*label, *discriminator);
  } else if (is_integer(type->unalias()->kind()) && is_integer(discriminator->unalias()->kind())) {
    Any converted;
    converted.set_type(discriminator);
    if (label->coerce(converted)) value = label_value(converted, *discriminator);
  }
  if (!value) raise_bad_param();
  return ZORV::UnionLabel{false, *value};
}

}  // namespace

TypeCode_ptr TypeCode::create_union_tc(const char* id, const char* name, TypeCode_ptr discriminator,
                                       const std::vector<ZORV::TypeCodeAnyUnionMember>& members) {
  if (!discriminator) raise_bad_param();
  discriminator->_check();
  std::vector<ZORV::TypeCodeUnionMember> labelled;
  labelled.reserve(members.size());
  for (const auto& m : members) labelled.push_back({m.name, m.type, convert_label(discriminator, m.label)});
  return create_union_tc(id, name, discriminator, labelled);
}

Any* TypeCode::member_label(ULong index) const {
  _check();
  const ZORV::UnionLabel l = label(index);
  auto a = std::make_unique<Any>();
  if (l.is_default) {
    *a <<= Any::from_octet(0);
    return a.release();
  }
  // Typed first, so that the label carries the discriminator's own TypeCode, alias and all.
  a->set_type(discriminator_);
  const ULongLong v = l.value;
  switch (discriminator_->unalias()->kind()) {
    case tk_short:
      a->insert(static_cast<Short>(v));
      break;
    case tk_long:
      a->insert(static_cast<Long>(v));
      break;
    case tk_longlong:
      a->insert(static_cast<LongLong>(v));
      break;
    case tk_ushort:
      a->insert(static_cast<UShort>(v));
      break;
    case tk_ulong:
      a->insert(static_cast<ULong>(v));
      break;
    case tk_ulonglong:
      a->insert(v);
      break;
    case tk_boolean:
      a->insert(Any::from_boolean(static_cast<Boolean>(v)));
      break;
    case tk_char:
      a->insert(Any::from_char(static_cast<Char>(v)));
      break;
    case tk_wchar:
      a->insert(Any::from_wchar(static_cast<WChar>(v)));
      break;
    case tk_octet:
      a->insert(Any::from_octet(static_cast<Octet>(v)));
      break;
    case tk_enum:
      a->enum_put(static_cast<ULong>(v));
      break;
    default:
      break;
  }
  return a.release();
}

Long TypeCode::member_index(const Any& label) const {
  if (kind() != tk_union) zorv_throw(TypeCode_BadKind());
  // The default member's label is an octet; any other octet matches no label either.
  TypeCode_var type = label.type();
  if (type->kind() == tk_octet || !discriminator_->equaltype(type)) return default_index_;
  const std::optional<ULongLong> value = label_value(label, *discriminator_);
  return value ? member_index_of(*value) : default_index_;
}

namespace {

void put_type(Any& a, TypeCode_ptr tc) {
  TypeCode_var held = tc;
  a.insert(held.in());
}

// A struct's or exception's parameters: its name, then each member's name and type.
void struct_parameter(const TypeCode& tc, ULong i, Any& a) {
  if (i == 0) {
    a <<= tc.name();
  } else if (i % 2 == 1) {
    a <<= tc.member_name((i - 1) / 2);
  } else {
    put_type(a, tc.member_type((i - 2) / 2));
  }
}

// A union's parameters: its name, its discriminator type, then each member's label, name and type.
void union_parameter(const TypeCode& tc, ULong i, Any& a) {
  if (i == 0) {
    a <<= tc.name();
  } else if (i == 1) {
    put_type(a, tc.discriminator_type());
  } else if ((i - 2) % 3 == 0) {
    std::unique_ptr<Any> l(tc.member_label((i - 2) / 3));
    a = std::move(*l);
  } else if ((i - 2) % 3 == 1) {
    a <<= tc.member_name((i - 3) / 3);
  } else {
    put_type(a, tc.member_type((i - 4) / 3));
  }
}

// A value type's parameters: its name, modifier and concrete base (tk_null for none), then each member's name, type
// and visibility.
void value_parameter(const TypeCode& tc, ULong i, Any& a) {
  if (i == 0) {
    a <<= tc.name();
  } else if (i == 1) {
    a <<= tc.type_modifier();
  } else if (i == 2) {
    TypeCode_ptr base = tc.concrete_base_type();
    put_type(a, base ? base : TypeCode::create_basic_tc(tk_null));
  } else if (i % 3 == 0) {
    a <<= tc.member_name((i - 3) / 3);
  } else if (i % 3 == 1) {
    put_type(a, tc.member_type((i - 4) / 3));
  } else {
    a <<= tc.member_visibility((i - 5) / 3);
  }
}

}  // namespace

Any* TypeCode::parameter(Long index) const {
  if (index < 0 || index >= param_count()) zorv_throw(TypeCode_Bounds());
  auto a = std::make_unique<Any>();
  const auto i = static_cast<ULong>(index);
  switch (kind_) {
    case tk_objref:
    case tk_native:
    case tk_abstract_interface:
    case tk_local_interface:
      *a <<= id_.c_str();
      break;
    case tk_struct:
    case tk_except:
      struct_parameter(*this, i, *a);
      break;
    case tk_union:
      union_parameter(*this, i, *a);
      break;
    case tk_enum:
      *a <<= (i == 0 ? name_.c_str() : member_name(i - 1));
      break;
    case tk_string:
    case tk_wstring:
      *a <<= length_;
      break;
    case tk_sequence:
    case tk_array:
      if (i == 0) {
        put_type(*a, content_type());
      } else {
        *a <<= length_;
      }
      break;
    case tk_alias:
    case tk_value_box:
      if (i == 0) {
        *a <<= name_.c_str();
      } else {
        put_type(*a, content_type());
      }
      break;
    case tk_fixed:
      if (i == 0) {
        *a <<= digits_;
      } else {
        *a <<= scale_;
      }
      break;
    case tk_value:
      value_parameter(*this, i, *a);
      break;
    default:
      break;
  }
  return a.release();
}

}  // namespace CORBA
