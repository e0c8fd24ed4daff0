// The arithmetic of constant expressions and the errors of their types.
#include <gtest/gtest.h>

#include <zorv/types/typecode.h>

#include "syntax/parse_node.h"
#include "syntax/parser.h"
#include "translate/const_value.h"

#include <limits>
#include <string>

namespace {

using CORBA::TypeCode_ptr;

// Without a node there is no position, and a message about such a value starts with Error: instead
// of a file and line. A literal in the signed range counts as long long, one such as 2^64-1 as
// unsigned long long.
Const integer(CORBA::ULongLong v) { return Const::integer_literal(v, nullptr); }
// The TypeCode decides the arithmetic: 1 - 2 of these wraps to 2^64-1, while the same literals
// made by integer give -1.
Const unsigned_long(CORBA::ULong v) { return Const(CORBA::_tc_ulong, CORBA::ULongLong{v}, nullptr); }
Const floating(CORBA::LongDouble v) { return Const(CORBA::_tc_longdouble, v, nullptr); }

// The var releases the TypeCode reference that type() hands to its caller.
CORBA::TCKind kind_of(const Const& c) {
  CORBA::TypeCode_var tc = c.get_any().type();
  return tc->kind();
}

// Extracts without converting, so the constant must already be a long long. On a mismatch the
// expectation fails and 0 is returned.
CORBA::LongLong signed_value(const Const& c) {
  CORBA::LongLong v = 0;
  EXPECT_TRUE(c.get_any() >>= v);
  return v;
}

CORBA::ULongLong unsigned_value(const Const& c) {
  CORBA::ULongLong v = 0;
  EXPECT_TRUE(c.get_any() >>= v);
  return v;
}

CORBA::LongDouble floating_value(const Const& c) {
  CORBA::LongDouble v = 0;
  EXPECT_TRUE(c.get_any() >>= v);
  return v;
}

// Taken from numeric_limits because C++ has no negative literals: 9223372036854775808 would have
// to fit a signed type before the minus applied.
constexpr CORBA::LongLong min64 = std::numeric_limits<CORBA::LongLong>::min();
constexpr CORBA::LongLong max64 = std::numeric_limits<CORBA::LongLong>::max();

TEST(ConstTest, SignedArithmeticIsExact) {
  struct Case {
    const char* what;
    Const result;
    CORBA::LongLong expected;
  };
  // The results are computed while the table is built, so an operator that reported an error would
  // end the program before the loop. The minimum % -1 is 0 although the matching quotient does not
  // fit, and negating an unsigned 5 gives a signed -5.
  const Case cases[] = {
      {"1 + 2", integer(1) + integer(2), 3},
      {"1 - 2", integer(1) - integer(2), -1},
      {"-7 / 2", -integer(7) / integer(2), -3},
      {"-7 % 2", -integer(7) % integer(2), -1},
      {"7.5 % 2", floating(7.5L) % integer(2), 1},
      {"-(2^63)", -integer(9223372036854775808ULL), min64},
      {"min % -1", -integer(9223372036854775808ULL) % -integer(1), 0},
      {"-unsigned 5", -unsigned_long(5), -5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kind_of(c.result), CORBA::tk_longlong) << c.what;
    EXPECT_EQ(signed_value(c.result), c.expected) << c.what;
  }
}

TEST(ConstTest, UnsignedAndBitwiseArithmeticUse64UnsignedBits) {
  struct Case {
    const char* what;
    Const result;
    CORBA::ULongLong expected;
  };
  // Unsigned subtraction wraps modulo 2^64, so 1 - 2 is 2^64-1. The bitwise operators and shifts
  // give an unsigned result even from signed literals: 6 & 3 is 2, 8 ^ 1 is 9, and 2 | 9 is 11.
  const Case cases[] = {
      {"1u - 2u", unsigned_long(1) - unsigned_long(2), 18446744073709551615ULL},
      {"1u + 2u", unsigned_long(1) + unsigned_long(2), 3},
      {"~0", ~integer(0), 18446744073709551615ULL},
      {"1 << 3", integer(1) << integer(3), 8},
      {"1 << 63", integer(1) << integer(63), 0x8000000000000000ULL},
      {"~0 >> 63", ~integer(0) >> integer(63), 1},
      {"6 & 3 | 8 ^ 1", (integer(6) & integer(3)) | (integer(8) ^ integer(1)), 11},
      {"2^64-1 literal", integer(0xFFFFFFFFFFFFFFFFULL), 0xFFFFFFFFFFFFFFFFULL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kind_of(c.result), CORBA::tk_ulonglong) << c.what;
    EXPECT_EQ(unsigned_value(c.result), c.expected) << c.what;
  }
}

TEST(ConstTest, FloatingOperandsGiveLongDouble) {
  // One floating operand is enough to make the result long double. The values 2.5 and 3.5 are
  // exact in binary, so they can be compared with ==.
  const Const sum = integer(1) + floating(2.5L);
  EXPECT_EQ(kind_of(sum), CORBA::tk_longdouble);
  EXPECT_EQ(floating_value(sum), 3.5L);
  // An alias of double is still floating.
  CORBA::TypeCode_var alias = CORBA::TypeCode::create_alias_tc("IDL:D:1.0", "D", CORBA::_tc_double);
  CORBA::Any* held = new CORBA::Any;
  *held <<= CORBA::Double(1.5);
  // Replaces the type double set by the insertion above, leaving 1.5 in place. The kind of the Any
  // is now tk_alias, which the multiplication has to resolve before it can choose floating
  // arithmetic.
  held->type(alias.in());
  const Const product = Const(held, nullptr) * integer(2);
  EXPECT_EQ(kind_of(product), CORBA::tk_longdouble);
  EXPECT_EQ(floating_value(product), 3.0L);
  // And an alias of long is signed.
  CORBA::TypeCode_var long_alias = CORBA::TypeCode::create_alias_tc("IDL:L:1.0", "L", CORBA::_tc_long);
  CORBA::Any* n = new CORBA::Any;
  *n <<= CORBA::Long(4);
  n->type(long_alias.in());
  // The negation turns the aliased long into a long long, which is what signed_value extracts.
  EXPECT_EQ(signed_value(-Const(n, nullptr)), -4);
}

TEST(ConstTest, ValuesConvertToTheTypesTheyFit) {
  CORBA::Short s = 0;
  // 32767 is the largest short, so this is the upper edge of what converts.
  EXPECT_TRUE(integer(32767).get_value(CORBA::_tc_short) >>= s);
  EXPECT_EQ(s, 32767);
  // get_int accepts the range of a long: 70000 passes, while 2^31 is among the error cases below.
  EXPECT_EQ(integer(70000).get_int(), 70000);
  CORBA::Long truncated = 0;
  // Converting a floating value drops the fraction towards zero, so -2.9 becomes -2 and not -3.
  EXPECT_TRUE(floating(-2.9L).get_value(CORBA::_tc_long) >>= truncated);
  EXPECT_EQ(truncated, -2);
  CORBA::TypeCode_var bounded = CORBA::TypeCode::create_string_tc(4);
  const char* text = nullptr;
  // Four characters exactly fill the bound of 4. The Any is kept in a variable because text will
  // point into it.
  CORBA::Any value = Const(CORBA::_tc_string, "abcd", nullptr).get_value(bounded.in());
  // A bounded string is extracted with its bound, which has to match the one in the type.
  EXPECT_TRUE(value >>= CORBA::Any::to_string(text, 4));
  EXPECT_STREQ(text, "abcd");
}

struct ErrorCase {
  const char* what;
  // A function rather than a finished Const, because evaluating the expression ends the process.
  // The lambdas capture nothing, so they convert to this pointer, and they run in the child
  // process of the death test.
  void (*evaluate)();
  const char* message;
};

class ConstError : public testing::TestWithParam<ErrorCase> {};

// Where a case checks a position, the left operand alone carries a node and the right one has
// none, so x.idl:7 in the message can only come from the left.
TEST_P(ConstError, EndsTheCompilationAtTheLeftOperand) {
  EXPECT_EXIT(GetParam().evaluate(), testing::ExitedWithCode(1), GetParam().message) << GetParam().what;
}

// A literal at line 7 of x.idl.
ParseNode* position() {
  // The node's constructor is given no position, so the file and line are set before the node is
  // built. It is static because the constants keep a pointer to it.
  toplevelFile = idl_lexFile = "x.idl";
  idl_line_no = 7;
  static ParseNode node(t_integer_literal);
  return &node;
}

// A shift fails in two ways: a count of 64 or more is refused as such, while 3 << 63 has a valid
// count but loses its upper bit, unlike 1 << 63, which fits. The signed limits are tested from
// both sides: the minimum divided by -1 and its negation would both be 2^63, one more than the
// maximum. Unsigned sums and products beyond 2^64-1 are errors too, although unsigned subtraction
// wraps.
INSTANTIATE_TEST_SUITE_P(
    Expressions, ConstError,
    testing::Values(
        ErrorCase{"short 70000", [] { Const::integer_literal(70000, position()).get_value(CORBA::_tc_short); },
                  "^x.idl:7: can not coerce 'long long' to 'short'\n$"},
        ErrorCase{"long ~0", [] { (~integer(0)).get_value(CORBA::_tc_long); },
                  "^Error: can not coerce 'unsigned long long' to 'long'\n$"},
        ErrorCase{"~(-1)", [] { ~(-integer(1)); }, "can not coerce 'long long' to 'unsigned long long'"},
        ErrorCase{"-1 | 1", [] { -integer(1) | integer(1); }, "can not coerce 'long long' to 'unsigned long long'"},
        ErrorCase{"'a' + 1", [] { Const(CORBA::_tc_char, CORBA::Any::from_char('a'), nullptr) + integer(1); },
                  "can not coerce 'char' to 'long long'"},
        ErrorCase{"TRUE | FALSE",
                  [] {
                    // The from_boolean wrapper tells the constructor that a boolean is meant, as
                    // boolean, char and octet need not be distinct C++ types. Bitwise operators do
                    // not take booleans as 0 and 1.
                    Const(CORBA::_tc_boolean, CORBA::Any::from_boolean(1), nullptr) |
                        Const(CORBA::_tc_boolean, CORBA::Any::from_boolean(0), nullptr);
                  },
                  "can not coerce 'boolean' to 'unsigned long long'"},
        ErrorCase{"string<3>",
                  [] {
                    // The text has four characters and the bound is 3. The message shows the
                    // unbounded source type as string<0>, since a bound of 0 means none.
                    CORBA::TypeCode_var bounded = CORBA::TypeCode::create_string_tc(3);
                    Const(CORBA::_tc_string, "abcd", nullptr).get_value(bounded.in());
                  },
                  "can not coerce 'string<0>' to 'string<3>'"},
        ErrorCase{"-(2^63+1)", [] { -integer(9223372036854775809ULL); },
                  "can not coerce 'unsigned long long' to 'long long'"},
        ErrorCase{"get_int 2^31", [] { integer(2147483648ULL).get_int(); }, "can not coerce 'long long' to 'long'"},
        ErrorCase{"1 / 0", [] { Const::integer_literal(1, position()) / integer(0); }, "^x.idl:7: division by zero\n$"},
        ErrorCase{"1u / 0u", [] { unsigned_long(1) / unsigned_long(0); }, "^Error: division by zero\n$"},
        ErrorCase{"1.0 / 0.0", [] { floating(1) / floating(0); }, "division by zero"},
        ErrorCase{"5 % 0", [] { integer(5) % integer(0); }, "division by zero"},
        ErrorCase{"max * 2", [] { Const::integer_literal(max64, position()) * integer(2); },
                  "^x.idl:7: integer expression out of range\n$"},
        ErrorCase{"max + 1", [] { integer(max64) + integer(1); }, "^Error: integer expression out of range\n$"},
        ErrorCase{"min - 1", [] { -integer(9223372036854775808ULL) - integer(1); }, "integer expression out of range"},
        ErrorCase{"-min", [] { -(-integer(9223372036854775808ULL)); }, "integer expression out of range"},
        ErrorCase{"min / -1", [] { -integer(9223372036854775808ULL) / -integer(1); },
                  "integer expression out of range"},
        ErrorCase{"2^64-1 + 1u", [] { ~integer(0) + unsigned_long(1); }, "integer expression out of range"},
        ErrorCase{"2^63 * 2u", [] { integer(9223372036854775808ULL) * unsigned_long(2); },
                  "integer expression out of range"},
        ErrorCase{"3 << 63", [] { integer(3) << integer(63); }, "integer expression out of range"},
        ErrorCase{"1 << 64", [] { Const::integer_literal(1, position()) << integer(64); },
                  "^x.idl:7: shift count out of range\n$"},
        ErrorCase{"~0 >> 70", [] { ~integer(0) >> integer(70); }, "shift count out of range"}));

}  // namespace
