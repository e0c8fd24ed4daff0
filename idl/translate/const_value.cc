/*
 * Does the arithmetic of constant expressions on a value kept as a typed any, beside the parse
 * node that errors point to. Each arithmetic, bitwise and shift operator overwrites its left
 * operand and returns it, so a caller that needs the old value copies it first. Operands are
 * widened through do_coercion to long double, long long or unsigned long long, and the result
 * stays that wide until get_value or get_int narrows it. The code after each check counts on the
 * error report not returning.
 */
#include "translate/const_value.h"

#include <zorv/base/assert.h>

#include "syntax/idl_error.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

using CORBA::TypeCode_ptr;

// The names of the kinds in error messages, indexed by TCKind; strings add their bound.
constexpr std::array<const char*, 29> kind_names = {"null",
                                                    "void",
                                                    "short",
                                                    "long",
                                                    "unsigned short",
                                                    "unsigned long",
                                                    "float",
                                                    "double",
                                                    "boolean",
                                                    "char",
                                                    "octet",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "long long",
                                                    "unsigned long long",
                                                    "long double",
                                                    "wchar",
                                                    "",
                                                    "fixed"};

// Aliases are stripped first, so a typedef is reported as its underlying type. A string of bound 8
// gives "string<8>", an unbounded one "string<0>", and a kind past the end of the table an empty
// name.
std::string kind_name(TypeCode_ptr tc) {
  const TypeCode_ptr t = tc->unalias();
  const CORBA::ULong kind = static_cast<CORBA::ULong>(t->kind());
  if (kind == CORBA::tk_string) return "string<" + std::to_string(t->length()) + ">";
  if (kind == CORBA::tk_wstring) return "wstring<" + std::to_string(t->length()) + ">";
  return kind < kind_names.size() ? kind_names[kind] : "";
}

CORBA::Any typed(TypeCode_ptr tc) {
  CORBA::Any any;
  any.set_type(tc);
  return any;
}

}  // namespace

Const::Const() = default;

// node_ is set before the body runs because do_coercion reads it when it has an error to report.
// The value goes into an any of its natural type and is then coerced to tc; the other constructors
// that take a type code follow the same path.
Const::Const(TypeCode_ptr tc, CORBA::ULongLong v, ParseNode* node) : node_(node) {
  CORBA::Any a;
  a <<= v;
  value_ = do_coercion(tc, a);
}

Const::Const(TypeCode_ptr tc, const char* s, ParseNode* node) : node_(node) {
  CORBA::Any a;
  a <<= CORBA::Any::from_string(s, 0);
  value_ = do_coercion(tc, a);
}

Const::Const(TypeCode_ptr tc, const CORBA::WChar* s, ParseNode* node) : node_(node) {
  CORBA::Any a;
  a <<= CORBA::Any::from_wstring(s, 0);
  value_ = do_coercion(tc, a);
}

Const::Const(TypeCode_ptr tc, CORBA::Any::from_char c, ParseNode* node) : node_(node) {
  CORBA::Any a;
  a <<= c;
  value_ = do_coercion(tc, a);
}

Const::Const(TypeCode_ptr tc, CORBA::Any::from_wchar c, ParseNode* node) : node_(node) {
  CORBA::Any a;
  a <<= c;
  value_ = do_coercion(tc, a);
}

Const::Const(TypeCode_ptr tc, CORBA::LongDouble d, ParseNode* node) : node_(node) {
  CORBA::Any a;
  a <<= d;
  value_ = do_coercion(tc, a);
}

Const::Const(TypeCode_ptr tc, CORBA::Any::from_boolean b, ParseNode* node) : node_(node) {
  CORBA::Any a;
  a <<= b;
  value_ = do_coercion(tc, a);
}

// Takes ownership of a, which must come from new. The content is moved out and the emptied any
// deleted on return; its type is kept, with no coercion.
Const::Const(CORBA::Any* a, ParseNode* node) : node_(node) {
  ZORV_ASSERT(a != nullptr);
  std::unique_ptr<CORBA::Any> owned(a);
  value_ = std::move(*owned);
}

