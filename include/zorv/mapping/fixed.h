// The IDL fixed-point type: a decimal number of at most 31 significant digits, of which `scale` lie after the point.
//
// A value is held exactly, as the integer value × 10^scale, so that no digit is lost through any number of copies,
// marshalling round trips or conversions to text. Every operation rounds its exact result half away from zero to the
// scale of its result and then keeps the declared number of digits: the higher digits are dropped without an error.
// Values that no fixed-point type can hold (more than 31 digits, an infinite or undefined number, a quotient by zero)
// raise CORBA::DATA_CONVERSION. A value is a plain object, used by one thread at a time.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/var.h>

#include <iosfwd>
#include <type_traits>

class FixedBase {
 public:
  // The exchange form with the encoders and anys: one octet per decimal digit (0 to 9), most significant first and
  // padded with zeros to the declared number of digits, then a sign octet, 1 for a negative value and 0 otherwise.
  using FixedValue = SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>;
  using FixedValue_var = TSeqVar<FixedValue>;

  // The most digits a fixed-point type can declare.
  static constexpr CORBA::UShort max_digits = 31;

  // Zero of no digits: whatever is assigned to it stays zero.
  FixedBase() = default;
  // Zero of the given type.
  FixedBase(CORBA::UShort digits, CORBA::Short scale);
  FixedBase(const FixedBase& other) = default;
  // The type of a number is its significant digits: 1200 has 2 digits and scale -2, 0.005 one digit and scale 3.
  FixedBase(int number);
  FixedBase(unsigned number);
  FixedBase(long number);
  FixedBase(unsigned long number);
  FixedBase(long long number);
  FixedBase(unsigned long long number);
  // Binary floating numbers keep at most 14 significant digits, enough to undo the error of writing a decimal
  // literal in binary: 0.3 has one digit and scale 1, though the number given is a little below 0.3.
  FixedBase(CORBA::Double number);
  FixedBase(CORBA::LongDouble number);
  // A decimal literal such as "-12.50", "1.5e3" or "1.5d", with optional white space around it; the number is taken
  // exactly.
  FixedBase(const char* text);
  ~FixedBase() = default;

  // Converts to the target's digits and scale; the target keeps its type.
  FixedBase& operator=(const FixedBase& other);

  // The integral part; CORBA::DATA_CONVERSION when it does not fit.
  operator CORBA::LongLong() const;
  // The nearest floating number.
  operator CORBA::LongDouble() const;

  // The same digits at another scale, rounded half away from zero or cut toward zero.
  FixedBase round(CORBA::UShort scale) const;
  FixedBase truncate(CORBA::UShort scale) const;

  // A new digit sequence of fixed_digits() + 1 octets, owned by the caller.
  FixedValue* to_digits() const;
  // Takes the value from a digit sequence of fixed_digits() + 1 octets; a digit above 9 raises
  // CORBA::DATA_CONVERSION and changes nothing.
  void from_digits(const FixedValue& digits);

  // Reads a decimal number into this value's digits and scale; on a malformed number the stream fails and the value
  // stays.
  std::istream& read(std::istream& in);
  // Every declared digit, leading zeros included, with the point at the scale: 001.50, .005, 1200.
  std::ostream& write(std::ostream& out) const;

  // Each computes into r, whose digits and scale the caller has set. r may be one of the operands.
  static void add(FixedBase& r, const FixedBase& a, FixedBase b);
  static void sub(FixedBase& r, const FixedBase& a, FixedBase b);
  static void mul(FixedBase& r, const FixedBase& a, FixedBase b);
  // CORBA::DATA_CONVERSION for a zero divisor.
  static void div(FixedBase& r, const FixedBase& a, FixedBase b);
  static void neg(FixedBase& r, const FixedBase& a);
  // Non-zero when the relation holds; the scales need not agree.
  static int eq(const FixedBase& a, const FixedBase& b);
  static int lt(const FixedBase& a, const FixedBase& b);
  static int le(const FixedBase& a, const FixedBase& b);

