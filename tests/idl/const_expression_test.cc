// Constant expressions as IDL writes them, from the parse tree to their value, and the checks of type shapes.
#include <gtest/gtest.h>

#include <zorv/types/typecode.h>

#include "idl_support.h"
#include "syntax/idl_error.h"
#include "translate/const_expression.h"
#include "translate/type_bounds.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The constants an expression may name.
class Names : public ConstantNames {
 public:
  // A is an alias D of double and ::M::N a plain long, so the cases that use them show that
  // arithmetic looks through an alias and that a name with a leading :: is looked up exactly as
  // getIdent spells it.
  Names() {
    CORBA::TypeCode_var d = CORBA::TypeCode::create_alias_tc("IDL:D:1.0", "D", CORBA::_tc_double);
    CORBA::Any a;
    a <<= CORBA::Double(1.5);
    // The insertion has to come first: it sets the Any's type to double, which this then replaces
    // by the alias D while the value 1.5 stays.
    a.type(d.in());
    values_["A"] = a;
    CORBA::Any n;
    n <<= CORBA::Long(-3);
    values_["::M::N"] = n;
  }
  // Returns a fresh copy on the heap, so the map keeps its own value. For an unknown name report()
  // must end the process, because the next line dereferences the iterator.
  CORBA::Any* constant_value(ParseNode* name) override {
    auto it = values_.find(name->getIdent());
    if (it == values_.end()) IDLError(2, name, {name->getIdent()}).report();
    return new CORBA::Any(it->second);
  }

 private:
  std::map<std::string, CORBA::Any> values_;
};

// The trees stay for the rest of the test program: a Const points to its node.
ParseNode* declaration(const std::string& idl) {
  static std::vector<std::unique_ptr<Parser>> parsers;
  parsers.push_back(idltest::parse("# 1 \"x.idl\"\n" + idl));
  return parsers.back()->getRootNode()->getBranch(1);
}

// The declared type long is only there to make the text parse. Branch 2, the expression, is
// evaluated without being converted to it, so strings, wide characters and values beyond a long
// pass through here too.
Const evaluated(const std::string& expression) {
  Names names;
  return evaluate_const(declaration("const long X = " + expression + ";")->getBranch(2), names);
}

// T must be the C++ type that belongs to tc. A failed extraction is recorded as a test failure and
// the zero-initialized value is returned, so the caller's comparison still runs.
template <class T>
T as(const Const& c, CORBA::TypeCode_ptr tc) {
  T v{};
  EXPECT_TRUE(c.get_value(tc) >>= v);
  return v;
}

TEST(ConstExpression, EvaluatesLiteralsOperatorsAndNames) {
  struct Case {
    const char* expression;
    CORBA::LongLong value;
  };
  // Division truncates towards zero, so -7 / 2 is -3 and -7 % 2 is -1. A shift binds tighter than
  // |, giving 8 | 1 = 9, and 0x10 and 020 are both 16, so their ^ is 0. The remainder works on
  // whole numbers: 7.5 % 2 is 7 % 2 = 1, not 1.5. The literal 9223372036854775808 exceeds a signed
  // 64-bit value, yet its negation is the minimum.
  for (const Case& c :
       {Case{"1 + 2 * 3", 7}, Case{"(1 + 2) * 3", 9}, Case{"-7 / 2", -3}, Case{"-7 % 2", -1}, Case{"+5", 5},
        Case{"-(-5)", 5}, Case{"1 << 3 | 1", 9}, Case{"0x10 ^ 020", 0}, Case{"A * 2", 3}, Case{"-::M::N", 3},
        Case{"7.5 % 2", 1}, Case{"1.5d * 2", 3}, Case{"-9223372036854775808", -9223372036854775807LL - 1},
        Case{"-9223372036854775807 - 1", -9223372036854775807LL - 1}}) {
    EXPECT_EQ(as<CORBA::LongLong>(evaluated(c.expression), CORBA::_tc_longlong), c.value) << c.expression;
  }
  EXPECT_EQ(as<CORBA::ULongLong>(evaluated("0xFFFFFFFFFFFFFFFF"), CORBA::_tc_ulonglong), ~0ULL);
  EXPECT_EQ(as<CORBA::ULongLong>(evaluated("~0"), CORBA::_tc_ulonglong), ~0ULL);
  // Exact equality needs 0.1 to be read in long double precision; where long double is wider than
  // double, a value rounded to double first would differ from 1.1L.
  EXPECT_EQ(as<CORBA::LongDouble>(evaluated("1 + 0.1"), CORBA::_tc_longdouble), 1.1L);
  const char* text = nullptr;
  // The extracted text points into the Any, so the Any needs a name that outlives the comparison
  // below.
  const CORBA::Any joined = evaluated("\"ab\" \"cd\"").get_any();
  EXPECT_TRUE(joined >>= text);
  EXPECT_STREQ(text, "abcd");
  CORBA::WChar w = 0;
  EXPECT_TRUE(evaluated("L'\\u263a'").get_any() >>= CORBA::Any::to_wchar(w));
  EXPECT_EQ(w, 0x263A);
}

