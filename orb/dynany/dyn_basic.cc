// The DynAnys that are their own only component: the basic kinds, fixed-point and enumerations.
#include <zorv/mapping/fixed.h>
#include <zorv/throw.h>
#include <zorv/types/static.h>
#include <zorv/types/system_exception.h>

#include <algorithm>
#include <locale>
#include <sstream>
#include <string>

#include "dynany/dyn_any.h"

namespace ZORV {

namespace {

bool holds_no_value(CORBA::TypeCode_ptr tc) {
  const CORBA::TCKind kind = tc->unalias()->kind();
  return kind == CORBA::tk_null || kind == CORBA::tk_void;
}

template <class T>
bool put_default(CORBA::Any& any, CORBA::StaticTypeInfo* info, T value, CORBA::TypeCode_ptr tc) {
  return any.from_static_any(CORBA::StaticAny(info, &value), tc);
}

// The default value of a basic kind under tc itself, alias kept; FALSE for a kind that is not basic.
bool put_default_value(CORBA::Any& any, CORBA::TypeCode_ptr tc) {
  switch (tc->unalias()->kind()) {
    case CORBA::tk_null:
    case CORBA::tk_void:
      any.set_type(tc);
      return true;
#define ZORV_DYNANY_DEFAULT(name, type, kind, info) \
  case CORBA::kind:                                 \
    return put_default(any, CORBA::info, type{}, tc);
      ZORV_DYNANY_PLAIN_VALUES(ZORV_DYNANY_DEFAULT)
#undef ZORV_DYNANY_DEFAULT
    case CORBA::tk_string:
      return put_default(any, CORBA::_stc_string, "", tc);
    case CORBA::tk_wstring:
      return put_default(any, CORBA::_stc_wstring, L"", tc);
    case CORBA::tk_any:
      return put_default(any, CORBA::_stc_any, CORBA::Any(), tc);
    case CORBA::tk_TypeCode:
      return put_default(any, CORBA::_stc_TypeCode, static_cast<CORBA::TypeCode_ptr>(CORBA::_tc_null), tc);
    case CORBA::tk_objref:
      return put_default(any, CORBA::_stc_Object, CORBA::Object::_nil(), tc);
    default:
      return false;
  }
}

bool is_basic(CORBA::TypeCode_ptr tc) {
  const CORBA::TCKind kind = tc->unalias()->kind();
  return (kind >= CORBA::tk_null && kind <= CORBA::tk_TypeCode) || kind == CORBA::tk_objref ||
         kind == CORBA::tk_string || (kind >= CORBA::tk_longlong && kind <= CORBA::tk_wstring);
}

// An any of a kind with a value but none in it cannot be read.
bool readable(const CORBA::Any& value) {
  TypeCodeVar tc = value.type();
  return holds_no_value(tc) || value.value() != nullptr;
}

}  // namespace

DynBasic_impl::DynBasic_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  if (!is_basic(tc) || !put_default_value(value_, tc)) raise_inconsistent_typecode();
  components_.emplace_back(DynamicAny::DynAny::_duplicate(this));
}

DynBasic_impl::DynBasic_impl(const CORBA::Any& value) : value_(value) {
  type_code_ = value.type();
  if (!is_basic(type_code_) || !readable(value)) raise_inconsistent_typecode();
  components_.emplace_back(DynamicAny::DynAny::_duplicate(this));
}

// References of any two interfaces are taken for each other.
void DynBasic_impl::check_type(const CORBA::Any& value) {
  TypeCodeVar tc = value.type();
  if (type_code_->unalias()->kind() == CORBA::tk_objref && tc->unalias()->kind() == CORBA::tk_objref) return;
  if (!type_code_->equivalent(tc)) raise_type_mismatch();
}

void DynBasic_impl::load(const CORBA::Any& value) { value_ = value; }

CORBA::Any* DynBasic_impl::make_any() { return new CORBA::Any(value_); }

namespace {

// The digits and scale of a fixed type that a FixedBase can hold; InconsistentTypeCode for others, which only a
// peer's TypeCode can have.
void fixed_params(CORBA::TypeCode_ptr tc, CORBA::UShort& digits, CORBA::Short& scale) {
  CORBA::TypeCode_ptr u = tc->unalias();
  if (u->kind() != CORBA::tk_fixed) raise_inconsistent_typecode();
  digits = u->fixed_digits();
  scale = u->fixed_scale();
  if (digits > FixedBase::max_digits || scale < -static_cast<CORBA::Short>(FixedBase::max_digits) ||
      scale > static_cast<CORBA::Short>(FixedBase::max_digits)) {
    raise_inconsistent_typecode();
  }
}

}  // namespace

DynFixed_impl::DynFixed_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  CORBA::UShort digits = 0;
  CORBA::Short scale = 0;
  fixed_params(tc, digits, scale);
  if (!value_.insert(CORBA::Any::from_fixed(FixedBase(digits, scale), digits, scale))) raise_inconsistent_typecode();
  components_.emplace_back(DynamicAny::DynAny::_duplicate(this));
  position_ = -1;
}

DynFixed_impl::DynFixed_impl(const CORBA::Any& value) : value_(value) {
  type_code_ = value.type();
  CORBA::UShort digits = 0;
  CORBA::Short scale = 0;
  fixed_params(type_code_, digits, scale);
  FixedBase f(digits, scale);
  if (!(value_ >>= CORBA::Any::to_fixed(f, digits, scale))) raise_inconsistent_typecode();
  components_.emplace_back(DynamicAny::DynAny::_duplicate(this));
  position_ = -1;
}

