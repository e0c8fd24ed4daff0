/*
 * Checks decimal fixed-point arithmetic against exact expected texts. A value carries a type of
 * two numbers, digits and scale, printed here as "(5,2)": five digits, two of them after the
 * point; a negative scale stands for zeros before the point. Most tests build a table of results,
 * render them through the helpers below and compare value and type together, since a right value
 * in a wrong type is also an error. Values made from numbers or text choose their own type, while
 * assignment and the three-operand functions fit the result into a type the target already has.
 */
#include <gtest/gtest.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/fixed.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string text(const FixedBase& value) {
  std::ostringstream out;
  value.write(out);
  return out.str();
}

// The value as text, with its type: "001.50 (5,2)".
std::string typed(const FixedBase& value) {
  return text(value) + " (" + std::to_string(value.fixed_digits()) + "," + std::to_string(value.fixed_scale()) + ")";
}

// Assignment keeps the target's type and converts the value: extra decimals are rounded and digits
// above the declared ones are dropped, so 123.456 as (4,2) becomes 23.46.
FixedBase typed_as(const FixedBase& value, CORBA::UShort digits, CORBA::Short scale) {
  FixedBase target(digits, scale);
  target = value;
  return target;
}

// r = op(a, b) computed into a result of the given type.
FixedBase computed(void (*op)(FixedBase&, const FixedBase&, FixedBase), CORBA::UShort digits, CORBA::Short scale,
                   const FixedBase& a, const FixedBase& b) {
  // The result gets its type before the operation runs, because the operation rounds and cuts to
  // the type it finds there.
  FixedBase r(digits, scale);
  op(r, a, b);
  return r;
}

std::vector<int> digit_octets(const FixedBase& value) {
  const FixedBase::FixedValue_var digits = value.to_digits();
  std::vector<int> octets;
  for (CORBA::ULong i = 0; i < digits->length(); ++i) octets.push_back(digits[i]);
  return octets;
}