Const::Const(const Const& other) { copy_const(other); }

Const& Const::operator=(const Const& other) {
  if (this != &other) copy_const(other);
  return *this;
}

void Const::copy_const(const Const& other) {
  value_ = other.value_;
  node_ = other.node_;
}

// Literals are signed where they fit, so that 1 - 2 gives -1 instead of wrapping.
// 9223372036854775808 (2^63) no longer fits and becomes unsigned, which still lets unary minus
// turn it into -2^63.
Const Const::integer_literal(CORBA::ULongLong v, ParseNode* node) {
  const bool fits = v <= static_cast<CORBA::ULongLong>(std::numeric_limits<CORBA::LongLong>::max());
  return Const(fits ? CORBA::_tc_longlong : CORBA::_tc_ulonglong, v, node);
}

CORBA::Any Const::do_coercion(TypeCode_ptr tc, const CORBA::Any& v) const {
  CORBA::Any result = typed(tc);
  if (!v.coerce(result)) {
    CORBA::TypeCode_var from = v.type();
    coercion_error(from.in(), tc);
  }
  return result;
}

void Const::coercion_error(TypeCode_ptr from, TypeCode_ptr to) const {
  const std::string from_name = kind_name(from);
  const std::string to_name = kind_name(to);
  if (node_) IDLError(10, node_, {from_name, to_name}).report();
  IDLError(10, {from_name, to_name}).report();
}

void Const::division_by_zero() const { IDLError::at(node_, "division by zero").report(); }

bool Const::is_floating_pt() const {
  CORBA::TypeCode_var tc = value_.type();
  switch (tc->unalias()->kind()) {
    case CORBA::tk_float:
    case CORBA::tk_double:
    case CORBA::tk_longdouble:
    case CORBA::tk_fixed:
      return true;
    default:
      return false;
  }
}

bool Const::is_signed() const {
  CORBA::TypeCode_var tc = value_.type();
  switch (tc->unalias()->kind()) {
    case CORBA::tk_short:
    case CORBA::tk_long:
    case CORBA::tk_longlong:
      return true;
    default:
      return false;
  }
}

CORBA::Any Const::get_value(TypeCode_ptr tc) const { return do_coercion(tc, value_); }

CORBA::Long Const::get_int() const {
  // Floating and fixed values are refused by their type, before any coercion, so even 2.0 is error
  // 10 here.
  if (is_floating_pt()) {
    CORBA::TypeCode_var tc = value_.type();
    coercion_error(tc.in(), CORBA::_tc_long);
  }
  CORBA::Long v = 0;
  const bool taken = do_coercion(CORBA::_tc_long, value_) >>= v;
  ZORV_ASSERT(taken);
  return v;
}

// After the coercion the any holds exactly the type that >>= extracts, so a value that cannot be
// converted is reported as error 10 before the assertion is reached. as_unsigned and as_floating
// work alike.
CORBA::LongLong Const::as_signed() const {
  CORBA::LongLong v = 0;
  const bool taken = do_coercion(CORBA::_tc_longlong, value_) >>= v;
  ZORV_ASSERT(taken);
  return v;
}

CORBA::ULongLong Const::as_unsigned() const {
  CORBA::ULongLong v = 0;
  const bool taken = do_coercion(CORBA::_tc_ulonglong, value_) >>= v;
  ZORV_ASSERT(taken);
  return v;
}

CORBA::LongDouble Const::as_floating() const {
  CORBA::LongDouble v = 0;
  const bool taken = do_coercion(CORBA::_tc_longdouble, value_) >>= v;
  ZORV_ASSERT(taken);
  return v;
}

// One floating operand makes the operation floating; failing that, one signed operand makes it
// signed, unlike C++, where unsigned wins between 64-bit types. A long long 3 minus an unsigned
// long long 5 is therefore -2. Kinds in neither group, such as octet or boolean, count as unsigned
// here.
Const::Arithmetic Const::arithmetic(const Const& right) const {
  if (is_floating_pt() || right.is_floating_pt()) return Arithmetic::floating;
  if (is_signed() || right.is_signed()) return Arithmetic::signed_integer;
  return Arithmetic::unsigned_integer;
}