  FixedBase& operator+=(const FixedBase& other);
  FixedBase& operator-=(const FixedBase& other);
  FixedBase& operator*=(const FixedBase& other);
  FixedBase& operator/=(const FixedBase& other);
  FixedBase& operator++();
  FixedBase operator++(int);
  FixedBase& operator--();
  FixedBase operator--(int);
  FixedBase operator+() const;
  FixedBase operator-() const;
  CORBA::Boolean operator!() const;

  CORBA::UShort fixed_digits() const { return digits_; }
  CORBA::Short fixed_scale() const { return scale_; }

  // The type of a decimal text: the count of its significant digits, from the first non-zero digit to the last
  // non-zero one among the first maxdigits, and the scale that puts the last of them in the units. Leading white
  // space, signs and zeros are skipped; an exponent after 'e' or 'E' moves the point. A scale that does not fit 16
  // bits raises CORBA::DATA_CONVERSION.
  static void compute_params(const char* text, CORBA::UShort& digits, CORBA::Short& scale, CORBA::UShort maxdigits);

 private:
  __extension__ typedef __int128 Int128;

  template <class Float>
  void take_floating(Float number);
  template <class Integer>
  void take_integer(Integer number);
  void take_text(const char* text);
  static void sum(FixedBase& r, const FixedBase& a, const FixedBase& b, bool subtract);
  // Negative, zero or positive as a is less than, equal to or greater than b.
  static int order(const FixedBase& a, const FixedBase& b);

  CORBA::UShort digits_ = 0;
  CORBA::Short scale_ = 0;
  // The value × 10^scale, with the value's sign; its magnitude is always below 10^digits.
  Int128 value_ = 0;
};

FixedBase operator+(const FixedBase& a, const FixedBase& b);
FixedBase operator-(const FixedBase& a, const FixedBase& b);
FixedBase operator*(const FixedBase& a, const FixedBase& b);
// The quotient has the dividend's digits and scale.
FixedBase operator/(const FixedBase& a, const FixedBase& b);

CORBA::Boolean operator==(const FixedBase& a, const FixedBase& b);
CORBA::Boolean operator!=(const FixedBase& a, const FixedBase& b);
CORBA::Boolean operator<(const FixedBase& a, const FixedBase& b);
CORBA::Boolean operator<=(const FixedBase& a, const FixedBase& b);
CORBA::Boolean operator>(const FixedBase& a, const FixedBase& b);
CORBA::Boolean operator>=(const FixedBase& a, const FixedBase& b);

std::ostream& operator<<(std::ostream& out, const FixedBase& value);
std::istream& operator>>(std::istream& in, FixedBase& value);

// The C++ type of the IDL type fixed<Digits, Scale>. Whatever it is given is converted to its own type.
template <CORBA::UShort Digits, CORBA::Short Scale>
class FixedTmpl : public FixedBase {
  static_assert(Digits <= FixedBase::max_digits, "a fixed-point type has at most 31 digits");

 public:
  FixedTmpl() : FixedBase(Digits, Scale) {}
  FixedTmpl(const FixedTmpl& other) = default;
  FixedTmpl(const FixedBase& other) : FixedBase(Digits, Scale) { FixedBase::operator=(other); }
  template <class Number, std::enable_if_t<std::is_arithmetic_v<Number>, int> = 0>
  FixedTmpl(Number number) : FixedTmpl(FixedBase(number)) {}
  FixedTmpl(const char* text) : FixedTmpl(FixedBase(text)) {}

  FixedTmpl& operator=(const FixedTmpl& other) = default;
  FixedTmpl& operator=(const FixedBase& other) {
    FixedBase::operator=(other);
    return *this;
  }
  template <class Number, std::enable_if_t<std::is_arithmetic_v<Number>, int> = 0>
  FixedTmpl& operator=(Number number) {
    return *this = FixedBase(number);
  }
  FixedTmpl& operator=(const char* text) { return *this = FixedBase(text); }
};
