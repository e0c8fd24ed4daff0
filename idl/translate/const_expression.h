// Evaluates the tree of a constant expression into a Const: literals, IDL's operators and the constants it names.
// Named constants come from the interface repository, which this folder does not know: the translator passes its
// ConstantNames. Used by the compiler's one thread.
#pragma once

#include <zorv/types/any.h>

#include "translate/const_value.h"

class ParseNode;

// Answers the value of a named constant. The translator implements it over the repository, resolving the name in
// the scope of the expression: a name it does not hold is error 2, one that names no constant error 24.
class ConstantNames {
 public:
  virtual ~ConstantNames() = default;
  // The value of the constant that the scoped_name node names; a new any, owned by the caller, never null.
  virtual CORBA::Any* constant_value(ParseNode* name) = 0;
};

// The value of the expression node (null gives an empty Const). Every Const made keeps its node, so that errors of
// the arithmetic name the place of the left operand.
Const evaluate_const(ParseNode* node, ConstantNames& names);
