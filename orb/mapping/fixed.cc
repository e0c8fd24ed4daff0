#include <zorv/base/assert.h>
#include <zorv/mapping/fixed.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "mapping/fixed_natural.h"
#include "mapping/fixed_rounding.h"

using ZORV::FixedNatural;
using ZORV::FixedRounding;

namespace {

constexpr auto kRound = FixedRounding::half_away_from_zero;

// Every floating number keeps this many significant digits, fewer than a 64-bit IEEE double holds, so that the error
// of binary rounding never shows among them. A long double keeps no more, so that a constant of the generated code,
// written as a long double literal, gets the digits and scale that its text shows.
constexpr CORBA::UShort kFloatingDigits = 14;

FixedNatural magnitude_of(ZORV::FixedInt128 value) {
  using UInt128 = FixedNatural::UInt128;
  return FixedNatural(value < 0 ? UInt128{0} - static_cast<UInt128>(value) : static_cast<UInt128>(value));
}

// A result type of the free operators; a scale beyond 16 bits has no type to hold it.
FixedBase result_type(int digits, int scale) {
  if (scale < std::numeric_limits<CORBA::Short>::min() || scale > std::numeric_limits<CORBA::Short>::max()) {
    ZORV::raise_fixed_conversion();
  }
  return FixedBase(static_cast<CORBA::UShort>(digits), static_cast<CORBA::Short>(scale));
}

const FixedBase& one() {
  static const FixedBase value(1);
  return value;
}

}  // namespace

FixedBase::FixedBase(CORBA::UShort digits, CORBA::Short scale) : digits_(digits), scale_(scale) {
  if (digits > max_digits) ZORV::raise_fixed_conversion();
}

FixedBase::FixedBase(int number) { take_integer(number); }
FixedBase::FixedBase(unsigned number) { take_integer(number); }
FixedBase::FixedBase(long number) { take_integer(number); }
FixedBase::FixedBase(unsigned long number) { take_integer(number); }
FixedBase::FixedBase(long long number) { take_integer(number); }
FixedBase::FixedBase(unsigned long long number) { take_integer(number); }
FixedBase::FixedBase(CORBA::Double number) { take_floating(number); }
FixedBase::FixedBase(CORBA::LongDouble number) { take_floating(number); }
FixedBase::FixedBase(const char* text) { take_text(text); }

template <class Integer>
void FixedBase::take_integer(Integer number) {
  char text[24];
  *std::to_chars(text, text + sizeof text - 1, number).ptr = '\0';
  compute_params(text, digits_, scale_, 1000);
  value_ = ZORV::fixed_scaled(number < 0, magnitude_of(number), scale_, kRound, digits_);
}

template <class Float>
void FixedBase::take_floating(Float number) {
  if (!std::isfinite(number)) ZORV::raise_fixed_conversion();
  int exponent = 0;
  const Float fraction = std::frexp(number, &exponent);

  // The number as written in decimal: raised by a few units in the last place, so that a number stored a little
  // below its decimal form (0.3 as 0.2999...) shows that form in its first digits, and cut to the digits that are
  // not noise.
  const Float corrected = std::fabs(number) + std::ldexp(Float{1}, exponent - 51);
  char text[64];
  *std::to_chars(text, text + sizeof text - 1, corrected, std::chars_format::scientific, 31).ptr = '\0';
  compute_params(text, digits_, scale_, kFloatingDigits);

  // The value is the exact binary number, mantissa × 2^power, at that scale.
  constexpr int kBits = std::numeric_limits<Float>::digits;
  static_assert(kBits <= 64, "the mantissa is taken in 64 bits");
  FixedNatural magnitude(static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), kBits)));
  std::int64_t shift = scale_;
  const int power = exponent - kBits;
  if (power >= 0) {
    magnitude.multiply_by_power_of_two(static_cast<std::size_t>(power));
  } else {
    // 2^-n is 5^n × 10^-n.
    magnitude.multiply_by_power_of_five(static_cast<std::size_t>(-power));
    shift += power;
  }
  value_ = ZORV::fixed_scaled(number < 0, magnitude, shift, kRound, digits_);
}

