// Structs, exceptions and typedefs, compiled and run: members hold and copy what their types hold, holders and
// array functions exist under every typedef's name, exceptions are thrown, copied, recognised and encoded with their
// members, values held in structs are counted and released, and the Any operators carry each type.
#include "backend/cpp_support.h"

namespace cpptest {
namespace {

// Four tests write this text out as plant.idl, and the C++ programs below use the names generated
// from it, so a renamed type or member breaks them at compile time. Member order matters too.
// Fault's constructor takes its arguments in the order declared here, and the byte list in
// wire_program follows the same order. IDL names that are C++ keywords come out with a prefix:
// class becomes _cxx_class and requires becomes _cxx_requires, while set keeps its name.
constexpr const char* plant_idl = R"(
// The types of a small plant controller, as its engineers wrote them over the years.
#pragma vendor_specific_tuning on
#include <orb.idl>

module Plant {
  // One reading of one sensor: fixed length.
  struct Reading {
    long sensor;
    double value;   /* in the sensor's own unit */
  };
  typedef Reading Latest;          // a typedef of a struct
  typedef Latest Current;          // and of that typedef
  typedef sequence<Reading> Readings;
  typedef Readings History;
  typedef long Triple[3];
  typedef Triple Triples[2];       // an array of an array typedef
  typedef Triple Corner;           // a typedef of an array typedef
  typedef long Grid[2][3];
  typedef string Labels[2];        // variable length
  typedef string<8> Tag;
  typedef Tag ShortTag;
  typedef wstring WName;
  typedef TypeCode Kind;
  typedef Object Anything;
  typedef ValueBase Some;
  typedef fixed<5,2> Money;
  enum Mode { off, on };
  typedef Mode Setting;
  typedef any Blob;
  typedef double Scale;
  typedef CORBA::StringValue Note;
};

module Plant {
  struct Sample {
    string name;
    Reading last;
    sequence<long> history;        // declared with a sequence directly
    Readings all;
    Triple t;
    long grid[2][3];
    Triples nested;
    Triple rows[2];                // an anonymous array of an array typedef
    Labels labels;
    ShortTag tag;
    Kind kind;
    Anything target;
    Money price;
    Setting mode;
    Blob extra;
    WName who;
  };

  // C++ keywords as IDL names.
  struct class { long requires; string set; };

  struct Tree { long v; sequence<Tree> kids; };

