// Unions, compiled and run: the discriminator that each modifier stores (the first label of its case, the implicit
// default for the default case and for _default()), the accessors of every kind of member, copies, and the trip
// through an any that the union's marshaller makes.
#include "backend/cpp_support.h"

namespace cpptest {
namespace {

// Checks the C++ that the IDL compiler generates for unions by compiling it into small programs
// and running them. The IDL text covers the forms a union can take, and two fragments of C++
// exercise the generated classes. The fragment checks opens main and leaves it open; any_checks
// goes on inside the same main, so it uses the local variables and the state that checks leaves
// behind. The one test hands all three texts to check_in_both_standards, which builds them into
// two programs and adds the closing return of failures. A program passes when it exits with 0 and
// prints nothing.
constexpr const char* unions_idl = R"(
// Unions as applications write them: spread over reopened modules, through typedefs of typedefs.
#pragma unknown_to_every_compiler on
module Shapes {
  enum Kind { circle, square, triangle };
  typedef Kind Sort;
};

module M {
  typedef long Row[3];
  typedef Row Grid[2];          /* a typedef of an array typedef */
  typedef sequence<string> Names;
  struct Point { long x; long y; };

  // No default case: _default() selects the first value no case uses.
  union Counted switch (long) {
    case 0: long zero;
    case 1: case 2: string two;   // one member, stored with its first label
  };
  union Flag switch (boolean) { case TRUE: double set; };
  union Both switch (boolean) { case TRUE: long yes; case FALSE: long no; };
  union Negative switch (long) { case -1: long minus; };
  union Letter switch (char) { case 'a': long a; };
  union Big switch (long long) { case 5000000000: long large; };
};

module M {
  module Inner { typedef Shapes::Sort Form; };
  // An enum of another module, reached through two typedefs, and an explicit default case.
  union Shape switch (Inner::Form) {
    case Shapes::circle: double radius;
    case Shapes::square: Point corner;
    default: string other;
  };
  // Every enumerator has its case: there is no value left for _default().
  union Full switch (Shapes::Kind) {
    case Shapes::circle: long c;
    case Shapes::square: long s;
    case Shapes::triangle: long t;
  };
  // One member of each kind of accessor.
  union Holder switch (unsigned short) {
    case 1: string text;
    case 2: wstring wide;
    case 3: long matrix[3][4];
    case 4: Grid grid;
    case 5: sequence<long> numbers;
    case 6: Names names;
    case 7: TypeCode code;
    case 8: Object obj;
    case 9: fixed<5,2> amount;
    case 10: Shapes::Kind kind;
    case 11: Point point;
    case 12: any thing;
    case 13: Counted nested;
    case 14: Grid cells[2];
    case 15: long requires;
  };
};

module M {
  interface Probe;                   // declared before it is defined
  typedef Probe Sensor;
  interface Probe {
    // A union nested in an interface, holding references to its own interface.
    union Reading switch (short) {
      case 1: long raw;
      case 2: Sensor source;
      case 3: Probe self;
    };
    Reading read();
  };
  local interface Hook {};
  // A local interface inside makes a union that nothing can marshal.
  union Hooked switch (long) { case 1: Hook hook; case 2: long plain; };
};
)";

// CHECK is variadic because the comma in FixedTmpl<5, 2> would otherwise split its argument in
// two. A failed check prints its text and raises failures, so both the output and the exit status
// show it. The expected discriminators follow from the labels: Counted uses 0, 1 and 2, so
// _default() stores 3; Flag uses TRUE, which leaves FALSE; Shape names circle and square, so
// other() stores triangle. Full and Both use up their values and Shape has an explicit default, so
// has_default must find no _default() there. The last letter.a(3) and the object copy are set up
// for any_checks.
constexpr const char* checks = R"(
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <type_traits>
#include <utility>

static int failures = 0;
#define CHECK(...) \
  if (!(__VA_ARGS__)) { std::printf("not so: %s\n", #__VA_ARGS__); ++failures; }

template <class T, class = void>
struct insertable : std::false_type {};
template <class T>
struct insertable<T, std::void_t<decltype(std::declval<CORBA::Any&>() <<= std::declval<const T&>())>>
    : std::true_type {};

template <class T, class = void>
struct has_default : std::false_type {};
template <class T>
struct has_default<T, std::void_t<decltype(std::declval<T&>()._default())>> : std::true_type {};

static_assert(has_default<M::Counted>::value && has_default<M::Flag>::value, "");
static_assert(!has_default<M::Both>::value && !has_default<M::Full>::value && !has_default<M::Shape>::value, "");

int main() {
  M::Counted counted;
  CHECK(counted._d() == 0 && counted.zero() == 0)
  counted._default();
  CHECK(counted._d() == 3)
  counted.two("x");
  CHECK(counted._d() == 1 && std::strcmp(counted.two(), "x") == 0)
  counted.zero(7);
  CHECK(counted._d() == 0 && counted.zero() == 7)

  M::Flag flag;
  flag._default();
  CHECK(flag._d() == FALSE)
  M::Negative negative;
  negative._d(-1);
  negative._default();
  CHECK(negative._d() == 0)
  M::Letter letter;
  letter.a(1);
  CHECK(letter._d() == 'a')
  letter._default();
  CHECK(letter._d() == 0)
  letter.a(3);
  M::Big big;
  big.large(4);
  CHECK(big._d() == 5000000000LL)

  M::Shape shape;
  shape.other("elsewhere");
  CHECK(shape._d() == Shapes::triangle && std::strcmp(shape.other(), "elsewhere") == 0)
  M::Point corner = {1, 2};
  shape.corner(corner);
  CHECK(shape._d() == Shapes::square && shape.corner().y == 2)
  shape.corner().x = 5;
  CHECK(shape.corner().x == 5)

  M::Holder h;
  h.text(CORBA::string_dup("adopted"));
  CHECK(h._d() == 1 && std::strcmp(h.text(), "adopted") == 0)
  h.wide(L"w\u00e9");
  CHECK(h._d() == 2 && std::wcscmp(h.wide(), L"w\u00e9") == 0)
  CORBA::Long matrix[3][4] = {};
  matrix[2][3] = 23;
  h.matrix(matrix);
  CHECK(h._d() == 3 && h.matrix()[2][3] == 23)
  M::Grid grid = {{1, 2, 3}, {4, 5, 6}};
  h.grid(grid);
  CHECK(h._d() == 4 && h.grid()[1][2] == 6)
  M::Holder::_numbers_seq numbers;
  numbers.length(2);
  numbers[1] = 9;
  h.numbers(numbers);
  CHECK(h._d() == 5 && h.numbers()[1] == 9)
  h.numbers().length(3);
  CHECK(h.numbers().length() == 3)
  M::Names names;
  names.length(1);
  names[0] = CORBA::string_dup("n");
  h.names(names);
  CHECK(h._d() == 6 && std::strcmp(h.names()[0], "n") == 0)
  h.code(CORBA::_tc_long);
  CHECK(h._d() == 7 && h.code()->kind() == CORBA::tk_long)
  h.obj(CORBA::Object::_nil());
  CHECK(h._d() == 8 && CORBA::is_nil(h.obj()))
  h.amount(FixedTmpl<5, 2>(12.5));
  CHECK(h._d() == 9 && h.amount() == FixedTmpl<5, 2>(12.5))
  h.kind(Shapes::square);
  CHECK(h._d() == 10 && h.kind() == Shapes::square)
  h.point(corner);
  CHECK(h._d() == 11 && h.point().y == 2)
  CORBA::Any thing;
  thing <<= CORBA::Long(42);
  h.thing(thing);
  CORBA::Long inside = 0;
  CHECK(h._d() == 12 && (h.thing() >>= inside) && inside == 42)
  h.nested(counted);
  CHECK(h._d() == 13 && h.nested().zero() == 7)
  M::Grid cells[2] = {};
  cells[1][1][2] = 112;
  h.cells(cells);
  CHECK(h._d() == 14 && h.cells()[1][1][2] == 112)
  h._cxx_requires(15);
  CHECK(h._d() == 15 && h._cxx_requires() == 15)

  // A copy holds copies of every member, whatever the discriminator selects.
  M::Holder copy(h);
  h.text(CORBA::string_dup("changed"));
  h.matrix()[2][3] = 0;
  CHECK(copy._d() == 15 && std::strcmp(copy.text(), "adopted") == 0 && copy.matrix()[2][3] == 23)
  CHECK(copy.cells()[1][1][2] == 112 && copy.code()->kind() == CORBA::tk_long)

  M::Probe::Reading reading;
  reading.source(M::Sensor::_nil());
  CHECK(reading._d() == 2 && CORBA::is_nil(reading.source()))
  reading.self(M::Probe::_nil());
  CHECK(reading._d() == 3 && CORBA::is_nil(reading.self()))
  M::Hooked hooked;
  hooked.hook(M::Hook::_nil());
  CHECK(hooked._d() == 1 && CORBA::is_nil(hooked.hook()))
  static_assert(!insertable<M::Hooked>::value, "a union that holds a local interface has no any operators");
)";

// The marshaller sends the discriminator and the member it selects, with the labels written above.
constexpr const char* any_checks = R"(
  CORBA::Any any;
  any <<= letter;
  letter._default();
  M::Letter letter_back;
  CHECK((any >>= letter_back) && letter_back._d() == 'a' && letter_back.a() == 3)
  any <<= shape;
  M::Shape shape_back;
  CHECK((any >>= shape_back) && shape_back._d() == Shapes::square && shape_back.corner().x == 5)
  shape.other("any other");
  any <<= shape;
  CHECK((any >>= shape_back) && std::strcmp(shape_back.other(), "any other") == 0)
  any <<= copy;
  M::Holder holder_back;
  CHECK((any >>= holder_back) && holder_back._d() == 15 && holder_back._cxx_requires() == 15)
  copy.cells(cells);
  any <<= copy;
  CHECK((any >>= holder_back) && holder_back._d() == 14 && holder_back.cells()[1][1][2] == 112)
  CHECK(std::strcmp(M::_tc_Shape->id(), "IDL:M/Shape:1.0") == 0)
  static_assert(insertable<M::Probe::Reading>::value, "");
  reading.raw(31);
  any <<= reading;
  M::Probe::Reading reading_back;
  CHECK((any >>= reading_back) && reading_back._d() == 1 && reading_back.raw() == 31)
)";

// The C++20 program shows that an any holds a union of its own: letter goes in with 'a' and 3, is
// then reset by _default(), and still comes out with 'a' and 3. Reusing shape_back and holder_back
// shows that an extraction replaces what the target held before. The first any reads back
// corner().x == 5, and after shape.other() the same target gives the string. Likewise holder_back
// goes from discriminator 15 to 14 once copy.cells(cells) has run, and then holds 112 at
// [1][1][2].
TEST_F(CppBackEndTest, UnionModifiersStoreTheirLabelAndMembersSurviveCopiesAndAnys) {
  // The stem "unions" names the IDL file and the generated unions.h and unions.cc that the two
  // sources include. The order of the two fragments matters: checks alone makes up the body of the
  // C++17 program, so it must compile without any_checks, while any_checks cannot stand without
  // the declarations before it. Operators that put a generated union into an any, or take it out,
  // belong in any_checks, because only that program is generated with --any. If the IDL compiler
  // fails in the first pass, the assertion in the helper returns from it and the C++20 pass does
  // not run.
  check_in_both_standards("unions", unions_idl, checks, any_checks);
}

}  // namespace
}  // namespace cpptest
