/*
 * Tests each number while it is still in the signed or wide type it arrives in, and narrows it
 * only after the test, so the casts keep its value.
 */
#include "translate/type_bounds.h"

#include <zorv/mapping/fixed.h>

#include "syntax/idl_error.h"
#include "translate/const_value.h"

CORBA::ULong array_size(const Const& size) {
  const CORBA::Long n = size.get_int();
  // Tested before the cast, which would turn -1 into 4294967295.
  if (n < 1) IDLError::at(size.get_parse_node(), "array size must be positive").report();
  return static_cast<CORBA::ULong>(n);
}

CORBA::ULong string_bound(const Const& bound) {
  const CORBA::Long n = bound.get_int();
  if (n < 1) IDLError::at(bound.get_parse_node(), "string bound must be positive").report();
  return static_cast<CORBA::ULong>(n);
}

CORBA::ULong sequence_bound(const Const& bound) {
  const CORBA::Long n = bound.get_int();
  if (n < 0) IDLError::at(bound.get_parse_node(), "sequence bound must not be negative").report();
  return static_cast<CORBA::ULong>(n);
}

FixedShape fixed_shape(const Const& digits, CORBA::ULongLong scale, ParseNode* node) {
  const CORBA::Long n = digits.get_int();
  if (n < 1 || n > FixedBase::max_digits) {
    IDLError::at(digits.get_parse_node(), "fixed-point digits must lie between 1 and 31").report();
  }
  // The digits are at least 1 here, so widening them to unsigned is exact: digits 5 with scale 5
  // passes, scale 6 is reported.
  if (scale > static_cast<CORBA::ULongLong>(n)) {
    IDLError::at(node, "fixed-point scale must not exceed the digits").report();
  }
  return {static_cast<CORBA::UShort>(n), static_cast<CORBA::Short>(scale)};
}