struct ErrorCase {
  // A complete declaration, since its type decides which conversion follows the evaluation.
  const char* idl;
  // A regular expression for the error output. Those with ^ and \n$ pin the whole output, position
  // included; the others match a part of it.
  const char* message;
};

// Evaluates the expression of a constant declaration and converts it to the declared type, as the translator does.
void declare_constant(const std::string& idl) {
  ParseNode* dcl = declaration(idl);
  Names names;
  const Const value = evaluate_const(dcl->getBranch(2), names);
  // Runs parallel to kinds: the entry at an index is the target type for the node type at the same
  // index. A declared type that is not listed gets no conversion, and its case would then fail
  // unless the evaluation itself reports an error.
  const CORBA::TypeCode_ptr types[] = {CORBA::_tc_short, CORBA::_tc_long, CORBA::_tc_ulonglong};
  const ParseNodeType kinds[] = {t_short, t_long, t_unsigned_longlong};
  for (int i = 0; i < 3; ++i) {
    // The converted value is dropped, as the error is what counts: 70000 evaluates without
    // complaint and is refused here, when it has to become a short.
    if (dcl->getBranch(1)->getType() == kinds[i]) value.get_value(types[i]);
  }
}

class ConstExpressionError : public testing::TestWithParam<ErrorCase> {};

