// Static marshallers, compiled and run: the names other code reaches them by, the octets they write, and what they
// refuse to read; anonymous types written once per file and shared by the units of one program.
#include "backend/cpp_support.h"

namespace cpptest {
namespace {

// One IDL for the whole CppMarshalTest fixture. The programs below spell parts of it out by hand:
// the literal octets of S and Record, and the functions that fill, compare and write Flat and
// Plain member by member. A member added to one of these structs needs its line in each of them,
// at its place in the IDL order, or the octets no longer agree. Flat differs from Plain by inner,
// a struct among direct members. FewBriefs and FewTexts have one C++ type but different bounds on
// their elements, which the test of bounded strings relies on.
constexpr const char* types_idl = R"(
// Types of every shape that a marshaller is generated for, as users write them.
#pragma prefix ""
#pragma some_vendor_pragma on

module M {
  // A plain struct: its octets on the wire are checked literally.
  struct S {
    octet a;    // one octet, then padding
    long b;
    string c;
  };
  typedef S Same;           // a typedef of a struct has no marshaller of its own
  typedef Same StillSame;   // nor has a typedef of a typedef
  typedef sequence<StillSame> SSeq;
  typedef sequence<sequence<long> > Nested;
  typedef sequence<long, 10> Ten;
  typedef sequence<long, 2> Two;
  typedef long Grid[10][5];
  typedef Grid Grids[2];        // an array of an array typedef
  typedef sequence<Grid> GridSeq;
  typedef sequence<Grids> GridsSeq;   // elements that are arrays of an array typedef
  typedef string<10> Brief;
  typedef string<20> Longer;

  // A tree: a struct that holds a sequence of itself.
  struct Node {
    long value;
    sequence<Node> children;
  };
};

module M {
  // Two users of one anonymous sequence get one marshaller for it.
  struct First { sequence<S> items; fixed<5,2> price; };
  struct Second { sequence<S> items; sequence<long> plain; Brief name; };
  struct class { Two requires; Grid set; Longer other; };

  enum Colour { red, green, blue };
  union U switch (Colour) {
    case red: long a;
    case green:
    case blue: string s;   // two labels, one member
  };
  // References travel as such, nil ones too; a local interface has no marshaller.
  interface Service { long ping(); };
  abstract interface Shape { };
  local interface Here { };
  struct Refs { Service service; Shape shape; };

  exception Oops { long code; string why; };
  exception Empty {};

  union W switch (long) {
    case 1: S one;
    default: Grid rest;
  };

  // Every kind of member that a struct's marshaller moves through the encoder itself, and a struct beside them.
  struct Flat {
    boolean yes; octet o; char ch; short sh; unsigned short us; long l; unsigned long ul;
    long long ll; unsigned long long ull; float f; double d; long double ld; wchar w;
    string text; Brief brief; wstring wide; Colour colour; S inner;
  };
  typedef sequence<Flat> Flats;

  // Structs of direct members alone, whose sequences are moved in the coder's buffer itself.
  struct Plain {
    boolean yes; octet o; char ch; short sh; unsigned short us; long l; unsigned long ul;
    long long ll; unsigned long long ull; float f; double d; long double ld; wchar w;
    string text; Brief brief; wstring wide; Colour colour;
  };
  typedef sequence<Plain> Plains;
  struct Record { long id; double value; string name; };
  typedef sequence<Record> Records;

