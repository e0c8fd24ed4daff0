// A number on its way between two IDL types: a union label converted to its discriminator's type, a constant of the
// IDL compiler, the value that CORBA::Any::coerce reads before it writes it as the target type. It holds one signed,
// unsigned or floating value and answers whether that value fits a range. A plain value, used by one thread.
#pragma once

#include <zorv/base/types.h>

namespace ZORV {

class ConstValue {
 public:
  enum Kind : CORBA::Long { signed_kind = 0, unsigned_kind = 1, floating_kind = 2 };

  ConstValue() = default;

  void from_signed(CORBA::LongLong v);
  void from_unsigned(CORBA::ULongLong v);
  void from_float(CORBA::LongDouble v);
  Kind kind() const { return kind_; }

  // A signed or unsigned value reinterpreted in the other form; a floating one truncated toward zero and held to the
  // range of the result (NaN gives 0).
  CORBA::LongLong to_signed() const;
  CORBA::ULongLong to_unsigned() const;
  // Unsigned values convert as unsigned, so 2^63 and above stay positive.
  CORBA::LongDouble to_float() const;

  // Whether the value lies within the bounds, both inclusive; NaN lies within none.
  CORBA::Boolean signed_range(CORBA::LongLong min, CORBA::LongLong max) const;
  CORBA::Boolean unsigned_range(CORBA::ULongLong max) const;
  CORBA::Boolean float_range(CORBA::LongDouble min, CORBA::LongDouble max) const;

 private:
  CORBA::ULongLong unsigned_ = 0;
  CORBA::LongLong signed_ = 0;
  CORBA::LongDouble floating_ = 0;
  Kind kind_ = signed_kind;
};

}  // namespace ZORV
