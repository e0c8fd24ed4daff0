// The checks of the numbers that shape a type: array sizes, string and sequence bounds, the digits and scale of a
// fixed-point type. Each takes the evaluated constant, whose node places the error; a number out of its range ends
// the compilation with status 1, so that no such type reaches the repository.
#pragma once

#include <zorv/base/types.h>

class Const;
class ParseNode;

// An array dimension: at least 1.
CORBA::ULong array_size(const Const& size);
// The bound of a string or wide string: at least 1 (an unbounded string has no bound written).
CORBA::ULong string_bound(const Const& bound);
// The bound of a sequence: 0 or more, 0 being unbounded.
CORBA::ULong sequence_bound(const Const& bound);

struct FixedShape {
  CORBA::UShort digits;
  CORBA::Short scale;
};

// fixed<digits, scale>: 1 to 31 digits, and a scale no larger than the digits. node is the type's, which holds the
// scale.
FixedShape fixed_shape(const Const& digits, CORBA::ULongLong scale, ParseNode* node);