  exception Fault {
    long code;
    string reason;
    Triple where;
    Kind kind;
    Object origin;
    class other;
    string<4> corners[2][2];
  };
  exception Halt {};
};

exception Outside { string what; };

// Types declared inside interfaces, references as members, and a local interface that no marshaller can carry.
module Plant {
  interface Station {
    struct Status { long level; Station self; };
    exception Busy { Status now; Station other; };
    typedef sequence<Status> Statuses;
    Status report();
    void stop() raises (Busy);
  };
  typedef Station Post;
  local interface Hook {};
  struct Wiring { Hook h; long n; };
  exception Broken { Hook h; };
  abstract interface Shape {};
  struct Drawing { Shape s; };
  typedef Hook Catch;
  typedef Shape Form;
  // An exception that holds values keeps references of its own.
  exception Spilled { ValueBase what; Note note; };
};

// Values held in structs, directly, in sequences, in arrays and in a nested struct; the members take the names of
// the counting function's own locals.
struct Holder {
  ValueBase res;
  sequence<ValueBase> i0;
  ValueBase pair[2];
  Plant::Note note;
  CORBA::StringValue direct;
};
struct Nest { Holder h; long n; };
struct Plain { string s; Object o; };
)";

// CHECK expands to a complete if statement, which is why its uses carry no semicolon. A false
// condition prints its own text, raises the count and lets the program go on, so one run reports
// every check it reaches. The preprocessor splits macro arguments at commas that are not inside
// parentheses, so a condition such as std::is_same_v<A, B> needs a second pair around it.
// CHECK(false) after a call that must throw marks the path where it did not.
constexpr const char* checks_prelude = R"(
#include <cstdio>
#include <cstring>
#include <type_traits>

static int failures = 0;
#define CHECK(condition) \
  if (!(condition)) { std::printf("not so: %s\n", #condition); ++failures; }
)";

// The program run in each build: what holds whatever the options are.
constexpr const char* common_checks = R"(
template <class T> constexpr bool counts_refs = requires(T t) { t._count_refs(); t._release_members(); };

static void structs_hold_and_copy() {
  Plant::Sample s;
  s.name = (const char*) "pump";
  s.last.sensor = 7;
  s.history.length(2);
  s.history[1] = 5;
  s.all.length(1);
  s.all[0].value = 1.5;
  s.t[2] = 3;
  s.grid[1][2] = 6;
  s.nested[1][2] = 9;
  s.rows[1][2] = 10;
  s.labels[1] = (const char*) "b";
  s.tag = (const char*) "t";
  s.kind = CORBA::TypeCode::_duplicate(CORBA::_tc_long);
  s.mode = Plant::on;
  s.extra <<= (CORBA::Long) 4;
  Plant::Sample c(s);
  s.name = (const char*) "changed";
  s.labels[1] = (const char*) "changed";
  CHECK(std::strcmp(c.name, "pump") == 0 && c.last.sensor == 7 && c.history[1] == 5 && c.all[0].value == 1.5)
  CHECK(c.t[2] == 3 && c.grid[1][2] == 6 && c.nested[1][2] == 9 && c.rows[1][2] == 10 && std::strcmp(c.labels[1], "b") == 0)
  CHECK(c.kind->kind() == CORBA::tk_long && c.mode == Plant::on && std::strcmp(c.tag, "t") == 0)
  CORBA::Long four = 0;
  CHECK((c.extra >>= four) && four == 4)
  Plant::_cxx_class k;
  k._cxx_requires = 1;
  k.set = (const char*) "x";
  CHECK(k._cxx_requires == 1)
  static_assert(std::is_same_v<decltype(s.history), Plant::Sample::_history_seq>);
  Plant::Sample_var held = new Plant::Sample(c);
  CHECK(held->t[2] == 3)
  Plant::Reading_var fixed = Plant::Reading();
  CHECK((std::is_same_v<Plant::Reading_out, Plant::Reading&>))
  CHECK(!counts_refs<Plain> && !counts_refs<Plant::Sample> && counts_refs<Holder> && counts_refs<Nest>)
  CHECK(counts_refs<Plant::Drawing> && !counts_refs<Plant::Wiring>)
  Plant::Station::Status status;
  status.level = 2;
  Plant::Station::Statuses statuses;
  statuses.length(1);
  statuses[0] = status;
  CHECK(statuses[0].level == 2 && CORBA::is_nil(statuses[0].self.in()))
}

static void values_in_structs_are_counted_and_released() {
  CORBA::StringValue* one = new CORBA::StringValue("one");
  CORBA::StringValue* two = new CORBA::StringValue("two");
  {
    Nest n;
    n.h.res = one;
    one->_add_ref();
    n.h.i0.length(2);
    n.h.i0[1] = two;
    two->_add_ref();
    n.h.pair[0] = one;
    one->_add_ref();
    CHECK(n._count_refs() >= 0)
    CHECK(one->_refcount_value() == 3 && two->_refcount_value() == 2)
    n._release_members();
    CHECK(!n.h.res.in() && !n.h.i0[1].in() && !n.h.pair[0].in())
    CHECK(one->_refcount_value() == 1 && two->_refcount_value() == 1)
  }
  one->_remove_ref();
  two->_remove_ref();
}

static void exceptions_carry_their_members() {
  Plant::Triple where = {1, 2, 3};
  Plant::_cxx_class other;
  other.set = (const char*) "s";
  CORBA::String_var corners[2][2];
  corners[1][0] = (const char*) "se";
  CORBA::Object_var origin = CORBA::Object::_nil();
  try {
    Plant::Fault(42, "overheat", where, CORBA::_tc_string, origin.in(), other, corners)._raise();
    CHECK(false)
  } catch (const Plant::Fault& f) {
    CHECK(f.code == 42 && std::strcmp(f.reason, "overheat") == 0 && f.where[2] == 3)
    CHECK(f.kind->kind() == CORBA::tk_string && std::strcmp(f.other.set, "s") == 0)
    CHECK(std::strcmp(f.corners[1][0], "se") == 0 && f.corners[1][0].in() != corners[1][0].in())
    CHECK(std::strcmp(f._repoid(), "IDL:Plant/Fault:1.0") == 0)
    CORBA::Exception* copy = f._clone();
    CHECK(Plant::Fault::_downcast(copy) && !Plant::Halt::_downcast(copy) && !Outside::_downcast(copy))
    try {
      copy->_raise();
    } catch (const CORBA::UserException& u) {
      const Plant::Fault* again = Plant::Fault::_downcast(&u);
      CHECK(again && again->where[0] == 1 && again->code == 42)
    }
    delete copy;
  }
  // The constructor takes references of its own: the caller's stay the caller's.
  CORBA::TypeCode_var kind = CORBA::TypeCode::_duplicate(CORBA::_tc_double);
  { Plant::Fault f(1, "", where, kind.in(), CORBA::Object::_nil(), other, corners); }
  CHECK(kind->kind() == CORBA::tk_double)
  Plant::Station::Status status;
  status.level = 9;
  try {
    Plant::Station::Busy(status, Plant::Station::_nil())._raise();
  } catch (const Plant::Station::Busy& b) {
    CHECK(b.now.level == 9 && CORBA::is_nil(b.other.in()))
  }
  // A handler catches the member _catch or the name E_catch, and uses what it caught as it would a holder.
  static_assert(std::is_same_v<Plant::Halt::_catch, Plant::Halt> && std::is_same_v<Plant::Halt_catch, Plant::Halt>);
  try {
    Plant::Station::Busy(status, Plant::Station::_nil())._raise();
  } catch (Plant::Station::Busy::_catch& b) {
    Plant::Station::Busy* pointer = b;
    CHECK(b->now.level == 9 && (*b).now.level == 9 && pointer == &b)
  }
  Plant::Halt h;
  CHECK(Plant::Halt::_downcast(&h) == &h && !Plant::Fault::_downcast(static_cast<CORBA::Exception*>(nullptr)))
  try { Outside("x")._raise(); } catch (const Outside& o) { CHECK(std::strcmp(o.what, "x") == 0) }
  CORBA::StringValue* note = new CORBA::StringValue("n");
  {
    Plant::Spilled spilled(note, note);
    CHECK(note->_refcount_value() == 3 && spilled.note.in() == note)
  }
  CHECK(note->_refcount_value() == 1)
  note->_remove_ref();
}

static void typedefs_name_the_aliased_types() {
  static_assert(std::is_same_v<Plant::Current, Plant::Reading> && std::is_same_v<Plant::Current_var, Plant::Reading_var>);
  static_assert(std::is_same_v<Plant::History, Plant::Readings>);
  static_assert(std::is_same_v<Plant::ShortTag, char*> && std::is_same_v<Plant::ShortTag_var, CORBA::String_var>);
  static_assert(std::is_same_v<Plant::WName_out, CORBA::WString_out>);
  static_assert(std::is_same_v<Plant::Post_ptr, Plant::Station_ptr> && std::is_same_v<Plant::PostRef, Plant::Station_ptr>);
  static_assert(std::is_same_v<Plant::Post_var, Plant::Station_var> && std::is_same_v<Plant::Post_out, Plant::Station_out>);
  static_assert(std::is_same_v<Plant::Catch_ptr, Plant::Hook_ptr> && std::is_same_v<Plant::Form_var, Plant::Shape_var>);
  static_assert(std::is_same_v<Plant::Kind_ptr, CORBA::TypeCode_ptr> && std::is_same_v<Plant::Kind_var, CORBA::TypeCode_var>);
  static_assert(std::is_same_v<Plant::Anything_ptr, CORBA::Object_ptr> && std::is_same_v<Plant::AnythingRef, CORBA::Object_ptr>);
  static_assert(std::is_same_v<Plant::Some_ptr, CORBA::ValueBase*> && std::is_same_v<Plant::Some_var, CORBA::ValueBase_var>);
  static_assert(std::is_same_v<Plant::Note, CORBA::StringValue> && std::is_same_v<Plant::Note_var, CORBA::StringValue_var>);
  static_assert(std::is_same_v<Plant::Money, FixedTmpl<5, 2>> && std::is_same_v<Plant::Money_out, Plant::Money&>);
  static_assert(std::is_same_v<Plant::Setting, Plant::Mode> && std::is_same_v<Plant::Setting_out, Plant::Mode&>);
  static_assert(std::is_same_v<Plant::Scale_out, CORBA::Double&> && std::is_same_v<Plant::Blob_var, CORBA::Any_var>);
  static_assert(std::is_same_v<Plant::Grid_slice, CORBA::Long[3]> && std::is_same_v<Plant::Triple_slice, CORBA::Long>);
  static_assert(std::is_same_v<Plant::Triples_slice, Plant::Triple> && std::is_same_v<Plant::Corner_slice, CORBA::Long>);
  static_assert(std::is_same_v<Plant::Corner_out, Plant::Triple_out> && std::is_same_v<Plant::Triple_out, Plant::Triple>);
  static_assert(std::is_same_v<Plant::Labels_out, ArrayVarOut<CORBA::String_var, Plant::Labels_slice, Plant::Labels, 2>>);

  Plant::Triples_slice* many = Plant::Triples_alloc();
  many[1][2] = 8;
  Plant::Triples_slice* twin = Plant::Triples_dup(many);
  CHECK(twin[1][2] == 8)
  Plant::Corner corner = {4, 5, 6};
  Plant::Corner copy;
  Plant::Corner_copy(copy, corner);
  CHECK(copy[2] == 6)
  Plant::Triples_free(many);
  Plant::Triples_free(twin);
  Plant::Labels_var labels = Plant::Labels_alloc();
  labels[0] = (const char*) "l";
  Plant::Labels_var again(labels);
  CHECK(std::strcmp(again[0], "l") == 0)
}
)";

// The text placed before this one has to define extra_checks, since main calls it along with the
// four common functions. The count of failed checks becomes the exit status, so 0 means that none
// failed, and the printed line shows that main got as far as its end instead of stopping early.
constexpr const char* common_main = R"(
int main() {
  structs_hold_and_copy();
  values_in_structs_are_counted_and_released();
  exceptions_carry_their_members();
  typedefs_name_the_aliased_types();
  extra_checks();
  std::printf("%d failures\n", failures);
  return failures;
}
)";

