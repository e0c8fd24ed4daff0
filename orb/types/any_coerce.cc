// Conversion of an any's value to the type of another any: between the integer, floating, fixed-point and octet
// types within range, between char and wchar, and between narrow and wide strings.
#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/any_const_value.h>
#include <zorv/types/typecode.h>

#include "types/any_state.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <string>

namespace ZORV {

// kind_ records which member holds the number; the conversions and range tests read only that one.
void ConstValue::from_signed(CORBA::LongLong v) {
  signed_ = v;
  kind_ = signed_kind;
}

void ConstValue::from_unsigned(CORBA::ULongLong v) {
  unsigned_ = v;
  kind_ = unsigned_kind;
}

void ConstValue::from_float(CORBA::LongDouble v) {
  floating_ = v;
  kind_ = floating_kind;
}

namespace {

// Truncates toward zero and holds the result to the range of T; a conversion out of range would be undefined.
template <class T>
T truncated(CORBA::LongDouble v) {
  // NaN would pass both comparisons below as false and reach the cast, so it is answered with 0
  // first.
  if (std::isnan(v)) return 0;
  if (v <= static_cast<CORBA::LongDouble>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  // The limit itself is included because it may round up: where long double has only 53 bits of
  // precision, the largest LongLong becomes 2^63, which no longer fits the type.
  if (v >= static_cast<CORBA::LongDouble>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

}  // namespace

CORBA::LongLong ConstValue::to_signed() const {
  switch (kind_) {
    case signed_kind:
      return signed_;
    case unsigned_kind:
      // Values above the LongLong range wrap here. Callers establish the range first, as
      // write_number() does.
      return static_cast<CORBA::LongLong>(unsigned_);
    case floating_kind:
      return truncated<CORBA::LongLong>(floating_);
  }
  return 0;
}

CORBA::ULongLong ConstValue::to_unsigned() const {
  switch (kind_) {
    case signed_kind:
      return static_cast<CORBA::ULongLong>(signed_);
    case unsigned_kind:
      return unsigned_;
    case floating_kind:
      // A negative number goes through LongLong so that it wraps as an integer would: -1.5
      // truncates to -1 and gives 2^64 - 1.
      if (floating_ < 0) return static_cast<CORBA::ULongLong>(truncated<CORBA::LongLong>(floating_));
      return truncated<CORBA::ULongLong>(floating_);
  }
  return 0;
}

CORBA::LongDouble ConstValue::to_float() const {
  switch (kind_) {
    case signed_kind:
      return static_cast<CORBA::LongDouble>(signed_);
    case unsigned_kind:
      return static_cast<CORBA::LongDouble>(unsigned_);
    case floating_kind:
      return floating_;
  }
  return 0;
}

CORBA::Boolean ConstValue::signed_range(CORBA::LongLong min, CORBA::LongLong max) const {
  // max is cast to unsigned below, where a negative one would turn into a huge limit.
  ZORV_ASSERT(max >= 0);
  switch (kind_) {
    case signed_kind:
      return min <= signed_ && signed_ <= max;
    case unsigned_kind:
      // An unsigned value is held against max only; min plays no part, and the callers here pass
      // negative ones.
      return unsigned_ <= static_cast<CORBA::ULongLong>(max);
    case floating_kind:
      // The value is compared before truncation, so 32767.5 is out of range for a Short although
      // it would truncate to 32767. NaN fails both comparisons.
      return static_cast<CORBA::LongDouble>(min) <= floating_ && floating_ <= static_cast<CORBA::LongDouble>(max);
  }
  return FALSE;
}

CORBA::Boolean ConstValue::unsigned_range(CORBA::ULongLong max) const {
  switch (kind_) {
    case signed_kind:
      // The sign is tested before the cast, which would otherwise turn -1 into the largest
      // ULongLong.
      return signed_ >= 0 && static_cast<CORBA::ULongLong>(signed_) <= max;
    case unsigned_kind:
      return unsigned_ <= max;
    case floating_kind:
      return 0 <= floating_ && floating_ <= static_cast<CORBA::LongDouble>(max);
  }
  return FALSE;
}

CORBA::Boolean ConstValue::float_range(CORBA::LongDouble min, CORBA::LongDouble max) const {
  const CORBA::LongDouble v = to_float();
  return min <= v && v <= max;
}

}  // namespace ZORV

namespace CORBA {

namespace {

using ZORV::ConstValue;

// Reads a numeric value of kind k from the any into v.
Boolean read_number(const Any& a, TypeCode_ptr tc, ConstValue& v) {
  // The macro's cases extract with the C++ type of the kind and store the result as signed,
  // unsigned or floating, so no integer loses digits on the way. Kinds not listed give FALSE.
  switch (tc->kind()) {
#define ZORV_READ(kind, type, form) \
  case kind: {                      \
    type x{};                       \
    if (!(a >>= x)) return FALSE;   \
    v.form(x);                      \
    return TRUE;                    \
  }
    ZORV_READ(tk_short, Short, from_signed)
    ZORV_READ(tk_long, Long, from_signed)
    ZORV_READ(tk_longlong, LongLong, from_signed)
    ZORV_READ(tk_ushort, UShort, from_unsigned)
    ZORV_READ(tk_ulong, ULong, from_unsigned)
    ZORV_READ(tk_ulonglong, ULongLong, from_unsigned)
    ZORV_READ(tk_float, Float, from_float)
    ZORV_READ(tk_double, Double, from_float)
    ZORV_READ(tk_longdouble, LongDouble, from_float)
#undef ZORV_READ
    case tk_fixed: {
      FixedBase f(tc->fixed_digits(), tc->fixed_scale());
      if (!(a >>= Any::to_fixed(f, tc->fixed_digits(), tc->fixed_scale()))) return FALSE;
      // A fixed-point value travels on as LongDouble, so its precision is limited to what that
      // type can hold.
      v.from_float(static_cast<LongDouble>(f));
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// Whether v rounds to a finite T: up to the largest T and on to below half a step beyond it, where the
// shortest decimal text of the largest float or double lies.
template <class T>
Boolean rounds_finite(const ConstValue& v) {
  const LongDouble max = std::numeric_limits<T>::max();
  // Half the distance between the two largest finite values is added. For Float the step is 2^104,
  // so the limit is 2^128 - 2^103, and 3.4028235e38, slightly above the largest Float, is still
  // accepted.
  const LongDouble limit = max + (max - std::nextafter(std::numeric_limits<T>::max(), T(0))) / 2;
  const LongDouble x = v.to_float();
  // The limit is excluded, since a tie there rounds to infinity. Infinities and NaN are refused as
  // well.
  return -limit < x && x < limit;
}

// Writes v into the destination as its type, when it fits.
Boolean write_number(const ConstValue& v, TypeCode_ptr tc, Any& destination) {
  switch (tc->kind()) {
    case tk_short:
      // The range is tested before the insertion, so a number that does not fit, such as 70000 for
      // a Short, leaves the destination as it was. The other integer cases work the same way.
      return v.signed_range(-32768, 32767) && destination.insert(static_cast<Short>(v.to_signed()));
    case tk_long:
      return v.signed_range(-2147483648LL, 2147483647LL) && destination.insert(static_cast<Long>(v.to_signed()));
    case tk_longlong:
      return v.signed_range(std::numeric_limits<LongLong>::min(), std::numeric_limits<LongLong>::max()) &&
             destination.insert(static_cast<LongLong>(v.to_signed()));
    case tk_ushort:
      return v.unsigned_range(65535) && destination.insert(static_cast<UShort>(v.to_unsigned()));
    case tk_ulong:
      return v.unsigned_range(4294967295ULL) && destination.insert(static_cast<ULong>(v.to_unsigned()));
    case tk_ulonglong:
      return v.unsigned_range(std::numeric_limits<ULongLong>::max()) &&
             destination.insert(static_cast<ULongLong>(v.to_unsigned()));
    case tk_octet:
      return v.unsigned_range(255) && destination.insert(Any::from_octet(static_cast<Octet>(v.to_unsigned())));
    case tk_float:
      return rounds_finite<Float>(v) && destination.insert(static_cast<Float>(v.to_float()));
    case tk_double:
      return rounds_finite<Double>(v) && destination.insert(static_cast<Double>(v.to_float()));
    case tk_longdouble:
      // No range test is needed: this is the form the number already has, so infinities and NaN
      // pass through.
      return destination.insert(v.to_float());
    case tk_fixed: {
      const LongDouble x = v.to_float();
      if (!std::isfinite(x)) return FALSE;
      try {
        FixedBase target(tc->fixed_digits(), tc->fixed_scale());
        // The number is first made a fixed-point value of its own and then assigned to the
        // declared digits and scale; an exception from either step means that it does not fit.
        target = FixedBase(x);
        return destination.insert(Any::from_fixed(target, tc->fixed_digits(), tc->fixed_scale()));
      } catch (const SystemException&) {
        return FALSE;
      }
    }
    default:
      return FALSE;
  }
}

// Narrow and wide strings into either form, within the target's bound.
Boolean convert_string(const Any& a, TypeCode_ptr from, TypeCode_ptr to, Any& destination) {
  // Bound 0 means unbounded. The bound counts characters, and one character becomes one character
  // in either direction, so the source's length can be tested before converting.
  const ULong bound = to->length();
  if (from->kind() == tk_string) {
    const char* s = nullptr;
    if (!(a >>= Any::to_string(s, from->length()))) return FALSE;
    const size_t n = std::strlen(s);
    if (bound != 0 && n > bound) return FALSE;
    if (to->kind() == tk_string) return destination.insert(Any::from_string(s, bound));
    std::wstring wide(n, L'\0');
    // The step through unsigned char keeps codes above 127 positive: where char is signed, 0xE9
    // would otherwise widen to -23 instead of 233.
    for (size_t i = 0; i < n; ++i) wide[i] = static_cast<WChar>(static_cast<unsigned char>(s[i]));
    return destination.insert(Any::from_wstring(wide.c_str(), bound));
  }
  const WChar* s = nullptr;
  if (!(a >>= Any::to_wstring(s, from->length()))) return FALSE;
  const size_t n = std::wcslen(s);
  if (bound != 0 && n > bound) return FALSE;
  if (to->kind() == tk_wstring) return destination.insert(Any::from_wstring(s, bound));
  std::string narrow(n, '\0');
  for (size_t i = 0; i < n; ++i) {
    // One wide character that has no single-octet form, such as code 8364, refuses the whole
    // string. The cast to ULong also catches negative codes.
    if (static_cast<ULong>(s[i]) > 255) return FALSE;
    narrow[i] = static_cast<char>(s[i]);
  }
  return destination.insert(Any::from_string(narrow.c_str(), bound));
}

}  // namespace

Boolean Any::coerce(Any& destination) const {
  // A source without a value has nothing to convert.
  if (!state_ || !state_->valued) return FALSE;
  // Aliases are removed on both sides, so the conversion is chosen by the underlying kinds.
  TypeCode_ptr from = tc_->unalias();
  TypeCode_ptr to = destination.tc_->unalias();
  if (from->equal(to)) {
    // Assignment brings the source's TypeCode along, so the destination then carries the source's
    // alias, if it has one. The conversions below insert into the destination's own type instead.
    destination = *this;
    return TRUE;
  }
  switch (from->kind()) {
    case tk_char: {
      Char c = 0;
      if (to->kind() != tk_wchar || !(*this >>= to_char(c))) return FALSE;
      return destination.insert(from_wchar(static_cast<WChar>(static_cast<unsigned char>(c))));
    }
    case tk_wchar: {
      WChar c = 0;
      // The kind is tested first, so nothing is extracted for a target that cannot take a
      // character, and codes above 255 are refused rather than cut.
      if (to->kind() != tk_char || !(*this >>= to_wchar(c)) || static_cast<ULong>(c) > 255) return FALSE;
      return destination.insert(from_char(static_cast<Char>(c)));
    }
    case tk_string:
    case tk_wstring:
      if (to->kind() != tk_string && to->kind() != tk_wstring) return FALSE;
      return convert_string(*this, from, to, destination);
    default: {
      ConstValue v;
      // Reading comes entirely before writing, so an unsupported source kind leaves the
      // destination unchanged.
      return read_number(*this, from, v) && write_number(v, to, destination);
    }
  }
}

}  // namespace CORBA