FixedBase DynFixed_impl::current() const {
  CORBA::TypeCode_ptr u = unaliased();
  FixedBase f(u->fixed_digits(), u->fixed_scale());
  // Every value stored here was read whole when it came in.
  if (!(value_ >>= CORBA::Any::to_fixed(f, u->fixed_digits(), u->fixed_scale()))) raise_invalid_value();
  return f;
}

char* DynFixed_impl::get_value() {
  live();
  std::ostringstream out;
  out.imbue(std::locale::classic());
  current().write(out);
  return CORBA::string_dup(out.str().c_str());
}

namespace {

// The number of integer digits of the decimal number that text starts with, after blanks: 3 for 123.4, 0 for 0.5,
// -1 for 0.05, 5 for 1.2e4; 0 for a number that is zero. The text is the number only if FixedBase::read takes it too.
long integer_digits(const std::string& text) {
  std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
  if (at == std::string::npos) return 0;
  if (text[at] == '+' || text[at] == '-') ++at;
  long before = 0;         // significant digits before the point
  long leading_zeros = 0;  // zeros after the point before the first significant digit
  bool significant = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    significant = significant || text[at] != '0';
    if (significant) ++before;
  }
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      if (!significant && text[at] == '0') ++leading_zeros;
      significant = significant || text[at] != '0';
    }
  }
  if (!significant) return 0;
  long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    // Far beyond any fixed type either way; the bound keeps the sum from overflowing.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      exponent = std::min(exponent * 10 + (text[at] - '0'), 100000L);
    }
    if (negative) exponent = -exponent;
  }
  return (before > 0 ? before : -leading_zeros) + exponent;
}

}  // namespace

void DynFixed_impl::set_value(const char* text) {
  live();
  CORBA::TypeCode_ptr u = unaliased();
  const CORBA::UShort digits = u->fixed_digits();
  const CORBA::Short scale = u->fixed_scale();
  const std::string input = text ? text : "";

  // The number is read into the widest fixed type of the same scale, which the integer digits counted first can
  // overflow only when rounding carries into a digit beyond; the digits above the type's own must then be zero.
  FixedBase wide(FixedBase::max_digits, scale);
  std::istringstream in(input);
  in.imbue(std::locale::classic());
  if (!wide.read(in)) raise_type_mismatch();
  const long integers = integer_digits(input);
  if (integers > digits - scale) raise_invalid_value();
  std::ostringstream figures;
  figures.imbue(std::locale::classic());
  wide.write(figures);
  std::string all = figures.str();
  std::erase_if(all, [](char c) { return c < '0' || c > '9'; });
  // A negative scale writes its zeros after the digits.
  all.resize(FixedBase::max_digits);
  const std::size_t spare = FixedBase::max_digits - digits;
  if (all.find_first_not_of('0') < spare) raise_invalid_value();
  // With no spare digit, a carry out of the top digit leaves it zero.
  if (spare == 0 && integers == digits - scale && all[0] == '0') raise_invalid_value();

  FixedBase f(digits, scale);
  f = wide;
  CORBA::Any next(value_);
  if (!next.insert(CORBA::Any::from_fixed(f, digits, scale))) raise_invalid_value();
  value_ = next;
}

void DynFixed_impl::load(const CORBA::Any& value) { value_ = value; }

CORBA::Any* DynFixed_impl::make_any() { return new CORBA::Any(value_); }

namespace {

void check_enum(CORBA::TypeCode_ptr tc) {
  CORBA::TypeCode_ptr u = tc->unalias();
  if (u->kind() != CORBA::tk_enum || u->member_count() == 0) raise_inconsistent_typecode();
}

}  // namespace

DynEnum_impl::DynEnum_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  check_enum(tc);
  value_tc_ = CORBA::TypeCode::_duplicate(tc);
  components_.emplace_back(DynamicAny::DynAny::_duplicate(this));
  position_ = -1;
}

DynEnum_impl::DynEnum_impl(const CORBA::Any& value) {
  type_code_ = value.type();
  check_enum(type_code_);
  value_tc_ = value.type();
  if (!value.enum_get(ordinal_) || ordinal_ >= unaliased()->member_count()) raise_inconsistent_typecode();
  components_.emplace_back(DynamicAny::DynAny::_duplicate(this));
  position_ = -1;
}

char* DynEnum_impl::get_as_string() {
  live();
  return CORBA::string_dup(unaliased()->member_name(ordinal_));
}

void DynEnum_impl::set_as_string(const char* name) {
  live();
  const CORBA::Long index = unaliased()->member_index(name ? name : "");
  if (index < 0) raise_invalid_value();
  ordinal_ = static_cast<CORBA::ULong>(index);
}

CORBA::ULong DynEnum_impl::get_as_ulong() {
  live();
  return ordinal_;
}

void DynEnum_impl::set_as_ulong(CORBA::ULong ordinal) {
  live();
  if (ordinal >= unaliased()->member_count()) raise_invalid_value();
  ordinal_ = ordinal;
}

void DynEnum_impl::load(const CORBA::Any& value) {
  CORBA::ULong ordinal = 0;
  if (!value.enum_get(ordinal) || ordinal >= unaliased()->member_count()) raise_invalid_value();
  ordinal_ = ordinal;
  value_tc_ = value.type();
}

CORBA::Any* DynEnum_impl::make_any() {
  auto* any = new CORBA::Any;
  any->set_type(value_tc_);
  any->enum_put(ordinal_);
  return any;
}

}  // namespace ZORV