  // Bounded strings wherever a type may hold one.
  typedef wstring<3> Tiny;
  typedef Brief Briefs[2];
  exception Late { Brief when; };
  union Word switch (long) { case 1: Brief text; };
  // Sequences of bounded strings, which share the C++ type of the sequences of strings: the library's, and that of
  // a bounded one written after them.
  typedef sequence<Brief> BriefSeq;
  typedef sequence<Brief, 3> FewBriefs;
  typedef sequence<string, 3> FewTexts;
  typedef sequence<Tiny> Tinies;
};
)";

// What every program shares: encoding into and decoding from one big-endian CDR buffer.
constexpr const char* prelude = R"(
#include "types.h"
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/coder.h>
#include <zorv/codeset/unicode.h>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <string>

static int failures = 0;
#define CHECK(condition) \
  if (!(condition)) { std::printf("not so: %s (line %d)\n", #condition, __LINE__); ++failures; }

[[maybe_unused]] static std::string octets(CORBA::StaticTypeInfo* m, const void* value) {
  ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  m->marshal(ec, const_cast<void*>(value));
  const CORBA::Buffer& b = *ec.buffer();
  return std::string(reinterpret_cast<const char*>(b.data()), b.length());
}

[[maybe_unused]] static bool decode(CORBA::StaticTypeInfo* m, const std::string& data, void* value) {
  ZORV::CDRDecoder dc(new CORBA::Buffer(data.data(), data.size()), TRUE, CORBA::BigEndian);
  return m->demarshal(dc, value);
}

template <class T>
[[maybe_unused]] static bool round_trip(CORBA::StaticTypeInfo* m, const T& in, T& out) {
  return decode(m, octets(m, &in), &out);
}

[[maybe_unused]] static std::string be(CORBA::ULong n) {
  const char b[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
  return std::string(b, 4);
}

struct Written {
  std::string octets;
  bool failed;
};

// What write puts after offset octets of padding into a stream of that order and coder.
template <class Write>
[[maybe_unused]] static Written written(CORBA::ByteOrder order, int offset, CORBA::CodeSetCoder* coder, Write write) {
  ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, order, coder, FALSE);
  for (int i = 0; i < offset; ++i) ec.put_octet(0xAA);
  write(static_cast<CORBA::DataEncoder&>(ec));
  const CORBA::Buffer& b = *ec.buffer();
  return Written{std::string(reinterpret_cast<const char*>(b.data()), b.length()), ec.failed() != 0};
}

// Whether m reads value from all of wire after offset octets of padding.
[[maybe_unused]] static bool read_back(CORBA::StaticTypeInfo* m, const std::string& wire, int offset,
                                       CORBA::ByteOrder order, CORBA::CodeSetCoder* coder, void* value) {
  CORBA::Buffer b(wire.data(), wire.size());
  ZORV::CDRDecoder dc(&b, FALSE, order, coder, FALSE);
  CORBA::Octet pad;
  for (int i = 0; i < offset; ++i) dc.get_octet(pad);
  return m->demarshal(dc, value) && b.length() == 0;
}
)";

// The prelude gives each program its tools. octets encodes in big-endian order and decode reads
// such octets back; be(n) makes the four octets of an unsigned long, be(5) being 0, 0, 0, 5, so
// wire data can be built by hand. decode says whether the marshaller accepted the data and does
// not look for octets left over, while read_back also wants the buffer used up. written and
// read_back shift the value by offset octets, since CDR aligns from the start of the stream and
// not from the start of the value.
class CppMarshalTest : public CppBackEndTest {
 protected:
  // Runs before each test of the fixture, so each starts from freshly generated types.h and
  // types.cc.
  void SetUp() override {
    write("types.idl", types_idl);
    // Some of the programs put generated types into anys, which is why --any is given.
    const Outcome generated = idl({"--any", "types.idl"});
    // A fatal failure in SetUp keeps the test body from running, so no program is built against
    // files that were not generated.
    ASSERT_EQ(generated.status, 0) << generated;
  }

  // body becomes the inside of main. A failing CHECK prints its condition, counts it in failures
  // and goes on, so one run can report several; main returns the count, and the run passes with 0.
  // The line that CHECK prints is one of the generated main.cc, prelude included, not of this
  // file.
  void run_checks(const std::string& body, const char* standard = "c++20") {
    write("main.cc", std::string(prelude) + "int main() {\n" + body + "\n  return failures;\n}\n");
    const Outcome run = build_and_run({"types.cc", "main.cc"}, standard);
    EXPECT_EQ(run.status, 0) << run;
  }
};

// The names follow the structure of a type from the outside in: sequence<S> is _seq_M_S, a
// sequence of at most 10 longs is _seq_10b_long, long[10][5] is _a10__a5_long with its row
// _a5_long, and fixed<5,2> is _fixed_5_2. Named types carry their module, as in M_Node, and a C++
// keyword takes its mapped form, M__cxx_class. Code that refers to marshallers by these names
// stops compiling when the scheme changes.
TEST_F(CppMarshalTest, MarshallersAreNamedByTheShapeOfTheirType) {
  // Each name is used by the program, so a missing or misspelt one fails to compile.
  run_checks(R"(
    CORBA::StaticTypeInfo* named[] = {_marshaller_M_S, _marshaller__seq_M_S, _marshaller__seq_10b_long,
                                      _marshaller__seq__seq_long, _marshaller__a10__a5_long, _marshaller__a5_long,
                                      _marshaller__fixed_5_2, _marshaller_M_Node, _marshaller__seq_M_Node,
                                      _marshaller_M__cxx_class, _marshaller_M_Service, _marshaller_M_Shape};
    for (CORBA::StaticTypeInfo* m : named) CHECK(m != nullptr)
  )");
  // A program that compiles cannot show what must be absent, so the generated text is searched for
  // that.
  const std::string header = read("types.h");
  const std::string source = read("types.cc");
  // An unbounded sequence of a basic type uses the library's marshaller, and a typedef has none of its own.
  EXPECT_EQ(header.find("_marshaller__seq_long"), std::string::npos);
  // sequence<long> is still needed, by the elements of Nested and the member plain of Second; the
  // source must read it by calling the library's marshaller directly.
  EXPECT_NE(source.find("CORBA::_stcseq_long->demarshal"), std::string::npos);
  // Same and StillSame lead to S: SSeq, written with StillSame, has the marshaller _seq_M_S in the
  // program above.
  EXPECT_EQ(header.find("_marshaller_M_Same"), std::string::npos);
  // Here is a local interface. The text searched for has a capital M, the spelling of the
  // marshaller's class, so not even the class may be written.
  EXPECT_EQ(source.find("_Marshaller_M_Here"), std::string::npos);
  // Both structs' sequence of S, and the two spellings of S inside them, are one anonymous type.
  EXPECT_EQ(source.find("class _Marshaller__seq_M_S"), source.rfind("class _Marshaller__seq_M_S"));
}

// S takes 14 octets: a at 0, three of padding, b at 4 to 7, the length of c at 8 to 11, which is 2
// because it counts the terminator, then x and the terminator at 12 and 13. The padding is left
// out of the comparison, which looks at octet 0 and at the ten from 4 on.
TEST_F(CppMarshalTest, StructsEncodeToTheirStandardOctetsAndBack) {
  // The loop offers the first 0 to 13 octets, so the data ends inside each field and at each
  // border between fields; each time demarshal must return false instead of reading on.
  run_checks(R"(
    M::S s;
    s.a = 1;
    s.b = 2;
    s.c = CORBA::string_dup("x");
    const std::string wire = octets(_marshaller_M_S, &s);
    CHECK(wire.size() == 14)
    CHECK(wire[0] == 1 && wire.substr(4) == std::string("\0\0\0\2\0\0\0\2x\0", 10))
    M::S back;
    CHECK(decode(_marshaller_M_S, wire, &back) && back.a == 1 && back.b == 2 && std::strcmp(back.c, "x") == 0)
    // Cut anywhere, the data is refused.
    for (std::size_t n = 0; n < wire.size(); ++n) CHECK(!decode(_marshaller_M_S, wire.substr(0, n), &back))
  )");
}

// Numbers to check by: Grids is 2 * 10 * 5 longs, written without a count, so 400 octets with the
// value 99 at 396; element [1][9][4] is 50 + 45 + 4 = 99 and [0][1][0] is 5. A union is its
// discriminator and then the member: a(5) gives 0 for red, then 5. s serves two labels, and
// setting it picks the first, green. An exception starts with its repository id, so Empty is the
// length 16, the 15 characters of IDL:M/Empty:1.0 and a terminator, and nothing more.
TEST_F(CppMarshalTest, SequencesArraysAndFixedTypesRoundTrip) {
  // u2 still holds a string when the lone discriminator 7 is decoded into it: a value outside red,
  // green and blue is accepted, and no member is read after it. Refs is sent with both references
  // nil, as its constructor leaves them. The copy of g at the end is made and freed by the same
  // marshaller, which knows the size of the whole array; its last element, 99, shows that the copy
  // did not stop at the first dimension.
  run_checks(R"(
    M::SSeq ss;
    ss.length(2);
    ss[1].c = CORBA::string_dup("second");
    M::SSeq ss2;
    CHECK(round_trip(_marshaller__seq_M_S, ss, ss2) && ss2.length() == 2 && std::strcmp(ss2[1].c, "second") == 0)

    M::Nested n;
    n.length(3);
    n[2].length(4);
    n[2][3] = -7;
    M::Nested n2;
    CHECK(round_trip(_marshaller__seq__seq_long, n, n2) && n2.length() == 3 && n2[2].length() == 4 && n2[2][3] == -7)

    M::Grids g;
    M::Grid_slice* first = g[0];
    for (int i = 0; i < 2 * 10 * 5; ++i) (&first[0][0])[i] = i;
    M::Grids g2 = {};
    const std::string grid = octets(_marshaller__a2__a10__a5_long, g);
    CHECK(grid.size() == 400 && grid.substr(396) == be(99))
    CHECK(decode(_marshaller__a2__a10__a5_long, grid, g2) && g2[1][9][4] == 99 && g2[0][1][0] == 5)

    M::GridSeq gs;
    gs.length(1);
    gs[0][9][4] = 42;
    M::GridSeq gs2;
    CHECK(round_trip(_marshaller__seq__a10__a5_long, gs, gs2) && gs2.length() == 1 && gs2[0][9][4] == 42)

    M::First f;
    f.price = FixedTmpl<5,2>("123.45");
    f.items.length(1);
    M::First f2;
    CHECK(round_trip(_marshaller_M_First, f, f2) && f2.price == f.price && f2.items.length() == 1)

    M::U u;
    u.a(5);
    CHECK(octets(_marshaller_M_U, &u) == be(0) + be(5))
    u.s("hi");
    M::U u2;
    CHECK(round_trip(_marshaller_M_U, u, u2) && u2._d() == M::green && std::strcmp(u2.s(), "hi") == 0)
    M::W w;
    w.one(ss[1]);
    M::W w2;
    CHECK(round_trip(_marshaller_M_W, w, w2) && w2._d() == 1 && std::strcmp(w2.one().c, "second") == 0)
    M::Oops oops;
    oops.code = 3;
    oops.why = CORBA::string_dup("because");
    M::Oops oops2;
    CHECK(round_trip(_marshaller_M_Oops, oops, oops2) && oops2.code == 3 && std::strcmp(oops2.why, "because") == 0)
    M::Empty empty;
    M::Empty empty2;
    CHECK(octets(_marshaller_M_Empty, &empty) == be(16) + "IDL:M/Empty:1.0" + std::string(1, '\0'))
    CHECK(round_trip(_marshaller_M_Empty, empty, empty2))

    M::Refs refs;
    M::Refs refs2;
    CHECK(round_trip(_marshaller_M_Refs, refs, refs2) && CORBA::is_nil(refs2.service) && CORBA::is_nil(refs2.shape))

    M::GridsSeq gss;
    gss.length(2);
    gss[1][1][9][4] = 77;
    M::GridsSeq gss2;
    CHECK(round_trip(_marshaller__seq__a2__a10__a5_long, gss, gss2) && gss2[1][1][9][4] == 77)

    // A discriminator value beyond the enumerators is kept, and selects no member.
    CHECK(decode(_marshaller_M_U, be(7), &u2) && u2._d() == M::Colour(7))

    // A copy through the marshaller copies every element of a multi-dimensional array.
    CORBA::StaticValueType copy = _marshaller__a2__a10__a5_long->copy(g);
    CHECK(static_cast<M::Grids_slice*>(copy)[1][9][4] == 99)
    _marshaller__a2__a10__a5_long->free(copy);
  )");
}

// Two ways to the same octets are compared: fast is the generated marshaller, slow is generic,
// which calls a marshaller for each member in IDL order. Offsets 0 to 7 cover each position
// relative to an eight-octet boundary, the strictest alignment in CDR, and texts of 0 and 100,000
// characters cover a small struct and one that needs far more room. A null text must come out like
// the empty string, as the length 1 and a terminator. A difference would mean that a peer misreads
// the struct.
TEST_F(CppMarshalTest, StructsWriteWhatTheirMembersMarshallersWriteInEveryOrderAlignmentAndCodeSet) {
  // Some numbers in the program hang together. flats[1].text is bbb, so its length on the wire is
  // be(4), which the search finds and replaces by nearly 2 GiB. In the run of 40, the text of
  // element i has (i * 37) % 300 characters; for the last, 39, that is 243 times the letter n, so
  // be(244) followed by them marks the place to falsify. The calls qualified with StaticTypeInfo
  // bypass overrides, so the base class's loop is compared as well. Long runs are cut at every
  // 97th octet, short ones at each.
  run_checks(R"cc(
    namespace id = ZORV::codeset_id;
    // The library's marshallers, one member after another: the octets that the struct's marshaller must write.
    const auto generic = [](CORBA::DataEncoder& ec, M::Flat& f) {
      CORBA::_stc_boolean->marshal(ec, &f.yes);
      CORBA::_stc_octet->marshal(ec, &f.o);
      CORBA::_stc_char->marshal(ec, &f.ch);
      CORBA::_stc_short->marshal(ec, &f.sh);
      CORBA::_stc_ushort->marshal(ec, &f.us);
      CORBA::_stc_long->marshal(ec, &f.l);
      CORBA::_stc_ulong->marshal(ec, &f.ul);
      CORBA::_stc_longlong->marshal(ec, &f.ll);
      CORBA::_stc_ulonglong->marshal(ec, &f.ull);
      CORBA::_stc_float->marshal(ec, &f.f);
      CORBA::_stc_double->marshal(ec, &f.d);
      CORBA::_stc_longdouble->marshal(ec, &f.ld);
      CORBA::_stc_wchar->marshal(ec, &f.w);
      CORBA::_stc_string->marshal(ec, &f.text.inout());
      CORBA::_stc_string->marshal(ec, &f.brief.inout());
      CORBA::_stc_wstring->marshal(ec, &f.wide.inout());
      _marshaller_M_Colour->marshal(ec, &f.colour);
      CORBA::_stc_octet->marshal(ec, &f.inner.a);
      CORBA::_stc_long->marshal(ec, &f.inner.b);
      CORBA::_stc_string->marshal(ec, &f.inner.c.inout());
    };
    const auto same = [](const M::Flat& a, const M::Flat& b) {
      return a.yes == b.yes && a.o == b.o && a.ch == b.ch && a.sh == b.sh && a.us == b.us && a.l == b.l &&
             a.ul == b.ul && a.ll == b.ll && a.ull == b.ull && a.f == b.f && a.d == b.d && a.ld == b.ld && a.w == b.w &&
             std::strcmp(a.text, b.text) == 0 && std::strcmp(a.brief, b.brief) == 0 &&
             std::wcscmp(a.wide, b.wide) == 0 && a.colour == b.colour && a.inner.a == b.inner.a &&
             a.inner.b == b.inner.b && std::strcmp(a.inner.c, b.inner.c) == 0;
    };
    const auto flat = [](const std::string& text) {
      M::Flat f;
      f.yes = 1;
      f.o = 0xFE;
      f.ch = 'q';
      f.sh = -2;
      f.us = 0xFFFE;
      f.l = -3;
      f.ul = 0xFFFFFFFD;
      f.ll = -4;
      f.ull = 0xFFFFFFFFFFFFFFFCull;
      f.f = 1.5f;
      f.d = -2.25;
      f.ld = 3.125L;
      f.w = L'\x3a9';
      f.text = text.c_str();
      f.brief = "short";
      f.wide = L"wide";
      f.colour = M::blue;
      f.inner.a = 7;
      f.inner.b = 8;
      f.inner.c = "inner";
      return f;
    };

    const std::string long_text(100000, 'x');
    for (CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
      for (int offset = 0; offset < 8; ++offset) {
        for (const std::string& text : {std::string(), long_text}) {
          M::Flat f = flat(text);
          const Written fast =
              written(order, offset, nullptr, [&](CORBA::DataEncoder& ec) { _marshaller_M_Flat->marshal(ec, &f); });
          const Written slow = written(order, offset, nullptr, [&](CORBA::DataEncoder& ec) { generic(ec, f); });
          CHECK(!fast.failed && fast.octets == slow.octets)
          M::Flat back;
          CHECK(read_back(_marshaller_M_Flat, fast.octets, offset, order, nullptr, &back) && same(back, f))
        }
      }
    }

    // A null string goes as the empty one.
    M::Flat nulls = flat("");
    nulls.text = static_cast<char*>(nullptr);
    const Written none =
        written(CORBA::BigEndian, 0, nullptr, [&](CORBA::DataEncoder& ec) { _marshaller_M_Flat->marshal(ec, &nulls); });
    M::Flat empty = flat("");
    CHECK(!none.failed && none.octets == written(CORBA::BigEndian, 0, nullptr, [&](CORBA::DataEncoder& ec) {
                                           generic(ec, empty);
                                         }).octets)

    // A sequence is its count and its elements, each as above; it reads back whole, and cut anywhere it is refused.
    M::Flats flats;
    flats.length(3);
    for (CORBA::ULong i = 0; i < 3; ++i) flats[i] = flat(std::string(i * 3, 'a' + i));
    for (CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
      for (int offset : {0, 3}) {
        const Written fast = written(order, offset, nullptr,
                                     [&](CORBA::DataEncoder& ec) { _marshaller__seq_M_Flat->marshal(ec, &flats); });
        const Written slow = written(order, offset, nullptr, [&](CORBA::DataEncoder& ec) {
          ec.put_ulong(3);
          for (CORBA::ULong i = 0; i < 3; ++i) generic(ec, flats[i]);
        });
        CHECK(fast.octets == slow.octets)
        M::Flats back;
        CHECK(read_back(_marshaller__seq_M_Flat, fast.octets, offset, order, nullptr, &back) && back.length() == 3 &&
              same(back[0], flats[0]) && same(back[2], flats[2]))
        for (std::size_t n = offset; n < fast.octets.size(); ++n)
          CHECK(!read_back(_marshaller__seq_M_Flat, fast.octets.substr(0, n), offset, order, nullptr, &back))
      }
    }
    // Counts and lengths that the octets cannot hold are refused before anything is taken for them.
    M::Flats many;
    CHECK(!read_back(_marshaller__seq_M_Flat, be(0x7FFFFFFF) + std::string(64, '\0'), 0, CORBA::BigEndian, nullptr, &many))
    CHECK(!read_back(_marshaller__seq_M_Flat, be(8) + std::string(64, '\0'), 0, CORBA::BigEndian, nullptr, &many))
    const std::string one = written(CORBA::BigEndian, 0, nullptr, [&](CORBA::DataEncoder& ec) {
                              _marshaller_M_Flat->marshal(ec, &flats[1]);
                            }).octets;
    const std::size_t at = one.find(be(4) + "bbb");
    CHECK(at != std::string::npos)
    M::Flat hostile;
    CHECK(!read_back(_marshaller_M_Flat, one.substr(0, at) + be(0x7FFFFFF0) + one.substr(at + 4), 0, CORBA::BigEndian,
                     nullptr, &hostile))

    // With a code set coder: one that passes strings as they are changes nothing, one that converts them is still
    // asked, and GIOP 1.0 and 1.1, which carry no wide characters, fail the stream either way.
    ZORV::GIOP_1_2_CodeSetCoder latin(id::iso8859_1, id::utf16);
    ZORV::GIOP_1_2_CodeSetCoder utf8(id::utf8, id::utf16);
    ZORV::GIOP_1_1_CodeSetCoder narrow(id::iso8859_1);
    ZORV::GIOP_1_0_CodeSetCoder first;
    M::Flat accented = flat("caf\xe9");
    const Written bare = written(CORBA::LittleEndian, 1, nullptr, [&](CORBA::DataEncoder& ec) { generic(ec, accented); });
    for (CORBA::CodeSetCoder* coder : std::initializer_list<CORBA::CodeSetCoder*>{&latin, &utf8, &narrow, &first}) {
      const Written fast = written(CORBA::LittleEndian, 1, coder,
                                   [&](CORBA::DataEncoder& ec) { _marshaller_M_Flat->marshal(ec, &accented); });
      const Written slow = written(CORBA::LittleEndian, 1, coder, [&](CORBA::DataEncoder& ec) { generic(ec, accented); });
      CHECK(fast.octets == slow.octets && fast.failed == slow.failed)
      CHECK(fast.failed == (coder == &narrow || coder == &first))
      if (coder == &latin || coder == &utf8) {
        M::Flat back;
        CHECK(read_back(_marshaller_M_Flat, fast.octets, 1, CORBA::LittleEndian, coder, &back) && same(back, accented))
      }
    }
    const Written converted = written(CORBA::LittleEndian, 1, &utf8,
                                      [&](CORBA::DataEncoder& ec) { _marshaller_M_Flat->marshal(ec, &accented); });
    CHECK(converted.octets.find("caf\xc3\xa9") != std::string::npos && bare.octets.find("caf\xc3\xa9") == std::string::npos)

    // A long run whose first element is far shorter or far longer than the others, so that the room made from it is
    // too little or too much: the sequence writes what its elements write one by one through the library's
    // marshallers, or through the marshaller's own loop of its base class, and reads back whole through either.
    const CORBA::ULong count = 40;
    for (const std::size_t first : {std::size_t(0), std::size_t(5000)}) {
      M::Flats run;
      run.length(count);
      for (CORBA::ULong i = 0; i < count; ++i)
        run[i] = flat(std::string(i == 0 ? first : (i * 37) % 300, char('a' + i % 26)));
      for (CORBA::CodeSetCoder* coder : std::initializer_list<CORBA::CodeSetCoder*>{nullptr, &utf8}) {
        for (CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
          for (int offset = 0; offset < 8; ++offset) {
            const Written fast = written(order, offset, coder,
                                         [&](CORBA::DataEncoder& ec) { _marshaller__seq_M_Flat->marshal(ec, &run); });
            const Written slow = written(order, offset, coder, [&](CORBA::DataEncoder& ec) {
              ec.put_ulong(count);
              for (CORBA::ULong i = 0; i < count; ++i) generic(ec, run[i]);
            });
            const Written base = written(order, offset, coder, [&](CORBA::DataEncoder& ec) {
              ec.put_ulong(count);
              _marshaller_M_Flat->CORBA::StaticTypeInfo::marshal_each(ec, &run[0], count, sizeof(M::Flat));
            });
            CHECK(!fast.failed && fast.octets == slow.octets && base.octets == slow.octets)
            M::Flats back;
            CHECK(read_back(_marshaller__seq_M_Flat, fast.octets, offset, order, coder, &back) &&
                  back.length() == count && same(back[0], run[0]) && same(back[count - 1], run[count - 1]))
            M::Flats by_base;
            by_base.length(count);
            CORBA::Buffer b(fast.octets.data(), fast.octets.size());
            ZORV::CDRDecoder dc(&b, FALSE, order, coder, FALSE);
            CORBA::Octet pad;
            CORBA::ULong n = 0;
            for (int i = 0; i < offset; ++i) dc.get_octet(pad);
            CHECK(dc.get_ulong(n) && n == count &&
                  _marshaller_M_Flat->CORBA::StaticTypeInfo::demarshal_each(dc, &by_base[0], count, sizeof(M::Flat)) &&
                  b.length() == 0 && same(by_base[count / 2], run[count / 2]))
            for (std::size_t cut = offset; cut < fast.octets.size(); cut += 97)
              CHECK(!read_back(_marshaller__seq_M_Flat, fast.octets.substr(0, cut), offset, order, coder, &back))
            if (order == CORBA::BigEndian && offset == 0 && coder == nullptr) {
              // The last element's text claims nearly 2 GiB.
              const std::size_t at = fast.octets.rfind(be(244) + std::string(243, 'n'));
              CHECK(at != std::string::npos)
              std::string hostile = fast.octets;
              hostile.replace(at, 4, be(0x7FFFFFF0));
              CHECK(!read_back(_marshaller__seq_M_Flat, hostile, 0, order, nullptr, &back))
            }
          }
        }
      }
    }
  )cc");
}

TEST_F(CppMarshalTest, RunsOfPlainStructsWriteAndRefuseWhatTheirMembersWouldOneByOne) {
  // The 45 literal octets of two Records: the count at 0, id at 4, value at 8, the length 3 at 16,
  // ab and its terminator at 20 to 22, one octet of padding, the second id at 24, four of padding
  // so that value starts at 32, the length 1 at 40 and the terminator at 44. The falsified copies
  // aim at these places: 22 and 44 overwrite a terminator, 16 sets the length to 0 or to nearly 2
  // GiB, 40 claims one octet more than there is, and 0 claims three records or far more.
  run_checks(R"cc(
    namespace id = ZORV::codeset_id;
    const auto generic = [](CORBA::DataEncoder& ec, M::Plain& p) {
      CORBA::_stc_boolean->marshal(ec, &p.yes);
      CORBA::_stc_octet->marshal(ec, &p.o);
      CORBA::_stc_char->marshal(ec, &p.ch);
      CORBA::_stc_short->marshal(ec, &p.sh);
      CORBA::_stc_ushort->marshal(ec, &p.us);
      CORBA::_stc_long->marshal(ec, &p.l);
      CORBA::_stc_ulong->marshal(ec, &p.ul);
      CORBA::_stc_longlong->marshal(ec, &p.ll);
      CORBA::_stc_ulonglong->marshal(ec, &p.ull);
      CORBA::_stc_float->marshal(ec, &p.f);
      CORBA::_stc_double->marshal(ec, &p.d);
      CORBA::_stc_longdouble->marshal(ec, &p.ld);
      CORBA::_stc_wchar->marshal(ec, &p.w);
      CORBA::_stc_string->marshal(ec, &p.text.inout());
      CORBA::_stc_string->marshal(ec, &p.brief.inout());
      CORBA::_stc_wstring->marshal(ec, &p.wide.inout());
      _marshaller_M_Colour->marshal(ec, &p.colour);
    };
    const auto same = [](const M::Plain& a, const M::Plain& b) {
      return a.yes == b.yes && a.o == b.o && a.ch == b.ch && a.sh == b.sh && a.us == b.us && a.l == b.l &&
             a.ul == b.ul && a.ll == b.ll && a.ull == b.ull && a.f == b.f && a.d == b.d && a.ld == b.ld && a.w == b.w &&
             std::strcmp(a.text, b.text) == 0 && std::strcmp(a.brief, b.brief) == 0 &&
             std::wcscmp(a.wide, b.wide) == 0 && a.colour == b.colour;
    };
    const auto plain = [](CORBA::ULong i, const std::string& text) {
      M::Plain p;
      p.yes = i % 2;
      p.o = CORBA::Octet(0xF0 + i);
      p.ch = char('a' + i % 26);
      p.sh = CORBA::Short(-2 - i);
      p.us = CORBA::UShort(0xFFF0 + i);
      p.l = -3 - CORBA::Long(i);
      p.ul = 0xFFFFFF00u + i;
      p.ll = -4 - CORBA::LongLong(i);
      p.ull = 0xFFFFFFFFFFFFFF00ull + i;
      p.f = 1.5f + i;
      p.d = -2.25 - i;
      p.ld = 3.125L + i;
      p.w = L'\x3a9';
      p.text = text.c_str();
      p.brief = "short";
      p.wide = L"wide";
      p.colour = M::Colour(i % 3);
      return p;
    };

    // Every order, every alignment of the start, the coders of GIOP 1.2 (one passing strings as they are, one
    // converting them) and of GIOP 1.0 (which fails the stream for the wide members), and a first element far
    // shorter or far longer than the others, from which the room for the rest is made.
    ZORV::GIOP_1_2_CodeSetCoder latin(id::iso8859_1, id::utf16);
    ZORV::GIOP_1_2_CodeSetCoder utf8(id::utf8, id::utf16);
    ZORV::GIOP_1_0_CodeSetCoder first_giop;
    const CORBA::ULong count = 40;
    for (const std::size_t first : {std::size_t(0), std::size_t(5000)}) {
      M::Plains run;
      run.length(count);
      for (CORBA::ULong i = 0; i < count; ++i)
        run[i] = plain(i, std::string(i == 0 ? first : (i * 37) % 300, i == 1 ? '\xe9' : char('a' + i % 26)));
      for (CORBA::CodeSetCoder* coder : std::initializer_list<CORBA::CodeSetCoder*>{nullptr, &latin, &utf8, &first_giop}) {
        for (CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
          for (int offset = 0; offset < 8; ++offset) {
            const Written fast = written(order, offset, coder,
                                         [&](CORBA::DataEncoder& ec) { _marshaller__seq_M_Plain->marshal(ec, &run); });
            const Written slow = written(order, offset, coder, [&](CORBA::DataEncoder& ec) {
              ec.put_ulong(count);
              for (CORBA::ULong i = 0; i < count; ++i) generic(ec, run[i]);
            });
            CHECK(fast.octets == slow.octets && fast.failed == slow.failed && fast.failed == (coder == &first_giop))
            if (fast.failed) continue;
            M::Plains back;
            CHECK(read_back(_marshaller__seq_M_Plain, fast.octets, offset, order, coder, &back) &&
                  back.length() == count && same(back[0], run[0]) && same(back[1], run[1]) &&
                  same(back[count - 1], run[count - 1]))
            for (std::size_t cut = offset; cut < fast.octets.size(); cut += 97)
              CHECK(!read_back(_marshaller__seq_M_Plain, fast.octets.substr(0, cut), offset, order, coder, &back))
          }
        }
      }
    }

    // The octets of a short run, literally, in both orders: each value aligned from the stream's start.
    M::Records records;
    records.length(2);
    records[0].id = 1;
    records[0].value = 0.5;
    records[0].name = "ab";
    records[1].id = -2;
    records[1].value = 2.0;
    records[1].name = "";
    const std::string big(
        "\0\0\0\2"
        "\0\0\0\1"
        "\x3f\xe0\0\0\0\0\0\0"
        "\0\0\0\3"
        "ab\0"
        "\0"
        "\xff\xff\xff\xfe"
        "\0\0\0\0"
        "\x40\0\0\0\0\0\0\0"
        "\0\0\0\1"
        "\0",
        45);
    const std::string little(
        "\2\0\0\0"
        "\1\0\0\0"
        "\0\0\0\0\0\0\xe0\x3f"
        "\3\0\0\0"
        "ab\0"
        "\0"
        "\xfe\xff\xff\xff"
        "\0\0\0\0"
        "\0\0\0\0\0\0\0\x40"
        "\1\0\0\0"
        "\0",
        45);
    CHECK(written(CORBA::BigEndian, 0, nullptr, [&](CORBA::DataEncoder& ec) {
            _marshaller__seq_M_Record->marshal(ec, &records);
          }).octets == big)
    CHECK(written(CORBA::LittleEndian, 0, nullptr, [&](CORBA::DataEncoder& ec) {
            _marshaller__seq_M_Record->marshal(ec, &records);
          }).octets == little)
    M::Records back;
    CHECK(read_back(_marshaller__seq_M_Record, little, 0, CORBA::LittleEndian, nullptr, &back) && back.length() == 2 &&
          back[0].id == 1 && back[0].value == 0.5 && std::strcmp(back[0].name, "ab") == 0 && back[1].id == -2 &&
          back[1].value == 2.0 && std::strcmp(back[1].name, "") == 0)

    // What the decoder refuses, the run refuses: a string without its terminator, an empty count, a length past the
    // end, and a count of structs that the octets cannot hold.
    const auto with = [&](std::size_t at, const std::string& octets) {
      return big.substr(0, at) + octets + big.substr(at + octets.size());
    };
    for (const std::string& hostile : {with(22, "x"), with(44, "y"), with(16, be(0)), with(40, be(2)),
                                       with(16, be(0x7FFFFFF0)), with(0, be(0x7FFFFFFF)), with(0, be(3))})
      CHECK(!read_back(_marshaller__seq_M_Record, hostile, 0, CORBA::BigEndian, nullptr, &back))
  )cc");
}

// The refusals are about what the data claims. chain(depth) writes each node as its value and a
// count of one child, 8 octets a level, and closes with a node of no children; chain(1000) is
// read, and its last node has the value 1000. Nesting is set by the data and not by the type, so a
// limit on depth is what keeps a long message from taking the reader as deep as it likes. 60
// structs S cannot fit into 60 octets when one takes at least 13.
TEST_F(CppMarshalTest, DataBeyondABoundOrTooDeepIsRefused) {
  // two is read into again after the refusal, so a failed decode must leave its target usable.
  run_checks(R"(
    // A sequence bounded to 2 that claims 3 elements.
    M::Two two;
    CHECK(!decode(_marshaller__seq_2b_long, be(3) + be(1) + be(2) + be(3), &two))
    CHECK(decode(_marshaller__seq_2b_long, be(2) + be(1) + be(2), &two) && two.length() == 2 && two[1] == 2)

    // A tree one child deep at every level: refused 100,000 levels deep, read 1,000 levels deep.
    const auto chain = [](int depth) {
      std::string data;
      for (int i = 0; i < depth; ++i) data += be(i) + be(1);
      return data + be(depth) + be(0);
    };
    M::Node deep;
    CHECK(!decode(_marshaller_M_Node, chain(100000), &deep))
    M::Node fine;
    CHECK(decode(_marshaller_M_Node, chain(1000), &fine))
    const M::Node* at = &fine;
    int levels = 0;
    while (at->children.length() == 1) {
      at = &at->children[0];
      ++levels;
    }
    CHECK(levels == 1000 && at->value == 1000)

    // A count that the octets cannot back is refused.
    M::Ten ten;
    CHECK(!decode(_marshaller__seq_10b_long, be(5) + be(1) + be(2), &ten))
    M::SSeq many;
    CHECK(!decode(_marshaller__seq_M_S, be(60) + std::string(60, '\0'), &many))
  )");
}

// The bound is checked on both sides: a writer raises BAD_PARAM with COMPLETED_NO, a reader
// returns false. string<10> takes ten characters, whose length field is 11 with the terminator,
// and refuses eleven, with 12. In the data made by hand, ten occupies 4 + 11 = 15 octets, so one
// zero octet has to follow before the next length is aligned; late_id ends in two zeros for the
// same reason, a terminator and one of padding. A refused read of a single string leaves the old
// value in place, as its check shows.
TEST_F(CppMarshalTest, BoundedStringsAreKeptToTheirBoundBySenderAndReceiver) {
  // FewBriefs and FewTexts share a C++ type, so the bound cannot come from the variable:
  // few_briefs refuses eleven characters through _seq_3b_string_b10 and takes them through
  // _seq_3b_string. wstring<3> accepts five units, a surrogate pair, a, b and the terminator,
  // because the pair is one character. longer(0) lengthens the first match of ten, the text of
  // element 0, and longer(1) the second, its brief. Going from 10 to 18 characters adds 8 octets,
  // which leaves the alignment of the rest as it was, so the refusal is due to the bound.
  run_checks(R"cc(
    const auto raises_bad_param = [](auto write) {
      try {
        write();
      } catch (const CORBA::BAD_PARAM& e) {
        return e.completed() == CORBA::COMPLETED_NO;
      }
      return false;
    };
    const std::string nul(1, '\0');
    const std::string ten = be(11) + "0123456789" + nul;
    const std::string eleven = be(12) + "0123456789A" + nul;

    // string<10> on its own, and wstring<3>, whose bound counts characters, not the units of a pair.
    char* text = nullptr;
    CHECK(decode(ZORV::bounded_string<10>(), ten, &text) && std::strcmp(text, "0123456789") == 0)
    CHECK(!decode(ZORV::bounded_string<10>(), eleven, &text) && std::strcmp(text, "0123456789") == 0)
    CORBA::string_free(text);
    const char* long_text = "0123456789A";
    CHECK(raises_bad_param([&] { octets(ZORV::bounded_string<10>(), &long_text); }))
    CORBA::WChar* wide = nullptr;
    const auto units = [](std::initializer_list<int> list) {
      std::string data = be(CORBA::ULong(list.size()));
      for (int u : list) data += std::string{char(u >> 8), char(u)};
      return data;
    };
    CHECK(decode(ZORV::bounded_wstring<3>(), units({0xD83D, 0xDE00, 'a', 'b', 0}), &wide) && std::wcslen(wide) == 3)
    CHECK(!decode(ZORV::bounded_wstring<3>(), units({'a', 'b', 'c', 'd', 0}), &wide))
    CORBA::wstring_free(wide);
    const CORBA::WChar* long_wide = L"abcd";
    CHECK(raises_bad_param([&] { octets(ZORV::bounded_wstring<3>(), &long_wide); }))
    CHECK(ZORV::bounded_string<10>()->typecode()->length() == 10 &&
          ZORV::bounded_string<10>() == ZORV::bounded_string<10>())

    // Members of structs, exceptions and unions, and elements of arrays.
    M::Second second;
    second.name = CORBA::string_dup("0123456789A");
    CHECK(raises_bad_param([&] { octets(_marshaller_M_Second, &second); }))
    CHECK(!decode(_marshaller_M_Second, be(0) + be(0) + eleven, &second))
    CHECK(decode(_marshaller_M_Second, be(0) + be(0) + ten, &second) && std::strcmp(second.name, "0123456789") == 0)
    M::Late late;
    late.when = CORBA::string_dup("0123456789A");
    CHECK(raises_bad_param([&] { octets(_marshaller_M_Late, &late); }))
    const std::string late_id = be(15) + "IDL:M/Late:1.0" + nul + nul;
    CHECK(!decode(_marshaller_M_Late, late_id + eleven, &late))
    CHECK(decode(_marshaller_M_Late, late_id + ten, &late))
    M::Word word;
    CHECK(!decode(_marshaller_M_Word, be(1) + eleven, &word))
    CHECK(decode(_marshaller_M_Word, be(1) + ten, &word) && std::strcmp(word.text(), "0123456789") == 0)
    word.text("0123456789A");
    CHECK(raises_bad_param([&] { octets(_marshaller_M_Word, &word); }))
    M::Briefs briefs;
    CHECK(!decode(_marshaller__a2_string_b10, ten + nul + eleven, &briefs))
    CHECK(decode(_marshaller__a2_string_b10, ten + nul + ten, &briefs))

    // Elements of sequences, bounded or not, whatever other sequence shares their C++ type.
    M::BriefSeq brief_seq;
    CHECK(!decode(_marshaller__seq_string_b10, be(2) + ten + nul + eleven, &brief_seq))
    CHECK(decode(_marshaller__seq_string_b10, be(2) + ten + nul + ten, &brief_seq) && brief_seq.length() == 2)
    brief_seq[1] = CORBA::string_dup("0123456789A");
    CHECK(raises_bad_param([&] { octets(_marshaller__seq_string_b10, &brief_seq); }))
    M::FewBriefs few_briefs;
    CHECK(!decode(_marshaller__seq_3b_string_b10, be(1) + eleven, &few_briefs))
    few_briefs.length(1);
    few_briefs[0] = CORBA::string_dup("0123456789A");
    CHECK(raises_bad_param([&] { octets(_marshaller__seq_3b_string_b10, &few_briefs); }))
    CHECK(decode(_marshaller__seq_3b_string, be(1) + eleven, &few_briefs) && std::strlen(few_briefs[0]) == 11)
    M::Tinies tinies;
    CHECK(!decode(_marshaller__seq_wstring_b3, be(1) + units({'a', 'b', 'c', 'd', 0}), &tinies))
    CHECK(decode(_marshaller__seq_wstring_b3, be(1) + units({'a', 'b', 'c', 0}), &tinies) && tinies.length() == 1)
    tinies[0] = CORBA::wstring_dup(L"abcd");
    CHECK(raises_bad_param([&] { octets(_marshaller__seq_wstring_b3, &tinies); }))
    const auto element_bound = [](CORBA::StaticTypeInfo* m) {
      CORBA::TypeCode_var element = m->typecode()->content_type();
      return element->unalias()->length();
    };
    CHECK(element_bound(_marshaller__seq_string_b10) == 10 && element_bound(_marshaller__seq_3b_string_b10) == 10 &&
          element_bound(_marshaller__seq_3b_string) == 0 && element_bound(_marshaller__seq_wstring_b3) == 3)
    // The any operators of the shared C++ type keep to the sequence whose elements are unbounded.
    CORBA::Any texts;
    texts <<= few_briefs;
    CORBA::TypeCode_var texts_type = texts.type();
    CHECK(texts_type->equal(_marshaller__seq_3b_string->typecode()))

    // A run of flat structs: the bounded member refused where an unbounded one of the same length is read.
    M::Plains plains;
    plains.length(2);
    for (CORBA::ULong i = 0; i < 2; ++i) {
      plains[i].text = CORBA::string_dup("0123456789");
      plains[i].brief = CORBA::string_dup("0123456789");
      plains[i].wide = CORBA::wstring_dup(L"w");
      plains[i].colour = M::green;
    }
    const std::string fine = octets(_marshaller__seq_M_Plain, &plains);
    // Eight characters more keep every later member where its alignment has it.
    const auto longer = [&](std::size_t which) {
      std::string data = fine;
      const std::size_t at = data.find(ten, which == 0 ? 0 : data.find(ten) + ten.size());
      return data.replace(at, ten.size(), be(19) + "0123456789ABCDEFGH" + nul);
    };
    M::Plains back;
    CHECK(decode(_marshaller__seq_M_Plain, fine, &back) && back.length() == 2)
    CHECK(decode(_marshaller__seq_M_Plain, longer(0), &back) && std::strlen(back[0].text) == 18)
    CHECK(!decode(_marshaller__seq_M_Plain, longer(1), &back))

    // An any does not take a value its type does not allow.
    CORBA::Any any;
    second.name = CORBA::string_dup("0123456789A");
    any <<= second;
    const M::Second* held = nullptr;
    CHECK(!(any >>= held))
  )cc");
}

// The any gives out a pointer to the value it holds, so inside is good while a keeps that value
// and is not freed by the program. Asking the same any for a Ten must fail although both are
// sequences: the element types differ, long against sequence<long>.
TEST_F(CppMarshalTest, AnysCarryAnonymousTypesThroughTheirMarshallers) {
  // _tc_string_10, _tc_string_20 and _tc_fixed_5_2 belong to the anonymous types behind Brief,
  // Longer and the member price, and are named by their bounds. Comparing typecode() with itself
  // compares pointers, so a TypeCode built anew at each call would fail there.
  run_checks(R"(
    M::Nested n;
    n.length(1);
    n[0].length(1);
    n[0][0] = 5;
    CORBA::Any a;
    a <<= n;
    const M::Nested* inside = nullptr;
    CHECK((a >>= inside) && (*inside)[0][0] == 5)
    CORBA::TypeCode_var type = a.type();
    CHECK(type->kind() == CORBA::tk_sequence)
    // The anonymous type's TypeCode is built once.
    CHECK(_marshaller__seq__seq_long->typecode() == _marshaller__seq__seq_long->typecode())
    M::Ten ten;
    CHECK(!(a >>= ten))
    CHECK(_tc_string_10->length() == 10 && _tc_string_20->length() == 20)
    CHECK(_tc_fixed_5_2->fixed_digits() == 5 && _tc_fixed_5_2->fixed_scale() == 2)
    // Named types answer their TypeCode constants, a struct that holds a sequence of itself too.
    CHECK(_marshaller_M_S->typecode() == (CORBA::TypeCode_ptr)M::_tc_S)
    CHECK(std::strcmp(_marshaller_M_Node->typecode()->id(), "IDL:M/Node:1.0") == 0)
    CHECK(_marshaller_M_Oops->typecode()->kind() == CORBA::tk_except)
  )");
}

// The reference is written as a plain Object and read as an M::Service. argc and argv are made up
// so that the ORB gets its options before the reference exists. The demarshaller must hand out a
// reference that is not nil without checking that the object is an M::Service, so a successful
// decode says nothing about the type of the object at the other end.
TEST_F(CppMarshalTest, AReferenceIsReadWithoutAskingItsServer) {
  // Without a way to reach the server, a narrowing question could only fail.
  run_checks(R"cc(
    int argc = 3;
    char* argv[] = {(char*)"p", (char*)"-ORBNoIIOPProxy", (char*)"-ORBNoIIOPServer", nullptr};
    CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
    CORBA::Object_var obj = orb->string_to_object("corbaloc::127.0.0.1:9/service");
    M::Service_var service;
    CHECK(decode(_marshaller_M_Service, octets(CORBA::_stc_Object, &obj.inout()), &service.out()))
    CHECK(!CORBA::is_nil(service.in()))
    orb->destroy();
  )cc");
}

TEST_F(CppMarshalTest, TheSequenceWorkaroundAndCxx17CompileTheSameMarshallers) {
  // SetUp has already generated these files without the workaround; this second run replaces
  // types.h and types.cc, and run_checks builds the new ones.
  const Outcome generated = idl({"--any", "--vc-sequence-reference-bug-workaround", "types.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // The elements of GridSeq are arrays, so gs[0] gives an array through the sequence's operator
  // and [9][4] goes on inside it. That is index 9 * 5 + 4 = 49 of 0 to 49, the last long of the
  // grid, so a copy cut short would lose the 42.
  run_checks(R"(
    M::GridSeq gs;
    gs.length(1);
    gs[0][9][4] = 42;
    M::GridSeq gs2;
    CHECK(round_trip(_marshaller__seq__a10__a5_long, gs, gs2) && gs2[0][9][4] == 42)
  )",
             "c++17");
}

// D0 is an array of two P, and D1 to D11 each wrap the one before in an array of one, which makes
// twelve dimensions; BOTTOM walks them with eleven zeros and a last index of 0 or 1. The E chain
// repeats the shape, so DSeq and ESeq are one type in C++, and the generated code may not define
// its marshaller or its any operators twice. The program puts an ESeq into an any and takes it out
// as a DSeq to show that both names reach the same one.
TEST_F(CppBackEndTest, ChainsOfArrayTypedefsKeepShortNamesAndTravel) {
  // Two chains of twelve typedefs of arrays of one another, of one shape, down to a struct.
  write("chain.idl", R"(
module C {
  struct P { long x; string s; };
  typedef P D0[2];
  typedef D0 D1[1];
  typedef D1 D2[1];
  typedef D2 D3[1];
  typedef D3 D4[1];
  typedef D4 D5[1];
  typedef D5 D6[1];
  typedef D6 D7[1];
  typedef D7 D8[1];
  typedef D8 D9[1];
  typedef D9 D10[1];
  typedef D10 D11[1];
  typedef P E0[2];
  typedef E0 E1[1];
  typedef E1 E2[1];
  typedef E2 E3[1];
  typedef E3 E4[1];
  typedef E4 E5[1];
  typedef E5 E6[1];
  typedef E6 E7[1];
  typedef E7 E8[1];
  typedef E8 E9[1];
  typedef E9 E10[1];
  typedef E10 E11[1];
  struct Holder { D11 deep; D10 anonymous[3]; };
  typedef sequence<D11> DSeq;
  typedef sequence<E11> ESeq;   // the C++ type of DSeq, whose marshaller and any operators it shares
};
)");
  const Outcome generated = idl({"--any", "chain.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // Past a few levels an array's name gives the typedef of the array below it, not the shape of all of them.
  const std::string header = read("chain.h");
  // D11 is an array of one D10, and the name says just this much: a1, then n and the parts C and
  // D10, each with its length in front.
  EXPECT_NE(header.find("*_marshaller__a1__n1C3D10;"), std::string::npos);
  // The type of Holder's member anonymous, three D10, which has no typedef of its own to be named
  // by.
  EXPECT_NE(header.find("*_marshaller__a3__n1C3D10;"), std::string::npos);
  // Eight levels of a1 in a row must not be spelt out anywhere in the header; otherwise the names
  // would grow with each typedef of the chain.
  EXPECT_EQ(header.find("_marshaller__a1__a1__a1__a1__a1__a1__a1__a1__a"), std::string::npos);
  // Holder goes through the encoder and back, then through an any. The values sit at the far ends,
  // in the second struct of deep and in the last of the three arrays of anonymous, so a marshaller
  // that stopped a level early or an element short would lose them. E11_forany gets a slice from
  // E11_dup together with TRUE, which makes it take the memory over instead of copying it; the one
  // read from the any refers to the array held there.
  write("main.cc", R"(
    #include "chain.h"
    #include <zorv/cdr/cdr.h>
    #include <cstdio>
    #include <cstring>

    static int failures = 0;
    #define CHECK(condition) \
      if (!(condition)) { std::printf("not so: %s (line %d)\n", #condition, __LINE__); ++failures; }

    // The i-th of the two structs at the bottom of a D11 or of its slice.
    #define BOTTOM(d, i) (d)[0][0][0][0][0][0][0][0][0][0][0][i]

    int main() {
      C::Holder h;
      BOTTOM(h.deep, 1).x = 7;
      BOTTOM(h.deep, 1).s = CORBA::string_dup("deep");
      h.anonymous[2][0][0][0][0][0][0][0][0][0][0][0].s = CORBA::string_dup("beside");
      ZORV::CDREncoder ec;
      _marshaller_C_Holder->marshal(ec, &h);
      ZORV::CDRDecoder dc(new CORBA::Buffer(*ec.buffer()), TRUE);
      C::Holder back;
      CHECK(_marshaller_C_Holder->demarshal(dc, &back))
      CHECK(BOTTOM(back.deep, 1).x == 7 && std::strcmp(BOTTOM(back.deep, 1).s, "deep") == 0)
      CHECK(std::strcmp(back.anonymous[2][0][0][0][0][0][0][0][0][0][0][0].s, "beside") == 0)

      CORBA::Any a;
      a <<= h;
      const C::Holder* held = nullptr;
      CHECK((a >>= held) && BOTTOM(held->deep, 1).x == 7)

      C::ESeq es;
      es.length(2);
      BOTTOM(es[1], 0).x = 9;
      a <<= es;
      const C::DSeq* ds = nullptr;
      CHECK((a >>= ds) && ds->length() == 2 && BOTTOM((*ds)[1], 0).x == 9)

      C::E11_forany fa(C::E11_dup(es[1]), TRUE);
      a <<= fa;
      C::E11_forany out;
      CHECK((a >>= out) && BOTTOM(out.inout(), 0).x == 9)
      return failures;
    }
  )");
  const Outcome run = build_and_run({"chain.cc", "main.cc"});
  EXPECT_EQ(run.status, 0) << run;
}

// Both units need the marshaller of long[3], and main.cc includes both headers. The two
// declarations must therefore agree and the two definitions must not clash at link time.
TEST_F(CppBackEndTest, TwoUnitsThatShareAnAnonymousTypeLinkAndRun) {
  write("a.idl", "module A { typedef long T[3]; typedef sequence<T> L; };\n");
  write("b.idl", "module B { typedef long T[3]; typedef sequence<fixed<4,1> > F; };\n");
  // One run per file, so neither output can rely on the other having written the shared
  // marshaller.
  for (const char* file : {"a.idl", "b.idl"}) {
    const Outcome generated = idl({"--any", file});
    ASSERT_EQ(generated.status, 0) << generated;
  }
  // A::T and B::T are the same C++ array type, so what the one marshaller writes from a it can
  // read into b. b starts as zeros, and b[2] becoming 3 shows that the last element arrived.
  write("main.cc", R"(
    #include "a.h"
    #include "b.h"
    #include <zorv/cdr/cdr.h>
    int main() {
      A::T a = {1, 2, 3};
      B::T b = {};
      ZORV::CDREncoder ec;
      _marshaller__a3_long->marshal(ec, a);
      ZORV::CDRDecoder dc(new CORBA::Buffer(*ec.buffer()), TRUE);
      return _marshaller__a3_long->demarshal(dc, b) && b[2] == 3 ? 0 : 1;
    }
  )");
  const Outcome run = build_and_run({"a.cc", "b.cc", "main.cc"});
  EXPECT_EQ(run.status, 0) << run;
}

// Each part of a name has its length in front, which keeps the two apart: A_B::C7 gives n3A_B2C7
// and A::B::C7 gives n1A1B2C7, where a join by underscores alone would give A_B_C7 for both. The
// arrays hold long in one module and short in the other, so one shared marshaller would write the
// wrong octets for one of them. Nothing is compiled here; the header's text shows the names.
TEST_F(CppBackEndTest, DeepArrayTypedefsWhoseNamesJoinAlikeNameTheirArraysApart) {
  // ::A_B::C7 and ::A::B::C7 join to one name with underscores; the arrays of them are of two shapes.
  write("apart.idl", R"(
module A_B {
  typedef long C0[2]; typedef C0 C1[2]; typedef C1 C2[2];
  typedef C2 C3[2]; typedef C3 C4[2]; typedef C4 C5[2];
  typedef C5 C6[2]; typedef C6 C7[2]; typedef C7 C8[2];
};
module A { module B {
  typedef short C0[2]; typedef C0 C1[2]; typedef C1 C2[2];
  typedef C2 C3[2]; typedef C3 C4[2]; typedef C4 C5[2];
  typedef C5 C6[2]; typedef C6 C7[2]; typedef C7 C8[2];
}; };
typedef A_B::C8 X[2];
typedef A::B::C8 Y[2];
)");
  const Outcome generated = idl({"apart.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  const std::string header = read("apart.h");
  // C8 is an array of two C7, so this name is that of its marshaller, with the typedef below it
  // spelt by name.
  EXPECT_NE(header.find("*_marshaller__a2__n3A_B2C7;"), std::string::npos);
  EXPECT_NE(header.find("*_marshaller__a2__n1A1B2C7;"), std::string::npos);
}

TEST_F(CppBackEndTest, PseudoCodeHasMarshallersOnlyWithAny) {
  // The member s is a sequence bounded to 3, which gets a marshaller of its own where marshallers
  // are written at all, so looking for that one name is enough.
  write("p.idl", "struct P { sequence<long, 3> s; };\nenum E { one };\n");
  // marshallers is what to expect: --pseudo by itself leaves them out, --any beside it brings them
  // back, and without options they are there.
  const struct {
    std::vector<std::string> options;
    bool marshallers;
  } cases[] = {{{"--pseudo"}, false}, {{"--pseudo", "--any"}, true}, {{}, true}};
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.options;
    arguments.push_back("p.idl");
    const Outcome generated = idl(arguments);
    ASSERT_EQ(generated.status, 0) << generated;
    for (const char* file : {"p.h", "p.cc"}) {
      // Header and source must both agree with the expectation, whether the name should be there
      // or not. The text searched for includes the space before the star, so it has to follow the
      // generator's spelling. The message tells the cases apart by their number of options, which
      // is 1, 2 and 0.
      EXPECT_EQ(read(file).find("StaticTypeInfo *_marshaller__seq_3b_long") != std::string::npos, c.marshallers)
          << file << " with " << c.options.size() << " options";
    }
  }
}

}  // namespace
}  // namespace cpptest
