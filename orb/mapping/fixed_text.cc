// Fixed-point values as text. Only ASCII digits, '.', signs and exponents are understood, whatever the locale.
#include <zorv/mapping/exception.h>
#include <zorv/mapping/fixed.h>

#include <algorithm>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "mapping/fixed_natural.h"
#include "mapping/fixed_rounding.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Large enough for any exponent that leaves a scale in 16 bits, small enough that sums of it never overflow.
constexpr std::int64_t kExponentLimit = 1000000000;

// An optionally signed decimal integer at text[at], saturated at the limit; at moves past it.
std::optional<std::int64_t> parse_exponent(std::string_view text, std::size_t& at) {
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at >= text.size() || !is_digit(text[at])) return std::nullopt;
  std::int64_t exponent = 0;
  for (; at < text.size() && is_digit(text[at]); ++at) {
    exponent = std::min(exponent * 10 + (text[at] - '0'), kExponentLimit);
  }
  return negative ? -exponent : exponent;
}

// A decimal number: its digits without the point, to be multiplied by 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

// Reads [+-] digits [. digits] [(e|E) [+-] digits] from text[at], with at least one digit before the exponent, and
// moves at past it.
std::optional<Decimal> parse_decimal(std::string_view text, std::size_t& at) {
  Decimal number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) number.negative = text[at++] == '-';
  std::int64_t fraction = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (is_digit(text[at])) {
      number.digits += text[at];
      if (point) ++fraction;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (number.digits.empty()) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    const std::optional<std::int64_t> exponent = parse_exponent(text, ++at);
    if (!exponent) return std::nullopt;
    number.exponent = *exponent;
  }
  number.exponent -= fraction;
  return number;
}

// The number of a fixed-point literal: white space, the number, an optional 'd' or 'D', white space, nothing else.
std::optional<Decimal> parse_literal(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && is_space(text[at])) ++at;
  std::optional<Decimal> number = parse_decimal(text, at);
  if (at < text.size() && (text[at] == 'd' || text[at] == 'D')) ++at;
  while (at < text.size() && is_space(text[at])) ++at;
  if (at != text.size()) return std::nullopt;
  return number;
}

}  // namespace

void FixedBase::compute_params(const char* text, CORBA::UShort& digits, CORBA::Short& scale, CORBA::UShort maxdigits) {
  std::string_view rest(text);
  std::size_t at = 0;
  while (at < rest.size() && (is_space(rest[at]) || rest[at] == '+' || rest[at] == '-' || rest[at] == '0')) ++at;

  std::int64_t count = 0;
  std::int64_t point = -1;
  std::int64_t first = -1;
  std::int64_t last = 0;
  for (; at < rest.size() && (is_digit(rest[at]) || rest[at] == '.'); ++at) {
    if (rest[at] == '.') {
      point = count;
      continue;
    }
    if (rest[at] != '0') {
      if (first < 0) first = count;
      // Significant digits count from the first non-zero one, however many zeros stand before it.
      if (count - first < maxdigits) last = count + 1;
    }
    ++count;
  }
  if (first < 0) first = 0;
  if (point < 0) point = count;
  std::int64_t exponent = 0;
  if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) exponent = parse_exponent(rest, ++at).value_or(0);

  const std::int64_t scale_found = last - (point + exponent);
  if (scale_found < std::numeric_limits<CORBA::Short>::min() ||
      scale_found > std::numeric_limits<CORBA::Short>::max()) {
    ZORV::raise_fixed_conversion();
  }
  digits = static_cast<CORBA::UShort>(last > first ? last - first : 0);
  scale = static_cast<CORBA::Short>(scale_found);
}

void FixedBase::take_text(const char* text) {
  if (!text) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  const std::optional<Decimal> number = parse_literal(text);
  if (!number) ZORV::raise_fixed_conversion();
  CORBA::UShort digits = 0;
  CORBA::Short scale = 0;
  compute_params(text, digits, scale, 1000);
  if (digits > max_digits) ZORV::raise_fixed_conversion();
  digits_ = digits;
  scale_ = scale;
  value_ = ZORV::fixed_scaled(number->negative, ZORV::FixedNatural::from_text(number->digits),
                              number->exponent + scale_, ZORV::FixedRounding::half_away_from_zero, digits_);
}

std::istream& FixedBase::read(std::istream& in) {
  const std::istream::sentry ready(in);
  if (!ready) return in;
  // The longest run of characters that a number can start with; what it spells is checked afterwards.
  std::string token;
  bool point = false;
  bool exponent = false;
  for (int c = in.peek(); c != std::char_traits<char>::eof(); c = in.peek()) {
    const char ch = static_cast<char>(c);
    const char before = token.empty() ? '\0' : token.back();
    const bool sign_allowed = token.empty() || before == 'e' || before == 'E';
    if (!(is_digit(ch) || ((ch == '+' || ch == '-') && sign_allowed) || (ch == '.' && !point && !exponent) ||
          ((ch == 'e' || ch == 'E') && !exponent && !token.empty()))) {
      break;
    }
    point = point || ch == '.';
    exponent = exponent || ch == 'e' || ch == 'E';
    token += ch;
    in.get();
  }
  std::size_t at = 0;
  const std::optional<Decimal> number = parse_decimal(token, at);
  if (!number || at != token.size()) {
    in.setstate(std::ios_base::failbit);
    return in;
  }
  value_ = ZORV::fixed_scaled(number->negative, ZORV::FixedNatural::from_text(number->digits),
                              number->exponent + scale_, ZORV::FixedRounding::half_away_from_zero, digits_);
  return in;
}

std::ostream& FixedBase::write(std::ostream& out) const {
  std::string text;
  if (value_ < 0) text += '-';
  if (digits_ < scale_) text.append(1, '.').append(static_cast<std::size_t>(scale_ - digits_), '0');
  std::string figures(digits_, '0');
  auto magnitude = static_cast<ZORV::FixedNatural::UInt128>(value_ < 0 ? -value_ : value_);
  for (std::size_t i = figures.size(); i-- > 0; magnitude /= 10) figures[i] = static_cast<char>('0' + magnitude % 10);
  for (int i = 0; i < digits_; ++i) {
    if (i == digits_ - scale_) text += '.';
    text += figures[static_cast<std::size_t>(i)];
  }
  if (scale_ < 0) text.append(static_cast<std::size_t>(-scale_), '0');
  return out << text;
}

std::ostream& operator<<(std::ostream& out, const FixedBase& value) { return value.write(out); }

std::istream& operator>>(std::istream& in, FixedBase& value) { return value.read(in); }
