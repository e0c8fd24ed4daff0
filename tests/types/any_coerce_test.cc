/*
 * Converts values between Any types with coerce and checks which conversions are refused, which
 * lose digits and what the target then holds. A target is an Any that carries a TypeCode and no
 * value; after a successful coerce the result is extracted from that same Any. The last test loads
 * a ConstValue as unsigned, floating or signed and asks it directly for ranges and conversions.
 */
#include <gtest/gtest.h>
#include <zorv/types/any.h>
#include <zorv/types/any_const_value.h>
#include <zorv/types/typecode.h>

#include <cfloat>
#include <functional>
#include <string>

namespace {

using CORBA::Any;
using CORBA::TypeCode;
using CORBA::TypeCode_var;

// An any typed tc, without a value: the target of a conversion.
Any target(CORBA::TypeCode_ptr tc) {
  Any a;
  a.replace(tc);
  return a;
}

TEST(AnyCoerce, NumbersWithinTheTargetsRange) {
  // The type named at the call picks the insertion operator and so the source's TypeCode.
  // Characters go in through from_char and from_wchar instead.
  auto of = [](auto v) {
    Any a;
    a <<= v;
    return a;
  };
  Any wchar_a;
  wchar_a <<= Any::from_wchar(0x100);
  Any char_a;
  char_a <<= Any::from_char('a');
  struct Case {
    const char* what;
    Any source;
    CORBA::TypeCode_ptr to;
    bool converts;
  };
  // A number outside the target's range is refused, not wrapped: an octet ends at 255, and -1 has
  // no unsigned long. A lost fraction is no reason to refuse. A long does not become a boolean,
  // even when it is 1.
  const Case cases[] = {
      {"short 300 to octet", of(CORBA::Short{300}), CORBA::_tc_octet, false},
      {"short 255 to octet", of(CORBA::Short{255}), CORBA::_tc_octet, true},
      {"long -1 to unsigned long", of(CORBA::Long{-1}), CORBA::_tc_ulong, false},
      {"unsigned long long 2^63 to double", of(CORBA::ULongLong{1} << 63), CORBA::_tc_double, true},
      {"unsigned long long 2^63 to long long", of(CORBA::ULongLong{1} << 63), CORBA::_tc_longlong, false},
      {"double 1e300 to float", of(CORBA::Double{1e300}), CORBA::_tc_float, false},
      {"double 2 * FLT_MAX to float", of(CORBA::Double{2.0 * FLT_MAX}), CORBA::_tc_float, false},
      // The shortest decimal texts of the largest float and double lie just beyond them, and round to them.
      {"3.4028235e38 to float", of(CORBA::LongDouble{3.4028235e38L}), CORBA::_tc_float, true},
      {"-3.4028235e38 to float", of(CORBA::LongDouble{-3.4028235e38L}), CORBA::_tc_float, true},
      {"2^128 - 2^103 to float, halfway to infinity", of(CORBA::LongDouble{0x1.ffffffp127L}), CORBA::_tc_float, false},
      {"1.7976931348623158e308 to double", of(CORBA::LongDouble{1.7976931348623158e308L}), CORBA::_tc_double, true},
      {"2^1024 - 2^970 to double, halfway to infinity", of(CORBA::LongDouble{0x1.fffffffffffff8p1023L}),
       CORBA::_tc_double, false},
      {"double -2.5 to short", of(CORBA::Double{-2.5}), CORBA::_tc_short, true},
      {"char 'a' to wchar", char_a, CORBA::_tc_wchar, true},
      {"wchar 0x100 to char", wchar_a, CORBA::_tc_char, false},
      {"long to boolean", of(CORBA::Long{1}), CORBA::_tc_boolean, false},
      {"an empty any", Any(), CORBA::_tc_long, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Any to = target(c.to);
    EXPECT_EQ(c.source.coerce(to), c.converts);
  }

  // 2^63 is a power of two, so a double holds it exactly and the comparison needs no tolerance.
  Any big = of(CORBA::ULongLong{1} << 63);
  Any d = target(CORBA::_tc_double);
  ASSERT_TRUE(big.coerce(d));
  CORBA::Double x = 0;
  ASSERT_TRUE(d >>= x);
  EXPECT_EQ(x, 9223372036854775808.0);
  // The fraction is cut toward zero: -2.5 gives -2, where rounding down would give -3.
  Any s = target(CORBA::_tc_short);
  ASSERT_TRUE(of(CORBA::Double{-2.5}).coerce(s));
  CORBA::Short sh = 0;
  ASSERT_TRUE(s >>= sh);
  EXPECT_EQ(sh, -2);
}

TEST(AnyCoerce, StringsKeepTheTargetsBound) {
  Any six;
  six <<= "sixsix";
  TypeCode_var five = TypeCode::create_string_tc(5);
  TypeCode_var six_tc = TypeCode::create_string_tc(6);
  // Six characters do not fit string<5>, and the text is refused, not shortened.
  Any to5 = target(five);
  EXPECT_FALSE(six.coerce(to5));
  Any to6 = target(six_tc);
  ASSERT_TRUE(six.coerce(to6));
  TypeCode_var kept = to6.type();
  // The source is an unbounded string, so a length of 6 shows that the target kept its own type.
  EXPECT_EQ(kept->length(), 6u);
  const char* s = nullptr;
  ASSERT_TRUE(to6 >>= Any::to_string(s, 6));
  EXPECT_STREQ(s, "sixsix");

  Any wide = target(CORBA::_tc_wstring);
  ASSERT_TRUE(six.coerce(wide));
  const CORBA::WChar* w = nullptr;
  ASSERT_TRUE(wide >>= w);
  EXPECT_EQ(std::wstring(w), L"sixsix");
  Any too_wide;
  too_wide <<= L"\u0101";
  Any narrow = target(CORBA::_tc_string);
  EXPECT_FALSE(too_wide.coerce(narrow));
}

TEST(AnyCoerce, FixedIsRoundedToTheTarget) {
  TypeCode_var f42 = TypeCode::create_fixed_tc(4, 2);
  struct Case {
    CORBA::Double from;
    const char* expected;
  };
  // fixed<4,2> has two digits before the point: 123.456 rounds to 123.46, then loses its leading
  // 1, which leaves 23.46.
  for (const Case& c : {Case{1.25, "1.25"}, Case{123.456, "23.46"}}) {
    SCOPED_TRACE(c.from);
    Any source;
    source <<= c.from;
    Any to = target(f42);
    ASSERT_TRUE(source.coerce(to));
    FixedBase out(4, 2);
    ASSERT_TRUE(to >>= Any::to_fixed(out, 4, 2));
    EXPECT_EQ(static_cast<CORBA::LongDouble>(out), static_cast<CORBA::LongDouble>(FixedBase(c.expected)));
  }
}

TEST(ConstValue, RangesOfEachKind) {
  ZORV::ConstValue v;
  v.from_unsigned(~CORBA::ULongLong{0});
  EXPECT_TRUE(v.unsigned_range(~CORBA::ULongLong{0}));
  EXPECT_FALSE(v.signed_range(0, 100));
  EXPECT_GT(v.to_float(), 0);
  v.from_float(-1.5);
  EXPECT_FALSE(v.unsigned_range(10));
  EXPECT_TRUE(v.signed_range(-2, 0));
  EXPECT_EQ(v.to_signed(), -1);
  // 1e30 is beyond a long long, so to_signed answers the largest one instead of wrapping.
  v.from_float(1e30);
  EXPECT_FALSE(v.signed_range(-1, 1));
  EXPECT_EQ(v.to_signed(), std::numeric_limits<CORBA::LongLong>::max());
  v.from_signed(-3);
  EXPECT_TRUE(v.float_range(-3, 3));
  EXPECT_FALSE(v.unsigned_range(100));
}

}  // namespace