FixedBase& FixedBase::operator=(const FixedBase& other) {
  value_ = ZORV::fixed_scaled(other.value_ < 0, magnitude_of(other.value_), std::int64_t{scale_} - other.scale_, kRound,
                              digits_);
  return *this;
}

FixedBase::operator CORBA::LongLong() const {
  Int128 whole = 0;
  if (scale_ >= 0) {
    if (scale_ <= 38) whole = value_ / ZORV::fixed_power_of_ten(static_cast<unsigned>(scale_));
  } else if (value_ != 0) {
    const auto up = static_cast<unsigned>(-scale_);
    const Int128 limit = ZORV::fixed_power_of_ten(19);
    if (up >= 19 || (value_ < 0 ? -value_ : value_) > limit / ZORV::fixed_power_of_ten(up)) {
      ZORV::raise_fixed_conversion();
    }
    whole = value_ * ZORV::fixed_power_of_ten(up);
  }
  if (whole < LLONG_MIN || whole > LLONG_MAX) ZORV::raise_fixed_conversion();
  return static_cast<CORBA::LongLong>(whole);
}

FixedBase::operator CORBA::LongDouble() const {
  // value × 10^-scale spelled in decimal, which the conversion from text rounds correctly.
  char text[64];
  char* end = text + 40;
  for (FixedNatural::UInt128 magnitude = magnitude_of(value_).to_uint128(); magnitude != 0 || end == text + 40;
       magnitude /= 10) {
    *--end = static_cast<char>('0' + static_cast<int>(magnitude % 10));
  }
  if (value_ < 0) *--end = '-';
  const char* begin = end;
  end = text + 40;
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, -static_cast<int>(scale_)).ptr;

  CORBA::LongDouble number = 0;
  const auto result = std::from_chars(begin, end, number);
  if (result.ec == std::errc::result_out_of_range) {
    const CORBA::LongDouble size = scale_ < 0 ? std::numeric_limits<CORBA::LongDouble>::infinity() : 0;
    number = value_ < 0 ? -size : size;
  }
  return number;
}

FixedBase FixedBase::round(CORBA::UShort scale) const {
  FixedBase rounded(digits_, static_cast<CORBA::Short>(scale));
  rounded.value_ = ZORV::fixed_scaled(value_ < 0, magnitude_of(value_), std::int64_t{scale} - scale_, kRound, digits_);
  return rounded;
}

FixedBase FixedBase::truncate(CORBA::UShort scale) const {
  FixedBase cut(digits_, static_cast<CORBA::Short>(scale));
  cut.value_ = ZORV::fixed_scaled(value_ < 0, magnitude_of(value_), std::int64_t{scale} - scale_,
                                  FixedRounding::toward_zero, digits_);
  return cut;
}

FixedBase::FixedValue* FixedBase::to_digits() const {
  auto* sequence = new FixedValue;
  sequence->length(digits_ + 1u);
  FixedNatural::UInt128 magnitude = magnitude_of(value_).to_uint128();
  for (CORBA::ULong i = digits_; i-- > 0; magnitude /= 10) (*sequence)[i] = static_cast<CORBA::Octet>(magnitude % 10);
  (*sequence)[digits_] = value_ < 0 ? 1 : 0;
  return sequence;
}

void FixedBase::from_digits(const FixedValue& digits) {
  ZORV_ASSERT(digits.length() == digits_ + 1u);
  Int128 value = 0;
  for (CORBA::ULong i = 0; i < digits_; ++i) {
    if (digits[i] > 9) ZORV::raise_fixed_conversion();
    value = value * 10 + digits[i];
  }
  value_ = digits[digits_] != 0 ? -value : value;
}

