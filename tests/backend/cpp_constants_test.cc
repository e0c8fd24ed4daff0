// Constants, enums and natives, compiled and run: each constant equals its C++ literal and has the C++ type of its
// IDL type; enums are their own C++ types, named through keywords, with TypeCodes and Any operators that work.
#include "backend/cpp_support.h"

namespace cpptest {
namespace {

constexpr const char* constants_idl = R"(
// Constants of each kind, as users write them: commented, in reopened modules, through typedefs of typedefs.
#pragma something_no_compiler_knows 1 2 3
const double PI = 3.14159265358979;  /* more digits than a default stream writes */
const long long LOWEST = -9223372036854775807 - 1;
const wstring CAFE = L"caf\u00e9";
const string BYTES = "\xe9$\"\\";

module M {
  enum Color { red, green, blue };
  typedef Color Shade;
  typedef Shade Hue;
  const Hue FAVOURITE = blue;
  const Color SECOND = green;
  // C++ keywords as IDL names.
  enum class { requires, set };
};

module M {
  native Handle;
  const unsigned long long MAX = 0xFFFFFFFFFFFFFFFF;
  const long HALF = -7/2;
  typedef double D;
  const D A = 1.5;
  const D B = A*2;
  const char QUOTE = '\'';
  const wchar E_ACUTE = L'\u00e9';
  const boolean YES = TRUE;
  const long double TENTH = 0.1;
  const float F = 2.5;
  const class K = set;
  typedef string Name;
  const Name WHO = "me";
  typedef fixed<5,2> Price;
  typedef Price Cost;
  const Cost FARE = 12.3D;
  typedef string<5> Tag;
  const Tag LABEL = "abc";
  interface Shop { const Price FEE = -0.25D; };
};

module set {
  const unsigned short other = 1;
};

// Names written relative to the scope they are written in: an inner S hides the outer one, and A is no prefix of AB.
module Outer {
  enum S { early };
  module A { enum T { tee }; };
  module Inner {
    enum S { late };
    const ::Outer::S HIDDEN = ::Outer::early;
  };
  module AB {
    const A::T SIBLING = A::tee;
  };
};
#pragma version M::Color 2.3
)";

constexpr const char* checks = R"(
#include <limits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <type_traits>

static int failures = 0;
#define CHECK(condition) \
  if (!(condition)) { std::printf("not so: %s\n", #condition); ++failures; }

int main() {
  CHECK(PI == 3.14159265358979)
  CHECK(LOWEST == std::numeric_limits<CORBA::LongLong>::min())
  CHECK(std::wcscmp(CAFE, L"caf\u00e9") == 0)
  CHECK(std::strcmp(BYTES, "\xe9$\"\\") == 0)
  CHECK(M::FAVOURITE == M::blue)
  CHECK((std::is_same_v<decltype(M::FAVOURITE), const M::Color>))
  CHECK(M::SECOND == M::green)
  CHECK((std::is_same_v<std::underlying_type_t<M::Color>, CORBA::ULong>))
  CHECK(M::K == M::set && M::_cxx_requires == 0)
  CHECK(M::MAX == 0xFFFFFFFFFFFFFFFFULL)
  CHECK(M::HALF == -3)
  CHECK(M::A == 1.5 && M::B == 3.0)
  CHECK(M::QUOTE == '\'')
  CHECK(M::E_ACUTE == L'\u00e9')
  CHECK(M::YES)
  CHECK(M::TENTH == 0.1L)
  CHECK(M::F == 2.5f)
  CHECK(std::strcmp(M::WHO, "me") == 0)
  CHECK((std::is_same_v<decltype(M::FARE), const M::Cost>))
  CHECK(M::FARE == M::Price("12.30") && M::FARE.fixed_digits() == 5 && M::FARE.fixed_scale() == 2)
  CHECK(M::Shop::FEE == M::Price("-0.25"))
  CHECK(std::strcmp(M::LABEL, "abc") == 0)
  CHECK(set::other == 1)
  CHECK((std::is_same_v<decltype(Outer::Inner::HIDDEN), const Outer::S>))
  CHECK((std::is_same_v<decltype(Outer::AB::SIBLING), const Outer::A::T>))
  M::Handle handle = 7;
  M::Handle_out out = handle;
  CHECK(out == 7)
  M::Hue hue = M::red;
  M::Hue_out hue_out = hue;
  hue_out = M::blue;
  CHECK(hue == M::blue)
)";

constexpr const char* any_checks = R"(
  CHECK(std::strcmp(M::_tc_Color->id(), "IDL:M/Color:2.3") == 0)
  CHECK(M::_tc_Hue->kind() == CORBA::tk_alias)
  CORBA::Any any;
  any <<= M::blue;
  M::Color color = M::red;
  CHECK((any >>= color) && color == M::blue)
  M::_cxx_class other = M::set;
  CHECK(!(any >>= other) && other == M::set)
)";

TEST_F(CppBackEndTest, ConstantsAndEnumsCompileToTheirValues) {
  check_in_both_standards("constants", constants_idl, checks, any_checks, "typedef int ZORV_Native_M_Handle;\n");
}

// Every character that a string, wide string, char or wchar constant can hold, and a constant of every other kind,
// each at file scope, in a module and in an interface. Two '?' begin a trigraph, which a C++14 compiler reads as
// another character and later ones warn of. The generated files build under the strictest warnings of both
// compilers, and the program sees each value as the IDL wrote it.
constexpr const char* every_constant = R"(
  const string TRIGRAPHS = "??=??/??'??(??)??!??<??>??-";
  const string RUN = "What???!?";
  const string BYTES = "$bytes$";
  const wstring WIDE = L"??!??/\u0001\u001f\u007f\u0080\u00ffa\u0100\ud7ff\ue000\uffff9?";
  const char QUESTION = '?';
  const char APOSTROPHE = '\'';
  const char QUOTE = '"';
  const char BACKSLASH = '\\';
  const char HIGH = '\xff';
  const char NUL = '\0';
  const wchar WQUESTION = L'?';
  const wchar WHIGH = L'\uffff';
  const wchar WNUL = L'\0';
  const short S = -32768;
  const unsigned short US = 65535;
  const long L = -2147483647 - 1;
  const unsigned long UL = 4294967295;
  const long long LL = -9223372036854775807 - 1;
  const unsigned long long ULL = 18446744073709551615;
  const octet O = 255;
  const boolean B = FALSE;
  const float F = 3.25e38;
  const double D = 1.7976931348623157e308;
  const long double LD = 0.1;
  typedef fixed<4, 3> Price;
  const Price X = 1.250D;
  const Kind K = second;
)";

constexpr const char* every_constant_checks = R"(
  CHECK(std::strcmp(Q(TRIGRAPHS), "?\?=?\?/?\?'?\?(?\?)?\?!?\?<?\?>?\?-") == 0)
  CHECK(std::strcmp(Q(RUN), "What?\?\?!?") == 0)
  CHECK(std::strlen(Q(BYTES)) == 255)
  for (int c = 1; c < 256; ++c) CHECK(static_cast<unsigned char>(Q(BYTES)[c - 1]) == c)
  CHECK(std::wcscmp(Q(WIDE), wide) == 0)
  CHECK(Q(QUESTION) == '?' && Q(APOSTROPHE) == '\'' && Q(QUOTE) == '"' && Q(BACKSLASH) == '\\')
  CHECK(static_cast<unsigned char>(Q(HIGH)) == 0xff && Q(NUL) == 0)
  CHECK(Q(WQUESTION) == L'?' && Q(WHIGH) == 0xffff && Q(WNUL) == 0)
  CHECK(Q(S) == -32768 && Q(US) == 65535 && Q(L) == std::numeric_limits<CORBA::Long>::min() && Q(UL) == 4294967295u)
  CHECK(Q(LL) == std::numeric_limits<CORBA::LongLong>::min() && Q(ULL) == 18446744073709551615ull)
  CHECK(Q(O) == 255 && !Q(B) && Q(F) == 3.25e38f && Q(D) == 1.7976931348623157e308 && Q(LD) == 0.1L)
  CHECK(Q(X) == Q(Price)("1.250") && Q(K) == ::second)
)";