namespace {

// The right operand is coerced at the left operand's position.
Const at(const Const& right, ParseNode* node) {
  CORBA::Any* value = new CORBA::Any(right.get_any());
  return Const(value, node);
}

// The C++ type T fixes the type of the any, and with it how is_signed and is_floating_pt class
// this result in the next operation.
template <class T>
CORBA::Any holding(T v) {
  CORBA::Any a;
  a <<= v;
  return a;
}

// The integer operators answer FALSE for a result that does not fit its 64 bits. An unsigned difference below zero
// wraps instead, so that 1u - 2u is 2^64-1, as the mapping of unsigned arithmetic gives.
struct Add {
  // combine calls the two-argument form for floating operands and the three-argument form for
  // integers. 2^63-1 plus 1 is refused as long long but gives 2^63 as unsigned long long.
  CORBA::LongDouble operator()(CORBA::LongDouble a, CORBA::LongDouble b) const { return a + b; }
  template <class T>
  bool operator()(T a, T b, T& result) const {
    return !__builtin_add_overflow(a, b, &result);
  }
};

struct Subtract {
  CORBA::LongDouble operator()(CORBA::LongDouble a, CORBA::LongDouble b) const { return a - b; }
  bool operator()(CORBA::LongLong a, CORBA::LongLong b, CORBA::LongLong& result) const {
    return !__builtin_sub_overflow(a, b, &result);
  }
  bool operator()(CORBA::ULongLong a, CORBA::ULongLong b, CORBA::ULongLong& result) const {
    result = a - b;
    return true;
  }
};

struct Multiply {
  CORBA::LongDouble operator()(CORBA::LongDouble a, CORBA::LongDouble b) const { return a * b; }
  template <class T>
  bool operator()(T a, T b, T& result) const {
    return !__builtin_mul_overflow(a, b, &result);
  }
};

constexpr CORBA::LongLong min_longlong = std::numeric_limits<CORBA::LongLong>::min();

}  // namespace

void Const::out_of_range() const { IDLError::at(node_, "integer expression out of range").report(); }

// r carries the right value with the left node, so a conversion error in either operand names the
// left one's place. value_ is replaced only after both operands are read and op has accepted them.
template <class Op>
Const& Const::combine(const Const& right, Op op) {
  const Const r = at(right, node_);
  switch (arithmetic(right)) {
    // The left operand is converted before the right one, so that its error is the one reported.
    case Arithmetic::floating: {
      const CORBA::LongDouble a = as_floating(), b = r.as_floating();
      value_ = holding(static_cast<CORBA::LongDouble>(op(a, b)));
      break;
    }
    case Arithmetic::signed_integer: {
      const CORBA::LongLong a = as_signed(), b = r.as_signed();
      CORBA::LongLong result = 0;
      if (!op(a, b, result)) out_of_range();
      value_ = holding(result);
      break;
    }
    case Arithmetic::unsigned_integer: {
      const CORBA::ULongLong a = as_unsigned(), b = r.as_unsigned();
      CORBA::ULongLong result = 0;
      if (!op(a, b, result)) out_of_range();
      value_ = holding(result);
      break;
    }
  }
  return *this;
}

Const& Const::operator+(const Const& right) { return combine(right, Add()); }
Const& Const::operator-(const Const& right) { return combine(right, Subtract()); }
Const& Const::operator*(const Const& right) { return combine(right, Multiply()); }

// Zero is tested in the floating branch too, so that 1.0 / 0.0 is an error and not infinity.
Const& Const::operator/(const Const& right) {
  const Const r = at(right, node_);
  switch (arithmetic(right)) {
    case Arithmetic::floating: {
      const CORBA::LongDouble a = as_floating(), b = r.as_floating();
      if (b == 0) division_by_zero();
      value_ = holding(a / b);
      break;
    }
    case Arithmetic::signed_integer: {
      const CORBA::LongLong a = as_signed(), b = r.as_signed();
      if (b == 0) division_by_zero();
      // The one quotient that does not fit: -2^63 / -1.
      if (a == min_longlong && b == -1) out_of_range();
      value_ = holding(a / b);
      break;
    }
    case Arithmetic::unsigned_integer: {
      const CORBA::ULongLong a = as_unsigned(), b = r.as_unsigned();
      if (b == 0) division_by_zero();
      value_ = holding(a / b);
      break;
    }
  }
  return *this;
}

