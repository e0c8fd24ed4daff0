// Indented sections and the literal forms of values in generated text.
#include <gtest/gtest.h>

#include <zorv/types/typecode.h>

#include "emit/output.h"

#include <cfloat>
#include <sstream>
#include <string>

namespace {

// The tests compare generated text, character for character, with what Output and OutputStream
// write. An Output gathers numbered sections and sends them to its target stream, while an
// OutputStream keeps its text in memory. For literals, any_of wraps a C++ value in an Any, and
// literal inserts the address of that Any into a new stream, so that nothing written earlier can
// mix in.
std::string literal(const CORBA::Any& value, WideEscapes escapes = WideEscapes::cpp) {
  OutputStream out(2, escapes);
  out << &value;
  return out.text();
}

template <class T>
CORBA::Any any_of(T v) {
  CORBA::Any a;
  a <<= v;
  return a;
}

TEST(OutputTest, SectionsIndentByLevelAndJoinInOrder) {
  std::ostringstream target;
  Output out;
  out.start_output(target, 2);
  // A line is indented only when it begins after std::endl; the newline inside the string does not
  // count, so c stays in the first column.
  out << indent << "a" << std::endl << "b\nc" << std::endl << exdent << "d" << 5 << std::endl;
  // Section 3 is filled before section 1, yet x ends up last because sections are joined by
  // number.
  out.switchStream(3);
  out << "x";
  out.switchStream(1);
  out << indent << indent << "y" << std::endl;
  out.stop_output();
  EXPECT_EQ(target.str(), "  a\n  b\nc\nd5\n    y\nx");
}

TEST(OutputTest, DivertedOutputComesBackWhereItStopped) {
  std::ostringstream file, diverted;
  Output out;
  out.start_output(file, 2);
  out << "before ";
  Output saved;
  // The open sections move to saved, so starting on another target does not send them; after
  // restore_streams, "after" continues directly behind "before ".
  out.save_streams(saved);
  out.start_output(diverted, 2);
  out << "inner";
  out.stop_output();
  out.restore_streams(saved);
  out << "after";
  out.start_output(file, 2);  // sends the open sections to the previous target
  out.stop_output();
  EXPECT_EQ(diverted.str(), "inner");
  EXPECT_EQ(file.str(), "before after");
}

TEST(OutputTest, NumbersAreWrittenInTheClassicLocale) {
  OutputStream out(2);
  // Doubles keep the six significant digits of a stream by default, and the wrapped wide character
  // comes out as its code, 65.
  out << 1234567 << ' ' << -5L << ' ' << 18446744073709551615ULL << ' ' << static_cast<unsigned short>(7) << ' '
      << 3.14159265 << ' ' << ZORV_WCharWrapper(L'A');
  EXPECT_EQ(out.text(), "1234567 -5 18446744073709551615 7 3.14159 65");
  OutputStream wide(2);
  wide << L"a\u00e9\n";
  EXPECT_EQ(wide.text(), "a\\351\\012");
}

TEST(OutputTest, AnyLiteralsOfNumbersAndNames) {
  EXPECT_EQ(literal(any_of(CORBA::Long(-42))), "-42");
  EXPECT_EQ(literal(any_of(CORBA::ULongLong(18446744073709551615ULL))), "18446744073709551615");
  EXPECT_EQ(literal(any_of(CORBA::Any::from_octet(200))), "200");
  EXPECT_EQ(literal(any_of(CORBA::Any::from_boolean(1))), "TRUE");
  EXPECT_EQ(literal(any_of(CORBA::Any::from_boolean(0))), "FALSE");
  CORBA::TypeCode_var color = CORBA::TypeCode::create_enum_tc("IDL:Color:1.0", "Color", {"red", "green"});
  CORBA::Any green;
  green.set_type(color.in());
  ASSERT_TRUE(green.enum_put(1));
  EXPECT_EQ(literal(green), "green");
  // Five digits with a scale of 2 leave three before the point, so 1.5 is padded on both sides to
  // 001.50.
  FixedBase money(5, 2);
  money = FixedBase("1.5");
  CORBA::Any fixed;
  fixed <<= CORBA::Any::from_fixed(money, 5, 2);
  EXPECT_EQ(literal(fixed), "001.50");
}

TEST(OutputTest, FloatingLiteralsReadBackToTheirValue) {
  struct Case {
    CORBA::Any value;
    const char* text;
  };
  // A whole number keeps a fraction so that it still reads as floating. The last two cases differ
  // because 0.1 rounded to double and then widened is not 0.1L, and needs more digits to read
  // back.
  for (const Case& c :
       {Case{any_of(CORBA::Double(3.14159265358979)), "3.14159265358979"}, Case{any_of(CORBA::Double(2.5)), "2.5"},
        Case{any_of(CORBA::Double(1)), "1.0"}, Case{any_of(CORBA::Double(1e300)), "1e+300"},
        Case{any_of(CORBA::Float(0.1f)), "0.1"}, Case{any_of(CORBA::LongDouble(0.1L)), "0.1"},
        Case{any_of(CORBA::LongDouble(0.1)), "0.10000000000000000555"}}) {
    EXPECT_EQ(literal(c.value), c.text);
  }
}

TEST(OutputTest, CharacterLiteralsEscapeWhatACompilerWouldNotRead) {
  struct Case {
    CORBA::Any value;
    const char* text;
  };
  // Code 200 is escaped as a character but stays a raw byte in a string, where 0x7f and 0x99
  // become the octal \177 and \231.
  for (const Case& c :
       {Case{any_of(CORBA::Any::from_char('a')), "'a'"}, Case{any_of(CORBA::Any::from_char('\'')), "'\\''"},
        Case{any_of(CORBA::Any::from_char('{')), "'\\x7b'"},
        Case{any_of(CORBA::Any::from_char(static_cast<char>(200))), "'\\xc8'"},
        Case{any_of(CORBA::Any::from_wchar(0x263A)), "'\\u263a'"},
        Case{any_of(CORBA::Any::from_wchar(L'\\')), "'\\\\'"}, Case{any_of("a\"b\n"), "\"a\\\"b\\n\""},
        Case{any_of("\x7f\xc8\x99"), "\"\\177\xc8\\231\""}}) {
    EXPECT_EQ(literal(c.value), c.text);
  }
}

TEST(OutputTest, WideStringLiteralsEscapeEveryCodeBeyondAscii) {
  const CORBA::WChar smile_one[] = {0x263A, L'1', L'g', 0};
  const CORBA::WChar high[] = {L'a', 0xE9, 0x90, L'"', 0x1F600, L'b', 0};
  EXPECT_EQ(literal(any_of(smile_one)), "\"\\x263a\\x0031g\"");
  EXPECT_EQ(literal(any_of(high)), "\"a\\x00e9\\x0090\\\"\\x1f600\\x0062\"");
  EXPECT_EQ(literal(any_of(smile_one), WideEscapes::idl), "\"\\u263a1g\"");
}

}  // namespace