TEST(Fixed, ComputesTheTypeOfADecimalText) {
  struct Case {
    const char* text;
    CORBA::UShort maxdigits;
    CORBA::UShort digits;
    CORBA::Short scale;
  };
  // Zeros at either end are not counted: "123.450" needs 5 digits with scale 2, and "1200" is 12
  // with scale -2. An exponent moves the scale, so "1.5e3" is 15 with scale -2. With a limit of 3,
  // "123456" keeps 123 and scale -3.
  const Case cases[] = {
      {"123.450", 1000, 5, 2},
      {"1200", 1000, 2, -2},
      {"0.005", 1000, 1, 3},
      {"0", 1000, 0, 0},
      {"1.5e3", 1000, 2, -2},
      {"-0012.50", 1000, 3, 1},
      {" +7E-2", 1000, 1, 2},
      {"123456", 3, 3, -3},
      // The limit counts from the first significant digit, not from the point.
      {"0.000123456", 3, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Neither 99 is an expected result, so an output that was left unset fails the check.
    CORBA::UShort digits = 99;
    CORBA::Short scale = 99;
    FixedBase::compute_params(c.text, digits, scale, c.maxdigits);
    EXPECT_EQ(digits, c.digits);
    EXPECT_EQ(scale, c.scale);
  }
}

TEST(Fixed, TakesItsTypeFromTheNumberItIsMadeFrom) {
  struct Case {
    FixedBase value;
    const char* expected;
  };
  // A double gives at most 14 significant digits here, so 0.3 comes out as exactly .3 and -2/3
  // ends in a rounded 7. The smallest LongLong has no positive counterpart in its own type, so its
  // magnitude cannot be had by plain negation. Zero made from an integer has no digits at all and
  // prints as an empty text.
  const Case cases[] = {
      {FixedBase(0), " (0,0)"},
      {FixedBase(1200), "1200 (2,-2)"},
      {FixedBase(-5L), "-5 (1,0)"},
      {FixedBase(std::numeric_limits<CORBA::LongLong>::min()), "-9223372036854775808 (19,0)"},
      {FixedBase(std::numeric_limits<CORBA::ULongLong>::max()), "18446744073709551615 (20,0)"},
      {FixedBase(0.3), ".3 (1,1)"},
      {FixedBase(1.25), "1.25 (3,2)"},
      {FixedBase(123.456), "123.456 (6,3)"},
      {FixedBase(-2.0 / 3.0), "-.66666666666667 (14,14)"},
      {FixedBase(0.0), ".00000000000000000000000000000 (14,29)"},
      {FixedBase(1e20), "100000000000000000000 (1,-20)"},
      {FixedBase(CORBA::LongDouble{1.5}), "1.5 (2,1)"},
      {FixedBase(0.1L), ".1 (1,1)"},
      {FixedBase("123.450"), "123.45 (5,2)"},
      {FixedBase("1.5e3"), "1500 (2,-2)"},
      {FixedBase(" -0.05 "), "-.05 (1,2)"},
      {FixedBase("1.50d"), "1.5 (2,1)"},
      {FixedBase("0.00000000000000000000000000000000000000000000000000000000000000000000000000000000001"),
       ".00000000000000000000000000000000000000000000000000000000000000000000000000000000001 (1,83)"},
  };
  for (const Case& c : cases) EXPECT_EQ(typed(c.value), c.expected);
}

TEST(Fixed, KeepsEveryOneOf31Digits) {
  const FixedBase x("1.234567890123456789012345678901");
  const FixedBase y("9.876543210987654321098765432109");
  const FixedBase a("1234567890123456.789012345678901");
  const FixedBase b("-9876543210987654.321098765432109");
  ASSERT_EQ(typed(x), "1.234567890123456789012345678901 (31,30)");

  // The full product would have 62 digits and scale 60. Only 31 digits fit, so the scale gives up
  // 31 places and ends at 29.
  EXPECT_EQ(typed(x * y), "12.19326311370217952261850327338 (31,29)");
  EXPECT_EQ(typed(x / y), "0.124999998860937500014238281250 (31,30)");
  EXPECT_EQ(typed(y / x), "8.000000072900000663390006036850 (31,30)");
  // Both operands have 16 digits before the point and 15 after. One more for a carry makes 32, so
  // one decimal is given up: (31,14).
  EXPECT_EQ(typed(a - b), "11111111101111111.11011111111101 (31,14)");
  EXPECT_EQ(typed(a + b), "-08641975320864197.53208641975321 (31,14)");
  EXPECT_EQ(typed(b - a), "-11111111101111111.11011111111101 (31,14)");
  // Thirty digits times thirty: the scale gives up the 29 digits that do not fit.
  const FixedBase p("123456789012345.678901234567890");
  EXPECT_EQ(typed(p * p), "015241578753238836750495351562.5 (31,1)");

  // Text, digit sequences and the free operators' identities all give back the same 31 digits.
  for (const FixedBase& value : {x, a, b, typed_as(b, 31, 0)}) {
    SCOPED_TRACE(typed(value));
    // The target starts with the value's own type, because reading converts to the type it finds;
    // a lost digit or sign then shows in the text.
    FixedBase read_back(value.fixed_digits(), value.fixed_scale());
    std::istringstream in(text(value));
    read_back.read(in);
    EXPECT_EQ(typed(read_back), typed(value));

    FixedBase decoded(value.fixed_digits(), value.fixed_scale());
    const FixedBase::FixedValue_var sequence = value.to_digits();
    decoded.from_digits(sequence.in());
    EXPECT_EQ(typed(decoded), typed(value));

    const CORBA::UShort d = value.fixed_digits();
    const CORBA::Short s = value.fixed_scale();
    // The addend is 1e-41, far below the last digit of these values, so it must round away and
    // change nothing. The result type is given explicitly because the free operators would compute
    // a wider type and cut it: 31 digits times one digit makes 32, which costs a decimal.
    EXPECT_EQ(text(computed(FixedBase::add, d, s, value, FixedBase("0.1e-40"))), text(value));
    EXPECT_EQ(text(computed(FixedBase::mul, d, s, value, FixedBase(1))), text(value));
    EXPECT_EQ(text(value / FixedBase(1)), text(value));
    EXPECT_TRUE(value == FixedBase(text(value).c_str()));
  }
  // Assigning b to (31,0) rounds its fraction away, leaving 16 digits behind 15 leading zeros,
  // then the sign octet 1.
  EXPECT_EQ(digit_octets(typed_as(b, 31, 0)), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9,
                                                                8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8, 7, 6, 5, 4, 1}));
}