TEST_P(ConstExpressionError, EndsTheCompilationWithStatusOne) {
  // The statement runs in a child process, so its exit leaves the other tests running. Returning
  // normally would fail the case.
  EXPECT_EXIT(declare_constant(GetParam().idl), testing::ExitedWithCode(1), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, ConstExpressionError,
    testing::Values(ErrorCase{"const short s = 70000;", "^x.idl:1: can not coerce 'long long' to 'short'\n$"},
                    ErrorCase{"const long l = 1 / 0;", "^x.idl:1: division by zero\n$"},
                    ErrorCase{"const long l = 1.0 / 0.0;", "division by zero"},
                    ErrorCase{"const long l = 5 % 0;", "division by zero"},
                    ErrorCase{"const long l = ~0;", "can not coerce 'unsigned long long' to 'long'"},
                    ErrorCase{"const long l = -1 | 1;", "can not coerce 'long long' to 'unsigned long long'"},
                    ErrorCase{"const long l = 'a' + 1;", "can not coerce 'char' to 'long long'"},
                    ErrorCase{"const long l = TRUE | FALSE;", "can not coerce 'boolean' to 'unsigned long long'"},
                    ErrorCase{"const unsigned long long u = -18446744073709551615;",
                              "can not coerce 'unsigned long long' to 'long long'"},
                    ErrorCase{"const long l = B;", "^x.idl:1: scoped name 'B' not defined\n$"},
                    ErrorCase{"const long long l = 9223372036854775807 + 1;",
                              "^x.idl:1: integer expression out of range\n$"},
                    ErrorCase{"const unsigned long long u = 1 << 64;", "^x.idl:1: shift count out of range\n$"}));

// The size, bound or digits written in a typedef, evaluated.
Const shape(const std::string& idl, int branch = 1) {
  // Branch 1 of a typedef is its type. For a sequence the element type takes branch 1 of that
  // node, so callers pass 2 to reach the bound.
  ParseNode* type = declaration(idl)->getBranch(1);
  Names names;
  // An array's size stands with the declarator and not with the element type, so a plain long here
  // means an array and the branch argument is ignored. Arrays of other element types would not be
  // recognized.
  if (type->getType() == t_long) {
    // typedef long a[n]: the first dimension.
    ParseNode* array = declaration(idl)->getBranch(2)->getBranch(1);
    return evaluate_const(array->getBranch(1)->getBranch(1), names);
  }
  return evaluate_const(type->getBranch(branch), names);
}

TEST(TypeBounds, AcceptSizesAndBoundsInTheirRange) {
  EXPECT_EQ(array_size(shape("typedef long a[2 * 3];")), 6u);
  EXPECT_EQ(string_bound(shape("typedef string<10> S;")), 10u);
  // A sequence accepts the bound 0, whereas the next test shows a string refusing it.
  EXPECT_EQ(sequence_bound(shape("typedef sequence<long, 0> S;", 2)), 0u);
  ParseNode* fixed = declaration("typedef fixed<31, 31> F;")->getBranch(1);
  Names names;
  // The digits are an expression to evaluate, but the scale is a literal stored in the type node
  // itself. With 31 and 31 both are at their limit: the scale may equal the digits.
  const FixedShape f = fixed_shape(evaluate_const(fixed->getBranch(1), names), fixed->getIntegerLiteral(), fixed);
  EXPECT_EQ(f.digits, 31);
  EXPECT_EQ(f.scale, 31);
}

TEST(TypeBounds, RefuseWhatNoTypeCanHold) {
  EXPECT_EXIT(array_size(shape("typedef long a[-1];")), testing::ExitedWithCode(1),
              "^x.idl:1: array size must be positive\n$");
  EXPECT_EXIT(array_size(shape("typedef long a[0];")), testing::ExitedWithCode(1), "array size must be positive");
  // Stricter than a plain conversion to long, which would cut 1.5 down to 1: a size with a
  // floating type is refused.
  EXPECT_EXIT(array_size(shape("typedef long a[1.5];")), testing::ExitedWithCode(1),
              "^x.idl:1: can not coerce 'long double' to 'long'\n$");
  EXPECT_EXIT(string_bound(shape("typedef string<0> S;")), testing::ExitedWithCode(1),
              "^x.idl:1: string bound must be positive\n$");
  EXPECT_EXIT(string_bound(shape("typedef wstring<-1> S;")), testing::ExitedWithCode(1),
              "string bound must be positive");
  EXPECT_EXIT(sequence_bound(shape("typedef sequence<long, -1> S;", 2)), testing::ExitedWithCode(1),
              "sequence bound must not be negative");
  // 4294967295 would fit 32 unsigned bits, but the bound is read as a long, whose maximum is
  // 2147483647.
  EXPECT_EXIT(string_bound(shape("typedef string<4294967295> S;")), testing::ExitedWithCode(1),
              "can not coerce 'long long' to 'long'");
  // 40 and 0 digits lie outside 1 to 31; in the last case 5 digits are allowed but the scale 6
  // exceeds them.
  for (const char* idl : {"typedef fixed<40, 2> F;", "typedef fixed<0, 0> F;", "typedef fixed<5, 6> F;"}) {
    EXPECT_EXIT(
        {
          ParseNode* fixed = declaration(idl)->getBranch(1);
          Names names;
          fixed_shape(evaluate_const(fixed->getBranch(1), names), fixed->getIntegerLiteral(), fixed);
        },
        testing::ExitedWithCode(1), "^x.idl:1: fixed-point (digits must lie between 1 and 31|scale must not exceed)")
        << idl;
  }
}

}  // namespace
