/*
 * Checks the small text helpers with fixed inputs and results: string hash, decimal and error
 * texts, wide strings and hexadecimal. The tests are independent of each other and mostly walk a
 * table of cases, chosen at the edges where sign, width or termination matter.
 */
#include <gtest/gtest.h>
#include <zorv/base/hex.h>
#include <zorv/base/string_hash.h>
#include <zorv/base/text.h>
#include <zorv/base/wide_string.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The hash is reduced modulo n: the row with 0xFFFFFFFF shows 144358056, and modulo 1000 that
// leaves 56. A modulus of 0 gives 0 instead of dividing. These numbers must not change, since
// generated code holds them.
TEST(StringHash, MatchesTheValuesGeneratedSkeletonsHold) {
  struct Case {
    const char* s;
    CORBA::ULong n;
    CORBA::ULong hash;
  };
  const Case cases[] = {
      {"", 1000, 0},
      {"abc", 0, 0},
      {"a", 1000, 97},
      {"abcdefgh", 1000, 56},  // the eighth character reaches the top nibble, which is folded back
      {"abcdefgh", 0xFFFFFFFF, 144358056},
      {"_get_the_interface_name", 4099, 3052},
      {"\xE9", 1000, 225},  // sign-extended: unsigned octets would give 233
      {"\xE9", 4099, 4012},
      {"x\xE9y", 1000, 473},
  };
  for (const Case& c : cases) EXPECT_EQ(zorv_string_hash(c.s, c.n), c.hash) << '"' << c.s << "\" % " << c.n;
}

// The lowest values have no positive counterpart in their own type, so negating them before
// writing would overflow. The expected texts for long assume 64 bits.
TEST(Decimal, WritesEveryIntegerTypeWhole) {
  EXPECT_EQ(xdec(0), "0");
  EXPECT_EQ(xdec(INT_MIN), "-2147483648");
  EXPECT_EQ(xdec(LONG_MIN), "-9223372036854775808");
  EXPECT_EQ(xdec(LLONG_MAX), "9223372036854775807");
  EXPECT_EQ(xdec(UINT_MAX), "4294967295");
  EXPECT_EQ(xdec(ULONG_MAX), "18446744073709551615");
  EXPECT_EQ(xdec(ULLONG_MAX), "18446744073709551615");
  EXPECT_EQ(wxdec(-42), L"-42");
  EXPECT_EQ(wxdec(ULLONG_MAX), L"18446744073709551615");
}

// ENOENT has a platform text; 12345 and -1 are no error numbers and must come out as numbers.
TEST(ErrorText, IsThePlatformsTextOrTheNumber) {
  EXPECT_EQ(xstrerror(ENOENT), std::strerror(ENOENT));
  EXPECT_EQ(xstrerror(12345), "error 12345");
  EXPECT_EQ(xstrerror(-1), "error -1");
}

TEST(WideString, ComparesWholeCodePointsAsUnsigned) {
  struct Case {
    std::wstring a;
    std::wstring b;
    int result;
  };
  // The result is exactly -1, 0 or 1, not merely a sign. 0x80000000 is negative where wchar_t is
  // signed, yet must sort after "a".
  const Case cases[] = {
      {L"abc", L"abc", 0},
      {L"", L"", 0},
      {L"ab", L"abc", -1},
      {L"abc", L"ab", 1},
      {L"abd", L"abc", 1},
      {L"\U00010000", L"\uFFFF", 1},  // equal in their low 16 bits
      {std::wstring(1, static_cast<wchar_t>(0x80000000u)), L"a", 1},
  };
  for (const Case& c : cases) {
    // Prints the first character as a number; for an empty string that is the terminator, which
    // may be read.
    EXPECT_EQ(xwcscmp(c.a.c_str(), c.b.c_str()), c.result) << static_cast<unsigned>(c.a[0]);
  }
}

TEST(WideString, CopiesUpToTheTerminatorOrTheLimit) {
  wchar_t dst[6];
  // Fills all six places, so the comparisons below show exactly which ones a copy touched.
  std::wmemset(dst, L'x', 6);
  xwcsncpy(dst, L"abc", 2);
  EXPECT_EQ(std::wstring(dst, 6), L"abxxxx");  // no terminator when the source is longer
  xwcsncpy(dst, L"a", 5);
  EXPECT_EQ(std::wstring(dst, 6), std::wstring(L"a\0xxxx", 6));  // nothing filled behind it
  // Five characters and the terminator fill the array to its last place.
  EXPECT_EQ(xwcscpy(dst, L"hello"), dst);
  EXPECT_EQ(xwcslen(dst), 5u);
}

TEST(WideString, ConvertsAsciiBothWays) {
  const std::string ascii = "IDL:omg.org/CORBA/Object:1.0\x7F";
  EXPECT_EQ(str2wstr(ascii), L"IDL:omg.org/CORBA/Object:1.0\x7F");
  EXPECT_EQ(wstr2str(str2wstr(ascii)), ascii);
  EXPECT_EQ(str2wstr("\xE9"), L"\u00E9");  // widened by its octet value, not its sign
  // A character outside ASCII ends the process, so a caller must not pass one; the check runs in a
  // child process.
  EXPECT_DEATH(wstr2str(L"caf\u00E9"), "");
}

TEST(Hex, WritesLowerCaseAndReadsEitherCaseWhole) {
  const unsigned char octets[] = {0x00, 0x7f, 0xa5, 0xff};
  std::string text = "IOR:";
  ZORV::append_hex(text, octets, sizeof octets);
  EXPECT_EQ(text, "IOR:007fa5ff");

  struct Case {
    const char* text;
    bool parses;
    std::vector<unsigned char> octets;
  };
  const Case cases[] = {
      {"", true, {}},      {"00Ff7A", true, {0x00, 0xff, 0x7a}}, {"0", false, {}},  // odd
      {"0g", false, {}},                                                            // no digit
      {"12 4", false, {}},                                                          // a blank is no digit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A failed parse must leave this single octet as it was, even for "12 4", whose first two
    // digits are valid.
    std::vector<unsigned char> out{0x42};  // what was there stays
    EXPECT_EQ(ZORV::parse_hex(c.text, std::strlen(c.text), out), c.parses);
    std::vector<unsigned char> expected{0x42};
    expected.insert(expected.end(), c.octets.begin(), c.octets.end());
    EXPECT_EQ(out, expected);
  }
}

}  // namespace