TEST(Fixed, GivesTheFreeOperatorsTheirResultTypes) {
  struct Case {
    FixedBase result;
    std::string expected;
  };
  // A sum takes the larger integer part and the larger scale, plus one digit for a carry: (3,2)
  // and (3,1) give (5,2). A product adds digits and scales. The quotients here have the type of
  // the dividend, so 1/3 in (1,0) is 0, while a dividend of (6,5) gives 0.33333. For 1e-30 plus
  // 1e30 the full type would be (62,30); cut to 31 digits it has scale -1, and the small term is
  // lost.
  const Case cases[] = {
      {FixedBase("1.50") + FixedBase("10.1"), "011.6 (4,1)"},
      {typed_as(FixedBase("1.50"), 3, 2) + typed_as(FixedBase("10.1"), 3, 1), "011.60 (5,2)"},
      {typed_as(FixedBase("1.50"), 3, 2) - typed_as(FixedBase("10.1"), 3, 1), "-008.60 (5,2)"},
      {FixedBase("2.5") * FixedBase("1.5"), "03.75 (4,2)"},
      {FixedBase(1) / FixedBase(3), "0 (1,0)"},
      {FixedBase(2) / FixedBase(3), "1 (1,0)"},
      {typed_as(FixedBase(1), 6, 5) / FixedBase(3), "0.33333 (6,5)"},
      {FixedBase("1e-30") + FixedBase("1e30"), "01" + std::string(30, '0') + " (31,-1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(typed(c.result), c.expected);
}

TEST(Fixed, RoundsHalvesAwayFromZero) {
  struct Case {
    FixedBase result;
    std::string expected;
  };
  // round and truncate keep the digit count and change the scale. Rounding happens once, on the
  // exact value: 1.2499 gives 1.2, not 1.3 by way of 1.25, and 0.25 + 0.25 into (1,0) is 1 because
  // the sum of 0.5 is rounded, not each operand. Only after rounding are the high digits cut: 9.96
  // becomes 10.0, which (2,1) stores as 0.0. When the cut leaves zero the sign goes too, so -99.95
  // as (3,1) prints 00.0.
  const Case cases[] = {
      {FixedBase("1.25").round(1), "01.3 (3,1)"},
      {FixedBase("1.25").truncate(1), "01.2 (3,1)"},
      {FixedBase("-1.25").round(1), "-01.3 (3,1)"},
      {FixedBase("-1.25").truncate(1), "-01.2 (3,1)"},
      {FixedBase("1.2499").round(1), "0001.2 (5,1)"},
      {FixedBase("-0.0000000000000000000000000000005").round(30), "-.000000000000000000000000000001 (1,30)"},
      {typed_as(FixedBase("123.456"), 4, 2), "23.46 (4,2)"},
      {typed_as(FixedBase("0.5"), 1, 0), "1 (1,0)"},
      {typed_as(FixedBase("-0.5"), 1, 0), "-1 (1,0)"},
      {typed_as(FixedBase("0.49"), 1, 0), "0 (1,0)"},
      {typed_as(FixedBase("-2.5"), 2, 0), "-03 (2,0)"},
      {FixedBase(5) / FixedBase(2), "3 (1,0)"},
      {FixedBase(-5) / FixedBase(2), "-3 (1,0)"},
      {computed(FixedBase::mul, 2, 2, FixedBase("0.25"), FixedBase("0.1")), ".03 (2,2)"},
      {computed(FixedBase::add, 1, 0, FixedBase("0.25"), FixedBase("0.25")), "1 (1,0)"},
      {computed(FixedBase::sub, 2, 1, FixedBase("-0.25"), FixedBase("0.1")), "-0.4 (2,1)"},
      // A carry that reaches 10^digits is a digit above the declared ones, and is dropped like them.
      {typed_as(FixedBase("9.96"), 2, 1), "0.0 (2,1)"},
      {typed_as(FixedBase("-99.95"), 3, 1), "00.0 (3,1)"},
      {typed_as(FixedBase("9.96"), 3, 1), "10.0 (3,1)"},
      {typed_as(FixedBase("9.5"), 1, 0), "0 (1,0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(typed(c.result), c.expected);
  EXPECT_EQ(digit_octets(typed_as(FixedBase("9.96"), 2, 1)), (std::vector<int>{0, 0, 0}));
}

TEST(Fixed, WritesEveryDeclaredDigit) {
  struct Case {
    FixedBase value;
    const char* expected;
  };
  // Leading zeros fill up the declared integer digits, and a type whose digits are all decimals
  // has none before the point, hence "-.05". A (0,0) value has nothing to print, not even a sign.
  // Rounding precedes printing, so 0.5 as (3,0) is "001".
  const Case cases[] = {
      {typed_as(FixedBase("1.5"), 5, 2), "001.50"},
      {typed_as(FixedBase("-0.05"), 2, 2), "-.05"},
      {FixedBase("0.005"), ".005"},
      {FixedBase("1200"), "1200"},
      {typed_as(FixedBase("-1"), 0, 0), ""},
      {typed_as(FixedBase("0.5"), 3, 0), "001"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.value), c.expected);
  EXPECT_EQ(digit_octets(typed_as(FixedBase("-12.3"), 4, 1)), (std::vector<int>{0, 1, 2, 3, 1}));
}

TEST(Fixed, ReadsANumberIntoItsOwnType) {
  FixedBase value(4, 2);
  std::istringstream in("  -12.345xyz");
  // Reading skips the leading blanks and stops at the first character that cannot belong to the
  // number. The value is then rounded to the (4,2) of the target: -12.345 becomes -12.35.
  value.read(in);
  EXPECT_FALSE(in.fail());
  EXPECT_EQ(typed(value), "-12.35 (4,2)");
  std::string rest;
  in >> rest;
  EXPECT_EQ(rest, "xyz");

  // A number that does not parse fails the stream and leaves the value.
  for (const char* bad : {"abc", "-", "1e", "."}) {
    SCOPED_TRACE(bad);
    // Each text needs a fresh stream, as a failed one would refuse the next read for the wrong
    // reason.
    std::istringstream bad_in(bad);
    value.read(bad_in);
    EXPECT_TRUE(bad_in.fail());
    EXPECT_EQ(text(value), "-12.35");
  }
}

TEST(Fixed, ComparesAcrossScales) {
  struct Case {
    FixedBase a;
    FixedBase b;
    int order;
  };
  // The last column is the sign of a compared with b. Equal numbers of different types compare
  // equal. The hard rows differ only in the last place, such as 1e30 against thirty nines, or have
  // scales so far apart that writing both out to the same scale would take more than 31 digits:
  // 1e30 with 30 decimals has 61.
  const Case cases[] = {
      {FixedBase("1.0"), FixedBase(1), 0},
      {typed_as(FixedBase(1), 2, 1), FixedBase(1), 0},
      {FixedBase("1.05"), typed_as(FixedBase(1), 2, 1), 1},
      {FixedBase("-1.05"), typed_as(FixedBase(-1), 2, 1), -1},
      {FixedBase("1e-30"), FixedBase(0), 1},
      {FixedBase("-1e-30"), FixedBase("1e30"), -1},
      {FixedBase("1e30"), FixedBase("999999999999999999999999999999"), 1},
      {FixedBase("0.1234567890123456789012345678901"), FixedBase("0.1234567890123456789012345678900"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(typed(c.a) + " vs " + typed(c.b));
    // The six operators are checked against one expected order, so a pair that contradicts
    // another, say == and <= disagreeing, is caught.
    EXPECT_EQ(c.a == c.b, c.order == 0);
    EXPECT_EQ(c.a != c.b, c.order != 0);
    EXPECT_EQ(c.a < c.b, c.order < 0);
    EXPECT_EQ(c.a <= c.b, c.order <= 0);
    EXPECT_EQ(c.a > c.b, c.order > 0);
    EXPECT_EQ(c.a >= c.b, c.order >= 0);
  }
}

TEST(Fixed, StepsAndNegatesInItsOwnType) {
  FixedBase value = typed_as(FixedBase("1.5"), 3, 1);
  // The postfix form returns the value from before the step, the prefix form the one after it;
  // both keep the type (3,1).
  EXPECT_EQ(typed(value++), "01.5 (3,1)");
  EXPECT_EQ(typed(value), "02.5 (3,1)");
  EXPECT_EQ(typed(--value), "01.5 (3,1)");
  EXPECT_EQ(typed(-value), "-01.5 (3,1)");
  // The compound operators convert the result back to (3,1), while the free ones may widen it. The
  // steps run 1.5 - 2 = -0.5, times 3 = -1.5, divided by 0.5 = -3.0, and adding 3 gives the zero
  // for which ! is true.
  value -= FixedBase(2);
  EXPECT_EQ(typed(value), "-00.5 (3,1)");
  value *= FixedBase(3);
  EXPECT_EQ(typed(value), "-01.5 (3,1)");
  value /= FixedBase("0.5");
  EXPECT_EQ(typed(value), "-03.0 (3,1)");
  value += FixedBase(3);
  EXPECT_TRUE(!value);
  // Negation into another type rounds and cuts like every other operation.
  FixedBase negated(2, 0);
  FixedBase::neg(negated, FixedBase("2.5"));
  EXPECT_EQ(typed(negated), "-03 (2,0)");
  // 123.4 rounds to 123, and two digits hold just the 23.
  FixedBase::neg(negated, FixedBase("-123.4"));
  EXPECT_EQ(typed(negated), "23 (2,0)");
  EXPECT_FALSE(!FixedBase("0.1"));
}

TEST(Fixed, ConvertsToIntegersAndFloatingNumbers) {
  // Conversion to an integer drops the fraction towards zero, so -1.9 gives -1 and not -2.
  EXPECT_EQ(static_cast<CORBA::LongLong>(FixedBase("-1.9")), -1);
  EXPECT_EQ(static_cast<CORBA::LongLong>(FixedBase("1200")), 1200);
  EXPECT_EQ(static_cast<CORBA::LongLong>(FixedBase("-9223372036854775808")),
            std::numeric_limits<CORBA::LongLong>::min());
  EXPECT_EQ(static_cast<CORBA::LongDouble>(FixedBase("0.1")), 0.1L);
  EXPECT_EQ(static_cast<CORBA::LongDouble>(FixedBase("-1.5e3")), -1500.0L);
  // The number is too small for a long double, and it becomes zero instead of an error.
  EXPECT_EQ(static_cast<CORBA::LongDouble>(FixedBase("1e-5000")), 0.0L);
}

TEST(Fixed, RefusesWhatNoFixedTypeHolds) {
  // The second divisor looks nonzero but is 0.001 rounded to .00. The texts of 32 digits are one
  // over the limit of 31. The product of the two tiny numbers would need scale 60000, beyond what
  // a Short can hold. 1e19 and 9223372036854775808 both exceed the largest LongLong, the latter by
  // one.
  const std::function<void()> cases[] = {
      [] { (void)(FixedBase(1) / FixedBase(0)); },
      [] { (void)(FixedBase(1) / typed_as(FixedBase("0.001"), 2, 2)); },
      [] { (void)FixedBase(std::numeric_limits<double>::infinity()); },
      [] { (void)FixedBase(std::numeric_limits<double>::quiet_NaN()); },
      [] { (void)FixedBase(-std::numeric_limits<CORBA::LongDouble>::infinity()); },
      [] { (void)FixedBase(32, 0); },
      [] { (void)FixedBase("12345678901234567890123456789012"); },
      [] { (void)FixedBase("0.12345678901234567890123456789012"); },
      [] { (void)FixedBase("inf"); },
      [] { (void)FixedBase("1.2.3"); },
      [] { (void)FixedBase("1,5"); },
      [] { (void)FixedBase("1e99999"); },
      [] { (void)(FixedBase("1e-30000") * FixedBase("1e-30000")); },
      [] { (void)static_cast<CORBA::LongLong>(FixedBase("9223372036854775808")); },
      [] { (void)static_cast<CORBA::LongLong>(FixedBase("1e19")); },
      [] {
        FixedBase value(2, 0);
        FixedBase::FixedValue digits;
        // Two digits and the sign make the right length of 3, so the 10, which is no decimal
        // digit, is what gets the sequence refused.
        digits.length(3);
        digits[1] = 10;
        value.from_digits(digits);
      },
  };
  // The lambdas have no names, so a failure is traced by the position in the list, counted from 0.
  int index = 0;
  for (const auto& make : cases) {
    SCOPED_TRACE(index++);
    EXPECT_THROW(make(), CORBA::DATA_CONVERSION);
  }
}

TEST(Fixed, ConvertsTextTheSameInEveryLocale) {
  const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "nl_NL.UTF-8"};
  const char* found = nullptr;
  for (const char* name : names) {
    // setlocale returns null for a locale that is not installed and changes nothing, so the loop
    // goes on to the next name.
    if (std::setlocale(LC_ALL, name)) {
      found = name;
      break;
    }
  }
  if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  // setlocale governs the C conversion functions, while new C++ streams take the global
  // std::locale; both must use the comma for the test to mean anything. The streams below are
  // therefore created after this line.
  std::locale::global(std::locale(found));

  std::ostringstream out;
  out << FixedBase("12.5") << ' ' << FixedBase(0.25) << ' ' << FixedBase(CORBA::LongDouble{1.5});
  FixedBase read(4, 2);
  std::istringstream in("2.25");
  in >> read;
  const auto back = static_cast<CORBA::LongDouble>(FixedBase("0.5"));

  // Both settings go back before the results are compared, so that the checks and the tests that
  // run later see the classic locale.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(out.str(), "12.5 .25 1.5");
  EXPECT_EQ(typed(read), "02.25 (4,2)");
  EXPECT_EQ(back, 0.5L);
}

TEST(FixedTmpl, ConvertsEverythingToItsOwnType) {
  // The form in which generated code declares a fixed constant.
  const FixedTmpl<5, 2> constant = (CORBA::LongDouble)1.50;
  EXPECT_EQ(typed(constant), "001.50 (5,2)");

  // The template fixes the type at compile time, and a source of another type is fitted into it:
  // 123.456 rounds to 123.46, then loses its highest digit.
  FixedTmpl<4, 2> target = 123.456;
  EXPECT_EQ(typed(target), "23.46 (4,2)");
  // The sum has its own, wider type; assigning it to target converts 3.00 back to (4,2).
  target = constant + constant;
  EXPECT_EQ(typed(target), "03.00 (4,2)");
  target = "-1.005";
  EXPECT_EQ(typed(target), "-01.01 (4,2)");
  // Scale -2 counts in hundreds: 12345 is 123.45 of them, rounded to 123 and written out with two
  // zeros as 12300.
  const FixedTmpl<3, -2> hundreds(FixedBase(12345));
  EXPECT_EQ(typed(hundreds), "12300 (3,-2)");
}

}  // namespace
