// The value of an IDL constant expression while the front end evaluates it: a literal, a constant of the repository
// or the result of one of IDL's operators, held in an any together with the parse node it came from. Every type and
// range rule is the any's coercion; every error ends the compilation at the node's position. A plain value, used by
// the compiler's one thread.
#pragma once

#include <zorv/types/any.h>
#include <zorv/types/typecode.h>

class ParseNode;

class Const {
 public:
  Const();
  // Each typed constructor coerces its value to tc; a value that does not fit ends the compilation.
  Const(CORBA::TypeCode_ptr tc, CORBA::ULongLong v, ParseNode* node);
  Const(CORBA::TypeCode_ptr tc, const char* s, ParseNode* node);
  Const(CORBA::TypeCode_ptr tc, const CORBA::WChar* s, ParseNode* node);
  Const(CORBA::TypeCode_ptr tc, CORBA::Any::from_char c, ParseNode* node);
  Const(CORBA::TypeCode_ptr tc, CORBA::Any::from_wchar c, ParseNode* node);
  Const(CORBA::TypeCode_ptr tc, CORBA::LongDouble d, ParseNode* node);
  Const(CORBA::TypeCode_ptr tc, CORBA::Any::from_boolean b, ParseNode* node);
  // Takes a (not null) and keeps its value as it is.
  Const(CORBA::Any* a, ParseNode* node);
  Const(const Const& other);
  Const& operator=(const Const& other);
  ~Const() = default;

  // An integer literal: a long long, or an unsigned long long when it is above 2^63-1.
  static Const integer_literal(CORBA::ULongLong v, ParseNode* node);

  // The value coerced to tc.
  CORBA::Any get_value(CORBA::TypeCode_ptr tc) const;
  CORBA::Any get_any() const { return value_; }
  ParseNode* get_parse_node() const { return node_; }
  // The value as a long, for array sizes and bounds; a floating value is no size and ends the compilation.
  CORBA::Long get_int() const;

  // Each changes *this, which keeps its position, and returns it. Floating operands give a long double, else signed
  // ones a long long, else an unsigned long long. An integer result that does not fit its 64 bits and a shift count
  // above 63 end the compilation; only an unsigned difference wraps modulo 2^64.
  Const& operator|(const Const& right);
  Const& operator^(const Const& right);
  Const& operator&(const Const& right);
  Const& operator>>(const Const& right);
  Const& operator<<(const Const& right);
  Const& operator+(const Const& right);
  Const& operator-(const Const& right);
  Const& operator*(const Const& right);
  Const& operator/(const Const& right);
  Const& operator%(const Const& right);
  Const& operator-();
  Const& operator~();

 private:
  enum class Arithmetic { floating, signed_integer, unsigned_integer };

  CORBA::Any do_coercion(CORBA::TypeCode_ptr tc, const CORBA::Any& v) const;
  [[noreturn]] void coercion_error(CORBA::TypeCode_ptr from, CORBA::TypeCode_ptr to) const;
  [[noreturn]] void division_by_zero() const;
  [[noreturn]] void out_of_range() const;
  bool is_floating_pt() const;
  bool is_signed() const;
  void copy_const(const Const& other);

  Arithmetic arithmetic(const Const& right) const;
  // *this op right in the arithmetic of the operands' kinds, or on 64 unsigned bits.
  template <class Op>
  Const& combine(const Const& right, Op op);
  template <class Op>
  Const& bitwise(const Const& right, Op op);
  template <class Op>
  Const& shift(const Const& right, Op op);
  CORBA::LongLong as_signed() const;
  CORBA::ULongLong as_unsigned() const;
  CORBA::LongDouble as_floating() const;

  CORBA::Any value_;
  ParseNode* node_ = nullptr;
};