void FixedBase::sum(FixedBase& r, const FixedBase& a, const FixedBase& b, bool subtract) {
  // Both operands are brought exactly to the finer of their scales.
  const CORBA::Short scale = std::max(a.scale_, b.scale_);
  FixedNatural x = magnitude_of(a.value_);
  FixedNatural y = magnitude_of(b.value_);
  x.shift_up(static_cast<std::size_t>(scale - a.scale_));
  y.shift_up(static_cast<std::size_t>(scale - b.scale_));
  const bool x_negative = a.value_ < 0;
  const bool y_negative = (b.value_ < 0) != subtract;

  FixedNatural total;
  bool negative = x_negative;
  if (x_negative == y_negative) {
    total = x + y;
  } else if (compare(x, y) >= 0) {
    total = x - y;
  } else {
    total = y - x;
    negative = y_negative;
  }
  r.value_ = ZORV::fixed_scaled(negative, total, std::int64_t{r.scale_} - scale, kRound, r.digits_);
}

void FixedBase::add(FixedBase& r, const FixedBase& a, FixedBase b) { sum(r, a, b, false); }

void FixedBase::sub(FixedBase& r, const FixedBase& a, FixedBase b) { sum(r, a, b, true); }

void FixedBase::mul(FixedBase& r, const FixedBase& a, FixedBase b) {
  // The product of two 31-digit values has up to 62 digits, all of which count until the result is rounded.
  const FixedNatural product = magnitude_of(a.value_) * magnitude_of(b.value_);
  r.value_ = ZORV::fixed_scaled((a.value_ < 0) != (b.value_ < 0), product, std::int64_t{r.scale_} - a.scale_ - b.scale_,
                                kRound, r.digits_);
}

void FixedBase::div(FixedBase& r, const FixedBase& a, FixedBase b) {
  if (b.value_ == 0) ZORV::raise_fixed_conversion();
  const bool negative = (a.value_ < 0) != (b.value_ < 0);
  const FixedNatural::UInt128 divisor = magnitude_of(b.value_).to_uint128();
  FixedNatural dividend = magnitude_of(a.value_);
  // The quotient at r's scale is |a| × 10^shift / |b|. It is taken with one digit more than r keeps, for rounding;
  // a quotient that needs no digits of the dividend's fraction is the plain integer quotient moved down.
  const std::int64_t shift = std::int64_t{b.scale_} - a.scale_ + r.scale_;
  if (shift >= 0) {
    dividend.shift_up(static_cast<std::size_t>(shift + 1));
    r.value_ = ZORV::fixed_scaled(negative, dividend.divided_by(divisor), -1, kRound, r.digits_);
  } else {
    r.value_ = ZORV::fixed_scaled(negative, dividend.divided_by(divisor), shift, kRound, r.digits_);
  }
}

void FixedBase::neg(FixedBase& r, const FixedBase& a) {
  r.value_ =
      ZORV::fixed_scaled(a.value_ > 0, magnitude_of(a.value_), std::int64_t{r.scale_} - a.scale_, kRound, r.digits_);
}

int FixedBase::order(const FixedBase& a, const FixedBase& b) {
  if (a.scale_ == b.scale_) return a.value_ < b.value_ ? -1 : (a.value_ > b.value_ ? 1 : 0);
  const int a_sign = (a.value_ > 0) - (a.value_ < 0);
  const int b_sign = (b.value_ > 0) - (b.value_ < 0);
  if (a_sign != b_sign) return a_sign < b_sign ? -1 : 1;
  if (a_sign == 0) return 0;

  // The magnitudes at the finer scale: when their lengths differ, the lengths decide; when they agree, the operand
  // not moved has at most 31 digits, so neither grows past that.
  const CORBA::Short scale = std::max(a.scale_, b.scale_);
  FixedNatural x = magnitude_of(a.value_);
  FixedNatural y = magnitude_of(b.value_);
  const std::int64_t x_length = static_cast<std::int64_t>(x.digit_count()) + scale - a.scale_;
  const std::int64_t y_length = static_cast<std::int64_t>(y.digit_count()) + scale - b.scale_;
  int larger = 0;
  if (x_length != y_length) {
    larger = x_length < y_length ? -1 : 1;
  } else {
    x.shift_up(static_cast<std::size_t>(scale - a.scale_));
    y.shift_up(static_cast<std::size_t>(scale - b.scale_));
    larger = compare(x, y);
  }
  return a_sign > 0 ? larger : -larger;
}