// Joins the pieces in the order the compiler needs them: the generated header, then CHECK, then
// the functions that use it, then the main that calls them. The extra text must define a static
// void extra_checks(), and whatever else it needs, such as insertable, it must bring itself. The
// common checks use requires expressions, so a program made here needs C++20. Wrapping the first
// literal in std::string makes each + join strings, as two plain literals cannot be added.
std::string plant_program(const std::string& extra) {
  return std::string("#include \"plant.h\"\n") + checks_prelude + common_checks + extra + common_main;
}

// What the marshallers and Any operators add with --any.
constexpr const char* any_checks = R"(
template <class T> constexpr bool insertable = requires(CORBA::Any& a, const T& t) { a <<= t; };

static void extra_checks() {
  // A local interface, at any depth, keeps a type out of anys.
  CHECK(insertable<Plant::Reading> && insertable<Plant::Fault> && !insertable<Plant::Wiring>)
  CORBA::Any refused;
  try {
    Plant::Broken()._encode_any(refused);
    CHECK(false)
  } catch (const CORBA::NO_IMPLEMENT&) {
  }
  CHECK(std::strcmp(Plant::Station::_tc_Status->id(), "IDL:Plant/Station/Status:1.0") == 0)
  CHECK(std::strcmp(Plant::_tc_Wiring->id(), "IDL:Plant/Wiring:1.0") == 0)
  Plant::Sample s;
  s.name = (const char*) "a";
  s.grid[1][1] = 11;
  s.nested[1][0] = 12;
  s.labels[0] = (const char*) "l";
  s.kind = CORBA::TypeCode::_duplicate(CORBA::_tc_short);
  CORBA::Any any;
  any <<= s;
  Plant::Sample out;
  CHECK((any >>= out) && std::strcmp(out.name, "a") == 0 && out.grid[1][1] == 11 && out.nested[1][0] == 12)
  const Plant::Sample* kept = nullptr;
  CHECK((any >>= kept) && kept->kind->kind() == CORBA::tk_short)
  Plant::Reading r;
  CHECK(!(any >>= r))
  any <<= new Plant::Reading(Plant::Reading{3, 2.5});
  CHECK((any >>= r) && r.sensor == 3)
  CHECK(std::strcmp(Plant::_tc_Sample->id(), "IDL:Plant/Sample:1.0") == 0)
  CHECK(std::strcmp(Plant::_tc_Current->id(), "IDL:Plant/Current:1.0") == 0)

  Plant::Triple t = {7, 8, 9};
  any <<= Plant::Triple_forany(t);
  Plant::Triple_forany back;
  CHECK((any >>= back) && back[2] == 9)
  t[2] = 10;
  Plant::Triple_forany lent(t);
  any <<= lent;
  CHECK(lent[2] == 10)

  Plant::Triple where = {1, 2, 3};
  CORBA::String_var corners[2][2];
  for (auto& row : corners)
    for (auto& corner : row) corner = (const char*) "c";
  Plant::Fault f(42, "hot", where, CORBA::_tc_long, CORBA::Object::_nil(), Plant::_cxx_class(), corners);
  CORBA::Any held;
  f._encode_any(held);
  Plant::Fault g;
  CHECK((held >>= g) && g.code == 42 && g.where[1] == 2 && std::strcmp(g.reason, "hot") == 0)
  CHECK(std::strcmp(Plant::_tc_Fault->id(), "IDL:Plant/Fault:1.0") == 0)
}
)";