// The remainder is taken in long long whatever the operand types are, and has the sign of the left
// operand: -7 % 3 is -1.
Const& Const::operator%(const Const& right) {
  const Const r = at(right, node_);
  const CORBA::LongLong a = as_signed(), b = r.as_signed();
  if (b == 0) division_by_zero();
  // -2^63 % -1 is undefined in C++ because its quotient overflows, so a divisor of -1, whose
  // remainder is 0 for every integer, is answered without dividing.
  value_ = holding(b == -1 ? CORBA::LongLong{0} : a % b);
  return *this;
}

// The result is unsigned even when both operands were signed, and that carries into later
// arithmetic: (1|2) - (4|0) wraps to 2^64-1, while (1|2) - 4 meets a signed literal and gives -1.
template <class Op>
Const& Const::bitwise(const Const& right, Op op) {
  const Const r = at(right, node_);
  const CORBA::ULongLong a = as_unsigned(), b = r.as_unsigned();
  value_ = holding(static_cast<CORBA::ULongLong>(op(a, b)));
  return *this;
}

Const& Const::operator|(const Const& right) { return bitwise(right, std::bit_or<>()); }
Const& Const::operator^(const Const& right) { return bitwise(right, std::bit_xor<>()); }
Const& Const::operator&(const Const& right) { return bitwise(right, std::bit_and<>()); }

// IDL allows shift counts from 0 to 63; a left shift must not push set bits out of the 64.
Const& Const::operator<<(const Const& right) {
  return shift(right, [this](CORBA::ULongLong a, CORBA::ULongLong b) {
    // The top b bits are the ones that would be lost, and a >> (64 - b) isolates them: 1 << 63
    // passes, as 1 >> 1 is 0, but 2 << 63 fails, as 2 >> 1 is 1. A count of 0 is kept out because
    // shifting by 64 is undefined.
    if (b != 0 && (a >> (64 - b)) != 0) out_of_range();
    return a << b;
  });
}

Const& Const::operator>>(const Const& right) {
  return shift(right, [](CORBA::ULongLong a, CORBA::ULongLong b) { return a >> b; });
}

template <class Op>
Const& Const::shift(const Const& right, Op op) {
  const Const r = at(right, node_);
  const CORBA::ULongLong a = as_unsigned(), b = r.as_unsigned();
  // Must come before op: both shift lambdas need a count below 64.
  if (b >= 64) IDLError::at(node_, "shift count out of range").report();
  value_ = holding(static_cast<CORBA::ULongLong>(op(a, b)));
  return *this;
}

// An unsigned operand comes out as long long, so negation moves later arithmetic to the signed
// case.
Const& Const::operator-() {
  if (is_floating_pt()) {
    value_ = holding(-as_floating());
  } else if (is_signed()) {
    const CORBA::LongLong v = as_signed();
    if (v == min_longlong) out_of_range();
    value_ = holding(-v);
  } else {
    // Only magnitudes up to 2^63 have a negative long long.
    const CORBA::ULongLong v = as_unsigned();
    if (v > static_cast<CORBA::ULongLong>(std::numeric_limits<CORBA::LongLong>::max()) + 1) {
      coercion_error(CORBA::_tc_ulonglong, CORBA::_tc_longlong);
    }
    // The subtraction is unsigned, where it cannot overflow, and the cast reads the bits as
    // signed: 5 becomes 2^64-5 and then -5, and 2^63 stays itself and becomes -2^63.
    value_ = holding(static_cast<CORBA::LongLong>(0 - v));
  }
  return *this;
}

// All 64 bits flip and the result is unsigned, so ~0 is 2^64-1 and not -1.
Const& Const::operator~() {
  value_ = holding(static_cast<CORBA::ULongLong>(~as_unsigned()));
  return *this;
}
