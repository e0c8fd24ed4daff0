#include "translate/const_expression.h"

#include <zorv/base/assert.h>
#include <zorv/types/typecode.h>

#include "syntax/parse_node.h"

#include <vector>

namespace {

bool is_operator(ParseNodeType type) { return type >= t_vertical_line && type <= t_tilde; }

// Applies the operator node to its operands: left holds the result, right is empty for a unary one.
void apply(const ParseNode& node, Const& left, const Const& right, bool unary) {
  switch (node.getType()) {
    case t_vertical_line:
      left | right;
      return;
    case t_circumflex:
      left ^ right;
      return;
    case t_ampersand:
      left& right;
      return;
    case t_shiftright:
      left >> right;
      return;
    case t_shiftleft:
      left << right;
      return;
    case t_plus_sign:
      if (!unary) left + right;
      return;
    case t_minus_sign:
      unary ? -left : left - right;
      return;
    case t_asterik:
      left* right;
      return;
    case t_solidus:
      left / right;
      return;
    case t_percent_sign:
      left % right;
      return;
    case t_tilde:
      ~left;
      return;
    default:
      ZORV_UNREACHABLE();
  }
}

// The value of a node without operands.
Const operand(ParseNode* node, ConstantNames& names) {
  switch (node->getType()) {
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
      ZORV_UNREACHABLE();
  }
}

}  // namespace

Const evaluate_const(ParseNode* node, ConstantNames& names) {
  if (!node) return Const();
  // A chain of left-associative operators is as deep as it is long, so the walk keeps its own stack instead of
  // recursing. Operands are evaluated left before right, each before its operator, as the errors expect.
  struct Step {
    ParseNode* node;
    bool operands_pushed;
  };
  std::vector<Step> steps{{node, false}};
  std::vector<Const> values;
  while (!steps.empty()) {
    Step& step = steps.back();
    ParseNode* current = step.node;
    if (!is_operator(current->getType())) {
      steps.pop_back();
      values.push_back(operand(current, names));
      continue;
    }
    ParseNode* left = current->getBranch(1);
    ParseNode* right = current->getBranch(2);
    ZORV_ASSERT(left);
    if (!step.operands_pushed) {
      step.operands_pushed = true;
      if (right) steps.push_back({right, false});
      steps.push_back({left, false});
      continue;
    }
    steps.pop_back();
    Const right_value;
    if (right) {
      right_value = values.back();
      values.pop_back();
    }
    apply(*current, values.back(), right_value, right == nullptr);
  }
  ZORV_ASSERT(values.size() == 1);
  return values.back();
}
