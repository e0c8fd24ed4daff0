#include "translate/const_expression.h"

#include <zorv/base/assert.h>
#include <zorv/types/typecode.h>

#include "syntax/parse_node.h"

Const evaluate_const(ParseNode* node, ConstantNames& names) {
  if (!node) return Const();
  Const left = evaluate_const(node->getBranch(1), names);
  const Const right = evaluate_const(node->getBranch(2), names);
  const bool unary = node->getBranch(2) == nullptr;
  switch (node->getType()) {
    case t_vertical_line:
      return left | right;
    case t_circumflex:
      return left ^ right;
    case t_ampersand:
      return left & right;
    case t_shiftright:
      return left >> right;
    case t_shiftleft:
      return left << right;
    case t_plus_sign:
      return unary ? left : left + right;
    case t_minus_sign:
      return unary ? -left : left - right;
    case t_asterik:
      return left * right;
    case t_solidus:
      return left / right;
    case t_percent_sign:
      return left % right;
    case t_tilde:
      return ~left;
    case t_integer_literal:
      return Const::integer_literal(node->getIntegerLiteral(), node);
    case t_floating_pt_literal:
      return Const(CORBA::_tc_longdouble, node->getFloatingPtLiteral(), node);
    case t_fixed_pt_literal:
      return Const(CORBA::_tc_longdouble, node->getFixedPtLiteral(), node);
    case t_string_literal:
      return Const(CORBA::_tc_string, node->getStringLiteral(), node);
    case t_wstring_literal:
      return Const(CORBA::_tc_wstring, node->getWStringLiteral(), node);
    case t_character_literal:
      return Const(CORBA::_tc_char, CORBA::Any::from_char(node->getCharacterLiteral()), node);
    case t_wcharacter_literal:
      return Const(CORBA::_tc_wchar, CORBA::Any::from_wchar(node->getWCharacterLiteral()), node);
    case t_boolean_literal:
      return Const(CORBA::_tc_boolean, CORBA::Any::from_boolean(node->getBooleanLiteral()), node);
    case scoped_name:
      return Const(names.constant_value(node), node);
    default:
      // The grammar builds no other node in an expression.
      ZORV_ASSERT(false);
      return Const();
  }
}
