// The tokens and literal values that the scanner makes of a text.
#include <gtest/gtest.h>

#include "idl_support.h"
#include "syntax/grammar.h"
#include "syntax/preprocessor.h"

#include <zorv/mapping/string.h>

#include <string>
#include <vector>

namespace {

// Scans text to its end. The stream lives as long as the scanner reads it.
class Scan {
 public:
  explicit Scan(const std::string& text) : input_(text) {
    idl_line_no = 0;
    idl_lexFile = "x.idl";
    yyrestart(input_.get());
  }
  // Returns 0 at the end of the text. A caller that gets a string in yylval must free it before it
  // is overwritten by a later call.
  int next() { return yylex(); }
  std::vector<int> all() {
    std::vector<int> tokens;
    for (int token = next(); token != 0; token = next()) {
      tokens.push_back(token);
      // These four kinds hand over a string in yylval.text that the reader must free; a wide
      // literal hands one over in yylval.wtext, which has its own free function.
      if (token == T_IDENTIFIER || token == T_STRING_LITERAL || token == T_PRAGMA || token == T_INCLUDE) {
        CORBA::string_free(yylval.text);
      }
      if (token == T_WSTRING_LITERAL) CORBA::wstring_free(yylval.wtext);
    }
    return tokens;
  }

 private:
  idltest::TextStream input_;
};

struct TokenCase {
  const char* text;
  std::vector<int> tokens;
};

class ScannerTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(ScannerTokens, SplitTheTextByTheLongestMatch) { EXPECT_EQ(Scan(GetParam().text).all(), GetParam().tokens); }

INSTANTIATE_TEST_SUITE_P(
    Texts, ScannerTokens,
    testing::Values(TokenCase{":::", {T_SCOPE, T_COLON}}, TokenCase{"<<<", {T_SHIFTLEFT, T_LESS_THAN_SIGN}},
                    TokenCase{">>", {T_SHIFTRIGHT}}, TokenCase{"09", {T_INTEGER_LITERAL, T_INTEGER_LITERAL}},
                    TokenCase{"0x1Fu", {T_INTEGER_LITERAL, T_IDENTIFIER}},
                    TokenCase{"1.5e3d", {T_FLOATING_PT_LITERAL, T_IDENTIFIER}},
                    TokenCase{"5.d .5d 1d 1.5",
                              {T_FIXED_PT_LITERAL, T_FIXED_PT_LITERAL, T_FIXED_PT_LITERAL, T_FLOATING_PT_LITERAL}},
                    TokenCase{"L L 'x' L'x'", {T_IDENTIFIER, T_IDENTIFIER, T_CHARACTER_LITERAL, T_WCHARACTER_LITERAL}},
                    TokenCase{"'ab'", {T_UNKNOWN, T_IDENTIFIER, T_UNKNOWN}}, TokenCase{"''", {T_UNKNOWN, T_UNKNOWN}},
                    TokenCase{"'\\u0041'", {T_UNKNOWN, T_UNKNOWN, T_IDENTIFIER, T_UNKNOWN}},
                    TokenCase{"/* */ // comment\n", {T_SOLIDUS, T_ASTERISK, T_ASTERISK, T_SOLIDUS}},
                    TokenCase{"\f\v", {T_UNKNOWN, T_UNKNOWN}},
                    TokenCase{"Module module typeid typeId primaryKey manages",
                              {T_IDENTIFIER, T_MODULE, T_IDENTIFIER, T_TYPEID, T_PRIMARYKEY, T_MANAGES}},
                    TokenCase{"#pragma prefix \"a\"\n#pragma x", {T_PRAGMA, T_UNKNOWN, T_IDENTIFIER, T_IDENTIFIER}},
                    TokenCase{"# 7 \"a.idl\"\n# 8 \"b.idl\" 1\n# 9 \"a.idl\" 2\n#line 20\n#ident \"x\"\nx",
                              {T_INCLUDE, T_INCLUDE, T_INCLUDE, T_IDENTIFIER}},
                    TokenCase{"a # rest\n", {T_IDENTIFIER, T_INCLUDE}}));

TEST(Scanner, IntegerLiteralsHaveTheirBase) {
  Scan scan("17 017 0x1f 0x 18446744073709551615");
  // 017 is octal, 1*8+7 = 15, and 0x without digits reads as 0. The last value is 2^64-1, the
  // largest that fits.
  for (CORBA::ULongLong expected : {17ULL, 15ULL, 31ULL, 0ULL, 18446744073709551615ULL}) {
    ASSERT_EQ(scan.next(), T_INTEGER_LITERAL);
    EXPECT_EQ(yylval.integer, expected);
  }
}

// The error ends the process with status 1, so the scan runs in the child process of EXPECT_EXIT.
// Both literals are 2^64, one above the largest value.
TEST(Scanner, IntegerLiteralAboveTheLargestUnsignedIsAnError) {
  EXPECT_EXIT(Scan("\n18446744073709551616").all(), testing::ExitedWithCode(1),
              "^x.idl:1: integer literal out of range\n$");
  EXPECT_EXIT(Scan("0x10000000000000000").all(), testing::ExitedWithCode(1), "integer literal out of range");
}

TEST(Scanner, FloatingLiteralsKeepLongDoublePrecision) {
  Scan scan("0.1 1e400 .5d");
  ASSERT_EQ(scan.next(), T_FLOATING_PT_LITERAL);
  EXPECT_EQ(yylval.floating, 0.1L);
  ASSERT_EQ(scan.next(), T_FLOATING_PT_LITERAL);
  // 1e400 lies beyond the range of a 64-bit double, about 1.8e308, so the value must not pass
  // through one.
  EXPECT_EQ(yylval.floating, 1e400L);
  ASSERT_EQ(scan.next(), T_FIXED_PT_LITERAL);
  EXPECT_EQ(yylval.floating, 0.5L);
}

struct CharCase {
  const char* text;
  CORBA::ULong value;
};

class ScannerCharacters : public testing::TestWithParam<CharCase> {};

TEST_P(ScannerCharacters, TranslateOneCharacterOrEscape) {
  Scan scan(GetParam().text);
  const int token = scan.next();
  if (token == T_CHARACTER_LITERAL) {
    // A plain char may be signed: without the cast the byte 0xE9 could turn negative and widen to
    // 0xFFFFFFE9 instead of 233.
    EXPECT_EQ(static_cast<unsigned char>(yylval.character), GetParam().value);
  } else {
    ASSERT_EQ(token, T_WCHARACTER_LITERAL);
    EXPECT_EQ(static_cast<CORBA::ULong>(yylval.wcharacter), GetParam().value);
  }
}

// Octal 777 is 7*64+7*8+7 = 511. The wide literal holds it, while the narrow one gives 255, its
// low eight bits. A raw byte 0xFF in a wide literal becomes 255, not -1.
INSTANTIATE_TEST_SUITE_P(Literals, ScannerCharacters,
                         testing::Values(CharCase{"'a'", 'a'}, CharCase{"'\\n'", 10}, CharCase{"'\\''", 39},
                                         CharCase{"'\\777'", 255}, CharCase{"L'\\777'", 511}, CharCase{"'\\x41'", 0x41},
                                         CharCase{"L'\\u263A'", 0x263A}, CharCase{"L'\\uFFFF'", 0xFFFF},
                                         CharCase{"'\xe9'", 0xE9}, CharCase{"L'\xe9'", 0xE9},
                                         CharCase{"L'\xff'", 0xFF}));

TEST(Scanner, StringLiteralsEndAtAnEscapeOfZero) {
  Scan scan("\"a\\tb\\0c\" \"\\x414\" L\"\xc3\xa9\\u263a\"");
  // The characters after the zero escape are dropped but still consumed up to the closing quote,
  // so the next token is the second literal.
  ASSERT_EQ(scan.next(), T_STRING_LITERAL);
  EXPECT_STREQ(yylval.text, "a\tb");
  CORBA::string_free(yylval.text);
  ASSERT_EQ(scan.next(), T_STRING_LITERAL);
  // A hex escape takes at most two digits: 41 makes the A, and the 4 after it is an ordinary
  // character.
  EXPECT_STREQ(yylval.text, "A4");
  CORBA::string_free(yylval.text);
  // Source bytes of a wide literal are widened unsigned.
  ASSERT_EQ(scan.next(), T_WSTRING_LITERAL);
  // The two UTF-8 bytes C3 A9 are not decoded and give two wide characters; the escape 263a gives
  // one.
  EXPECT_EQ(std::wstring(yylval.wtext), std::wstring({wchar_t(0xC3), wchar_t(0xA9), wchar_t(0x263A)}));
  CORBA::wstring_free(yylval.wtext);
}

TEST(Scanner, LineMarkersMoveThePosition) {
  Scan scan("# 7 \"a.idl\"\nx\n#  12 \"a\\\\b\\\".idl\" 2\ny\n#line 20\nz\n# 0 \"<built-in>\"\nw #ident \"v\"\n");
  ASSERT_EQ(scan.next(), T_IDENTIFIER);
  CORBA::string_free(yylval.text);
  EXPECT_STREQ(idl_lexFile, "a.idl");
  EXPECT_EQ(idl_line_no, 7);
  // Flag 2 makes this marker a token, and the position has already moved when it is returned.
  ASSERT_EQ(scan.next(), T_INCLUDE);
  CORBA::string_free(yylval.text);
  EXPECT_STREQ(idl_lexFile, "a\\b\".idl");
  EXPECT_EQ(idl_line_no, 12);
  ASSERT_EQ(scan.next(), T_IDENTIFIER);
  CORBA::string_free(yylval.text);
  ASSERT_EQ(scan.next(), T_IDENTIFIER);
  CORBA::string_free(yylval.text);
  EXPECT_STREQ(idl_lexFile, "a\\b\".idl");
  EXPECT_EQ(idl_line_no, 20);
  ASSERT_EQ(scan.next(), T_IDENTIFIER);
  CORBA::string_free(yylval.text);
  EXPECT_STREQ(idl_lexFile, "<built-in>");
  EXPECT_EQ(idl_line_no, 0);
  ASSERT_EQ(scan.next(), T_INCLUDE);
  EXPECT_STREQ(yylval.text, "#ident \"v\"\n");
  CORBA::string_free(yylval.text);
  EXPECT_STREQ(idl_lexFile, "<built-in>");
  EXPECT_EQ(idl_line_no, 0);
}

TEST(Scanner, MarkersGiveTheirFlagsToTheTranslator) {
  struct Case {
    const char* text;
    bool well_formed;
    long line;
    const char* file;
    bool entered;
    bool returned;
  };
  // Flag 1 sets entered, flag 2 sets returned, and flag 3 sets neither. A marker without a file
  // name gives an empty one, which does not mean that the file changed. A name with no closing
  // quote gives no marker.
  for (const Case& c :
       {Case{"# 1 \"a.idl\" 1 3\n", true, 1, "a.idl", true, false},
        Case{"#  12 \"a.idl\" 2\n", true, 12, "a.idl", false, true}, Case{"#line 20\n", true, 20, "", false, false},
        Case{"# 3 \"q\\\"\\\\\"\n", true, 3, "q\"\\", false, false}, Case{"# 3 \"open\n", false, 0, "", false, false},
        Case{"#ident \"x\"\n", false, 0, "", false, false}}) {
    const std::optional<LineMarkerFields> marker = read_line_marker(c.text);
    ASSERT_EQ(marker.has_value(), c.well_formed) << c.text;
    if (!marker) continue;
    EXPECT_EQ(marker->line, c.line) << c.text;
    EXPECT_EQ(marker->file, c.file) << c.text;
    EXPECT_EQ(marker->entered, c.entered) << c.text;
    EXPECT_EQ(marker->returned, c.returned) << c.text;
  }
}

}  // namespace