TEST_F(CppBackEndTest, EveryKindOfConstantBuildsWithoutAWarningAndKeepsEveryCharacter) {
  std::string bytes;
  for (int c = 1; c < 256; ++c) bytes += "\\x" + std::string{"0123456789abcdef"[c / 16], "0123456789abcdef"[c % 16]};
  std::string constants = every_constant;
  constants.replace(constants.find("$bytes$"), 7, bytes);
  write("every.idl", "enum Kind { first, second };\n" + constants + "module M {\n" + constants + "  interface I {\n" +
                         constants + "  };\n};\n");
  std::string checks = R"(#include "every.h"
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <limits>

static int failures = 0;
#define CHECK(condition) \
  if (!(condition)) { std::printf("not so: %s\n", #condition); ++failures; }

int main() {
  const CORBA::WChar wide[] = {'?', '?', '!', '?', '?', '/', 1, 0x1f, 0x7f, 0x80, 0xff, 'a', 0x100,
                               0xd7ff, 0xe000, 0xffff, '9', '?', 0};
)";
  for (const char* scope : {"", "M::", "M::I::"}) {
    checks += std::string("#define Q(name) ::") + scope + "name\n" + every_constant_checks + "#undef Q\n";
  }
  write("main.cc", checks + "  return failures;\n}\n");
  write("unit.cc", "#include \"every.cc\"\n");
  const Outcome generated = idl({"every.idl"});
  ASSERT_EQ(generated.status, 0) << generated;

  for (const char* compiler : {GXX, CLANGXX}) {
    for (const char* standard : {"c++17", "c++20"}) {
      SCOPED_TRACE(std::string(compiler) + " " + standard);
      compile_with({compiler, {"-pedantic"}});
      EXPECT_EQ(build({"unit.cc", "main.cc"}, standard, false).status, 0);
    }
  }
  compile_with({CXX, {"-pedantic"}});
  const Outcome ran = build_and_run({"unit.cc", "main.cc"}, "c++17");
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out, "");
}

}  // namespace
}  // namespace cpptest
