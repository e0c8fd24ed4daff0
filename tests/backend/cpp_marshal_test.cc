// Static marshallers, compiled and run: the names other code reaches them by, the octets they write, and what they
// refuse to read; anonymous types written once per file and shared by the units of one program.
#include "backend/cpp_support.h"

namespace cpptest {
namespace {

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
};
)";

// What every program shares: encoding into and decoding from one big-endian CDR buffer.
constexpr const char* prelude = R"(
#include "types.h"
#include <zorv/cdr/cdr.h>
#include <cstdio>
#include <cstring>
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
)";

class CppMarshalTest : public CppBackEndTest {
 protected:
  void SetUp() override {
    write("types.idl", types_idl);
    const Outcome generated = idl({"--any", "types.idl"});
    ASSERT_EQ(generated.status, 0) << generated;
  }

  void run_checks(const std::string& body, const char* standard = "c++20") {
    write("main.cc", std::string(prelude) + "int main() {\n" + body + "\n  return failures;\n}\n");
    const Outcome run = build_and_run({"types.cc", "main.cc"}, standard);
    EXPECT_EQ(run.status, 0) << run;
  }
};

TEST_F(CppMarshalTest, MarshallersAreNamedByTheShapeOfTheirType) {
  // Each name is used by the program, so a missing or misspelt one fails to compile.
  run_checks(R"(
    CORBA::StaticTypeInfo* named[] = {_marshaller_M_S, _marshaller__seq_M_S, _marshaller__seq_10b_long,
                                      _marshaller__seq__seq_long, _marshaller__a10__a5_long, _marshaller__a5_long,
                                      _marshaller__fixed_5_2, _marshaller_M_Node, _marshaller__seq_M_Node,
                                      _marshaller_M__cxx_class, _marshaller_M_Service, _marshaller_M_Shape};
    for (CORBA::StaticTypeInfo* m : named) CHECK(m != nullptr)
  )");
  const std::string header = read("types.h");
  const std::string source = read("types.cc");
  // An unbounded sequence of a basic type uses the library's marshaller, and a typedef has none of its own.
  EXPECT_EQ(header.find("_marshaller__seq_long"), std::string::npos);
  EXPECT_NE(source.find("CORBA::_stcseq_long->demarshal"), std::string::npos);
  EXPECT_EQ(header.find("_marshaller_M_Same"), std::string::npos);
  EXPECT_EQ(source.find("_Marshaller_M_Here"), std::string::npos);
  // Both structs' sequence of S, and the two spellings of S inside them, are one anonymous type.
  EXPECT_EQ(source.find("class _Marshaller__seq_M_S"), source.rfind("class _Marshaller__seq_M_S"));
}

TEST_F(CppMarshalTest, StructsEncodeToTheirStandardOctetsAndBack) {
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

TEST_F(CppMarshalTest, SequencesArraysAndFixedTypesRoundTrip) {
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

TEST_F(CppMarshalTest, DataBeyondABoundOrTooDeepIsRefused) {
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

TEST_F(CppMarshalTest, AnysCarryAnonymousTypesThroughTheirMarshallers) {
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
  const Outcome generated = idl({"--any", "--vc-sequence-reference-bug-workaround", "types.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  run_checks(R"(
    M::GridSeq gs;
    gs.length(1);
    gs[0][9][4] = 42;
    M::GridSeq gs2;
    CHECK(round_trip(_marshaller__seq__a10__a5_long, gs, gs2) && gs2[0][9][4] == 42)
  )",
             "c++17");
}

TEST_F(CppBackEndTest, TwoUnitsThatShareAnAnonymousTypeLinkAndRun) {
  write("a.idl", "module A { typedef long T[3]; typedef sequence<T> L; };\n");
  write("b.idl", "module B { typedef long T[3]; typedef sequence<fixed<4,1> > F; };\n");
  for (const char* file : {"a.idl", "b.idl"}) {
    const Outcome generated = idl({"--any", file});
    ASSERT_EQ(generated.status, 0) << generated;
  }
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

TEST_F(CppBackEndTest, PseudoCodeHasMarshallersOnlyWithAny) {
  write("p.idl", "struct P { sequence<long, 3> s; };\nenum E { one };\n");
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
      EXPECT_EQ(read(file).find("StaticTypeInfo *_marshaller__seq_3b_long") != std::string::npos, c.marshallers)
          << file << " with " << c.options.size() << " options";
    }
  }
}

}  // namespace
}  // namespace cpptest