int FixedBase::eq(const FixedBase& a, const FixedBase& b) { return order(a, b) == 0; }
int FixedBase::lt(const FixedBase& a, const FixedBase& b) { return order(a, b) < 0; }
int FixedBase::le(const FixedBase& a, const FixedBase& b) { return order(a, b) <= 0; }

FixedBase& FixedBase::operator+=(const FixedBase& other) {
  add(*this, *this, other);
  return *this;
}

FixedBase& FixedBase::operator-=(const FixedBase& other) {
  sub(*this, *this, other);
  return *this;
}

FixedBase& FixedBase::operator*=(const FixedBase& other) {
  mul(*this, *this, other);
  return *this;
}

FixedBase& FixedBase::operator/=(const FixedBase& other) {
  div(*this, *this, other);
  return *this;
}

FixedBase& FixedBase::operator++() { return *this += one(); }
FixedBase& FixedBase::operator--() { return *this -= one(); }

FixedBase FixedBase::operator++(int) {
  const FixedBase old = *this;
  add(*this, old, one());
  return old;
}

FixedBase FixedBase::operator--(int) {
  const FixedBase old = *this;
  sub(*this, old, one());
  return old;
}

FixedBase FixedBase::operator+() const { return *this; }

FixedBase FixedBase::operator-() const {
  FixedBase negated(digits_, scale_);
  neg(negated, *this);
  return negated;
}

CORBA::Boolean FixedBase::operator!() const { return value_ == 0; }

FixedBase operator+(const FixedBase& a, const FixedBase& b) {
  // Room for the finer scale, the longer integral part and one carry.
  const int scale = std::max(a.fixed_scale(), b.fixed_scale());
  const int whole = std::max(a.fixed_digits() - a.fixed_scale(), b.fixed_digits() - b.fixed_scale());
  FixedBase r = scale + whole + 1 > FixedBase::max_digits ? result_type(FixedBase::max_digits, 30 - whole)
                                                          : result_type(scale + whole + 1, scale);
  FixedBase::add(r, a, b);
  return r;
}

FixedBase operator-(const FixedBase& a, const FixedBase& b) {
  const int scale = std::max(a.fixed_scale(), b.fixed_scale());
  const int whole = std::max(a.fixed_digits() - a.fixed_scale(), b.fixed_digits() - b.fixed_scale());
  FixedBase r = scale + whole + 1 > FixedBase::max_digits ? result_type(FixedBase::max_digits, 30 - whole)
                                                          : result_type(scale + whole + 1, scale);
  FixedBase::sub(r, a, b);
  return r;
}

FixedBase operator*(const FixedBase& a, const FixedBase& b) {
  // Every digit of the product, less those of its fraction that do not fit.
  const int digits = a.fixed_digits() + b.fixed_digits();
  const int scale = a.fixed_scale() + b.fixed_scale();
  const int excess = std::max(0, digits - FixedBase::max_digits);
  FixedBase r = result_type(digits - excess, scale - excess);
  FixedBase::mul(r, a, b);
  return r;
}

FixedBase operator/(const FixedBase& a, const FixedBase& b) {
  FixedBase r(a.fixed_digits(), a.fixed_scale());
  FixedBase::div(r, a, b);
  return r;
}

CORBA::Boolean operator==(const FixedBase& a, const FixedBase& b) { return FixedBase::eq(a, b); }
CORBA::Boolean operator!=(const FixedBase& a, const FixedBase& b) { return !FixedBase::eq(a, b); }
CORBA::Boolean operator<(const FixedBase& a, const FixedBase& b) { return FixedBase::lt(a, b); }
CORBA::Boolean operator<=(const FixedBase& a, const FixedBase& b) { return FixedBase::le(a, b); }
CORBA::Boolean operator>(const FixedBase& a, const FixedBase& b) { return !FixedBase::le(a, b); }
CORBA::Boolean operator>=(const FixedBase& a, const FixedBase& b) { return !FixedBase::lt(a, b); }