// Runs the common checks together with any_checks. The reference counts in the common part can be
// followed by hand: the object called one starts at 1, gets one more for n.h.res and one more for
// n.h.pair[0], and so must read 3. _release_members has to bring it back to 1 and leave those
// holders null, and the program then drops that last reference itself. A missed member would leave
// the count too high, and one released twice would leave it too low.
TEST_F(CppBackEndTest, StructsExceptionsAndTypedefsWorkWithAnyOperators) {
  write("plant.idl", plant_idl);
  // any_checks needs --any: it inserts Plant types into a CORBA::Any, extracts them again and
  // reads constants such as Plant::_tc_Sample.
  const Outcome generated = idl({"--any", "plant.idl"});
  // A fatal assertion, since without a successful run of the compiler there is no plant.h or
  // plant.cc to build. Streaming the outcome puts what it holds into the failure message.
  ASSERT_EQ(generated.status, 0) << generated;
  write("main.cc", plant_program(any_checks));
  // plant.cc is not written by the test. It is what the run above made from plant.idl, and main.cc
  // links against the definitions in it.
  const Outcome ran = build_and_run({"plant.cc", "main.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_NE(ran.out.find("0 failures"), std::string::npos) << ran;
}

// The ORB leaves HAVE_EXPLICIT_STRUCT_OPS undefined; a program that defines it gets the generated copies instead of
// the compiler's, and they must copy alike, but for values in structs, which they copy deeply.
constexpr const char* explicit_copy_checks = R"(
#include <zorv/cdr/cdr.h>

static void extra_checks() {
  CORBA::StringValue* v = new CORBA::StringValue("v");
  Holder h;
  h.direct = v;
  h.note = v;
  v->_add_ref();
  Holder c(h);
  CHECK(c.direct.in() && c.direct.in() != v && std::strcmp(c.direct->_value(), "v") == 0 && c.note.in() == v)
  Holder empty;
  Holder blank(empty);
  CHECK(!blank.direct.in())
  blank = h;
  CHECK(blank.direct.in() != v && blank.note.in() == v)

  // Without marshallers an exception has no wire form and no any, which its callers are told.
  ZORV::CDREncoder encoder;
  try {
    Outside("x")._encode(encoder);
    CHECK(false)
  } catch (const CORBA::MARSHAL& m) {
    CHECK(m.minor() == 0 && m.completed() == CORBA::COMPLETED_NO)
  }
  CORBA::Any any;
  try {
    Outside("x")._encode_any(any);
    CHECK(false)
  } catch (const CORBA::NO_IMPLEMENT& n) {
    CHECK(n.completed() == CORBA::COMPLETED_NO)
  }
}
)";

// Repeats the common checks with the generated copy members in place of the compiler's, then looks
// at where the two may differ. In explicit_copy_checks, h.direct and h.note point at the same
// object v, with one _add_ref for the second holder. After copying h, c.direct must be a new
// object that also holds "v", while c.note, declared through the typedef Plant::Note, must still
// be v itself. A null member has to stay null in the copy.
TEST_F(CppBackEndTest, TheExplicitDefaultMembersCopyAsTheImplicitOnesDo) {
  write("plant.idl", plant_idl);
  // With --pseudo and no --any there are neither marshallers nor Any operators, which the last
  // part of explicit_copy_checks depends on: _encode must throw MARSHAL, and _encode_any must
  // throw NO_IMPLEMENT.
  const Outcome generated = idl({"--pseudo", "plant.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // Including plant.cc from a second file sets the macro ahead of everything in it and leaves the
  // generated file as it was. Only plant_ops.cc may then go to the build, because compiling
  // plant.cc beside it would define the same functions twice.
  write("plant_ops.cc", "#define HAVE_EXPLICIT_STRUCT_OPS 1\n#include \"plant.cc\"\n");
  // The macro has to come before plant.h here as well. Both translation units must see the same
  // class definitions, or main.cc would use structs whose copy members differ from those that
  // plant_ops.cc was compiled with.
  write("main.cc", "#define HAVE_EXPLICIT_STRUCT_OPS 1\n" + plant_program(explicit_copy_checks));
  const Outcome ran = build_and_run({"plant_ops.cc", "main.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_NE(ran.out.find("0 failures"), std::string::npos) << ran;
}

// An exception's wire form, written by _encode and read back by its marshaller as a client's stub reads a reply,
// in a program of the C++17 that many users still compile.
constexpr const char* wire_program = R"(
#include "plant.h"
#include <zorv/cdr/cdr.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

int main() {
  ZORV::CDREncoder encoder(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  Plant::Triple where = {1, 2, 3};
  Plant::_cxx_class other;
  other._cxx_requires = 5;
  other.set = (const char*) "s";
  CORBA::String_var corners[2][2];
  for (auto& row : corners)
    for (auto& corner : row) corner = (const char*) "c";
  Plant::Fault(-2, "hot", where, CORBA::_tc_long, CORBA::Object::_nil(), other, corners)._encode(encoder);
  const CORBA::Buffer& written = *encoder.buffer();
  const std::vector<CORBA::Octet> octets(written.data(), written.data() + written.length());
  const std::vector<CORBA::Octet> head = {0, 0, 0, 20, 'I', 'D', 'L', ':', 'P', 'l', 'a', 'n', 't', '/', 'F', 'a',
                                          'u', 'l', 't', ':', '1', '.', '0', 0, 0xFF, 0xFF, 0xFF, 0xFE,
                                          0, 0, 0, 4, 'h', 'o', 't', 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3};
  if (octets.size() < head.size() || !std::equal(head.begin(), head.end(), octets.begin())) {
    std::printf("not the standard encoding\n");
    return 1;
  }

  ZORV::CDRDecoder decoder(new CORBA::Buffer(octets.data(), static_cast<CORBA::ULong>(octets.size())), TRUE,
                           CORBA::BigEndian);
  Plant::Fault received;
  CORBA::StaticAny value(_marshaller_Plant_Fault, &received);
  if (!value.demarshal(decoder)) {
    std::printf("does not decode\n");
    return 1;
  }
  if (received.code != -2 || std::strcmp(received.reason, "hot") != 0 || received.where[2] != 3 ||
      received.kind->kind() != CORBA::tk_long || !CORBA::is_nil(received.origin.in()) ||
      received.other._cxx_requires != 5 || std::strcmp(received.other.set, "s") != 0 ||
      std::strcmp(received.corners[1][1], "c") != 0) {
    std::printf("members differ\n");
    return 1;
  }
  try {
    Plant::Broken()._encode(encoder);
    std::printf("a local interface encoded\n");
    return 1;
  } catch (const CORBA::MARSHAL&) {
  }
  try {
    received._raise();
  } catch (const Plant::Fault& raised) {
    if (raised.code == -2) std::printf("arrived\n");
  }
  return 0;
}
)";

// Checks the encoded bytes against a fixed list before decoding them, so an encoder and a decoder
// that share a mistake do not pass by agreeing with each other. The list starts with the
// repository id: "IDL:Plant/Fault:1.0" has 19 characters and a closing zero, hence the length 20.
// Then come code as FF FF FF FE for -2, "hot" with length 4, and the three longs of where, which
// carry no length as the array is fixed. The members after where are checked only by decoding.
TEST_F(CppBackEndTest, ADeclaredExceptionTravelsWithItsMembers) {
  write("plant.idl", plant_idl);
  // Run without options, the compiler has to provide the marshallers by itself. The program refers
  // to one directly as _marshaller_Plant_Fault, the scoped name joined with underscores.
  const Outcome generated = idl({"plant.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // This program stands alone instead of going through plant_program, whose common checks would
  // not compile as C++17. It has no CHECK either: it prints what went wrong and returns 1 at the
  // first difference.
  write("main.cc", wire_program);
  const Outcome ran = build_and_run({"plant.cc", "main.cc"}, "c++17");
  EXPECT_EQ(ran.status, 0) << ran;
  // The exit status alone would not be enough. If _raise came back without throwing, main would
  // still return 0, whereas "arrived" is printed only inside the handler and only when the caught
  // exception still has code -2.
  EXPECT_NE(ran.out.find("arrived"), std::string::npos) << ran;
}

// What the options change: the TypeCode constants, the Any operators and marshallers, and how exceptions are
// thrown. Each row's program compiles against the fixture's code and checks what its options promise.
struct OptionCase {
  // Passed to the compiler ahead of the file name. There must be at least one, because the test
  // labels its failure messages with the first, and that label tells rows apart only while no two
  // rows begin with the same option.
  std::vector<std::string> options;
  // Statements pasted into the body of main, so functions and templates cannot be defined here.
  // CHECK, insertable, the generated header and the CDR header are available to them.
  const char* checks;
};

// Each row checks what its options leave out as well as what they give. With --typecode the
// constants exist while insertable must be false. With --pseudo and --any a Reading makes the trip
// through an any, yet _encode has to throw MARSHAL. The --no-exceptions row avoids _raise
// altogether and works only through _clone and _downcast.
const OptionCase option_cases[] = {
    {{"--typecode"}, R"(
      // TypeCode constants without any operators.
      CHECK(std::strcmp(Plant::_tc_Fault->id(), "IDL:Plant/Fault:1.0") == 0)
      CHECK(std::strcmp(Plant::_tc_Triple->id(), "IDL:Plant/Triple:1.0") == 0)
      CHECK(!insertable<Plant::Reading> && !insertable<Plant::Triple_forany>)
    )"},
    {{"--pseudo", "--any"}, R"(
      // No wire form, but anys.
      Plant::Reading r{1, 2.0};
      CORBA::Any any;
      any <<= r;
      Plant::Reading back{};
      CHECK((any >>= back) && back.sensor == 1)
      ZORV::CDREncoder encoder;
      try { Outside("x")._encode(encoder); CHECK(false) } catch (const CORBA::MARSHAL&) {}
      Outside("y")._encode_any(any);
      Outside o;
      CHECK((any >>= o) && std::strcmp(o.what, "y") == 0)
    )"},
    {{"--no-exceptions"}, R"(
      // Exceptions are still recognised and copied; raising one would end the program.
      Outside o("z");
      CORBA::Exception* copy = o._clone();
      CHECK(Outside::_downcast(copy) && std::strcmp(Outside::_downcast(copy)->what, "z") == 0)
      delete copy;
    )"},
};

// The rows share one plant.idl and reuse the names plant.h, plant.cc and main.cc, so each must
// generate, write and build before the next begins. A row that fails to generate ends the whole
// test, as ASSERT_EQ returns from it, while a failed build or check is recorded and the loop goes
// on.
TEST_F(CppBackEndTest, EachOptionGivesWhatItPromises) {
  write("plant.idl", plant_idl);
  for (const OptionCase& row : option_cases) {
    // A copy, because the table is const and the file name has to be added behind the options.
    std::vector<std::string> arguments = row.options;
    arguments.insert(arguments.end(), {"plant.idl"});
    const Outcome generated = idl(arguments);
    ASSERT_EQ(generated.status, 0) << row.options[0] << generated;
    // Built by hand, not with plant_program, because the common checks raise exceptions and a
    // program generated with --no-exceptions would end at the first one. The template insertable
    // sits outside main since C++ does not allow a template to be declared inside a function, and
    // the row's statements need it.
    write("main.cc",
          std::string("#include \"plant.h\"\n#include <zorv/cdr/cdr.h>\n") + checks_prelude +
              "template <class T> constexpr bool insertable = requires(CORBA::Any& a, const T& t) { a <<= t; };\n"
              "int main() {\n" +
              row.checks + "\n  std::printf(\"%d failures\\n\", failures);\n  return failures;\n}\n");
    const Outcome ran = build_and_run({"plant.cc", "main.cc"});
    EXPECT_EQ(ran.status, 0) << row.options[0] << ran;
    EXPECT_NE(ran.out.find("0 failures"), std::string::npos) << row.options[0] << ran;
  }
}

// Pairs of structs that lead to each other through a sequence, the one that decides the answer first or second, so
// that whichever of them a walk meets first, the other is met while the walk is already inside the cycle.
constexpr const char* cycles_idl = R"(
local interface Hook {};
valuetype Box { public long n; };
struct HookOut { struct Part { sequence<HookOut> back; } p; Hook hook; };
struct HookIn { struct Part { sequence<HookIn> back; Hook hook; } p; long n; };
struct BoxOut { struct Part { sequence<BoxOut> back; } p; Box box; };
struct BoxIn { struct Part { sequence<BoxIn> back; Box box; } p; long n; };
struct UnionOut { union Part switch (long) { case 1: sequence<UnionOut> back; } p; Hook hook; };
exception Raised { BoxIn b; HookIn h; };
struct Later;
typedef sequence<Later> Laters;
struct Sooner { Laters later; Box box; };
struct Later { sequence<Sooner> sooner; Hook hook; };
)";

// Two questions are asked of each type: can it be marshalled, which a local interface anywhere
// within reach rules out, and does it count references, which a value within reach calls for.
// Types in a cycle reach the same members and so must agree. BoxIn::Part holds the Box itself, and
// BoxIn gets the same answer through p. Sooner has the Box and Later the Hook, so both end up as
// not marshallable but counting. The generated text is searched, not compiled.
TEST_F(CppBackEndTest, EveryTypeOfACycleGetsTheAnswerOfTheWholeCycle) {
  write("cycles.idl", cycles_idl);
  // --any is required for the operator<<= search below. Without it a marshallable type would have
  // no such operator to find.
  const Outcome generated = idl({"--any", "cycles.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  const std::string header = read("cycles.h");
  const std::string source = read("cycles.cc");
  const struct {
    const char* type;
    // False as soon as a Hook can be reached through members, sequences or union cases. Raised is
    // false because of its HookIn member, although its other member, BoxIn, can be marshalled.
    bool marshallable;
    // True when a Box can be reached, except for an exception: Raised holds a BoxIn, which counts
    // references, and is still expected to have no _count_refs of its own. A Hook is an interface
    // and not a value, so the Hook types are false here.
    bool counts_refs;
  } rows[] = {
      {"HookOut", false, false},  {"HookOut::Part", false, false},
      {"HookIn", false, false},   {"HookIn::Part", false, false},
      {"BoxOut", true, true},     {"BoxOut::Part", true, true},
      {"BoxIn", true, true},      {"BoxIn::Part", true, true},
      {"UnionOut", false, false}, {"UnionOut::Part", false, false},
      {"Raised", false, false},   {"Sooner", false, true},
      {"Later", false, true},
  };
  // Each search result is compared with the expected flag, so code generated for a type that
  // should have none fails the test just as missing code does. The searches match the generated
  // text exactly, spaces included, so a change in how the back end lays out these declarations has
  // to be carried over here.
  for (const auto& row : rows) {
    std::string mangled = row.type;
    // Turns "BoxOut::Part" into "BoxOut_Part", the form used in marshaller names. Only the first
    // "::" is replaced, which is enough for names nested one level deep, so a deeper type added to
    // the table would need a loop.
    if (const auto at = mangled.find("::"); at != std::string::npos) mangled.replace(at, 2, "_");
    // The semicolon ends the name. Without it the search for _marshaller_BoxOut would also be
    // satisfied by _marshaller_BoxOut_Part, and a missing declaration for the outer struct would
    // go unnoticed.
    EXPECT_EQ(header.find("StaticTypeInfo *_marshaller_" + mangled + ";") != std::string::npos, row.marshallable)
        << row.type;
    EXPECT_EQ(
        header.find("operator<<=( CORBA::Any &_a, const ::" + std::string(row.type) + " &_s )") != std::string::npos,
        row.marshallable)
        << row.type;
    // Looks in the source file, where the member is defined under its qualified name. Since
    // "::_count_refs (" follows the type directly, a definition for BoxIn::Part does not count as
    // one for BoxIn.
    EXPECT_EQ(source.find(std::string(row.type) + "::_count_refs (") != std::string::npos, row.counts_refs) << row.type;
  }
}

}  // namespace
}  // namespace cpptest
