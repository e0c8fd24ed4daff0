// The skeletons the C++ back end writes, seen from clients: each kind of type passed as in, out and inout argument
// and as result, to a servant in another process and to one in the caller's own; the exceptions a servant raises as
// its callers meet them; the dispatcher's form; the reflection provider; and the implementation templates.
#include <map>

#include "backend/cpp/code_gen_cpp_skel.h"
#include "backend/cpp_support.h"
#include "support/child_server.h"

namespace cpptest {
namespace {

// One kind of type on its way through an echo operation: the servant returns a, hands the inout value it got out as
// b and replaces c by a; the client checks all three. The servant and client texts are C++ inside the echo program.
struct EchoRow {
  // The client text must report under this same name, as the test expects the line "name ok" for
  // each row, in the order of the table.
  const char* name;  // the operation is echo_ followed by it
  // It is pasted in as result type and as the type of three parameters, so it has to be a name or
  // a basic type. Arrays, sequences and boxes therefore go by their typedefs and declared names.
  const char* idl;   // the type as the operation names it
  // The whole member declaration, without virtual or override, because it is also pasted into
  // Mirror_target, which has no base class. The parameters must be called a, b and c, as the
  // servant text uses these names.
  const char* signature;
  // The order counts: b has to take the old c before c is overwritten. Ownership follows the type.
  // The string row copies c into b, frees the old c and then copies a twice, for c and for the
  // result. The box rows move the reference held in c to b, and add two references to a, one for c
  // and one for the result. The text becomes part of a macro's line, so it may hold neither a line
  // break nor a // comment.
  const char* servant;
  // Statements pasted into calls(), where m is the Mirror and orb the ORB. Each text opens a scope
  // of its own, with braces or through check_value, because the rows reuse the names a, b and c.
  const char* client;
};

// Types whose C++ form has == and passes by value.
#define ZORV_ECHO_VALUE(name, idl, cxx, v1, v2)                                                           \
  {                                                                                                       \
    name, idl, cxx " echo_" name "(" cxx " a, " cxx "_out b, " cxx "& c)", "return echo_value(a, b, c);", \
        "check_value(m->echo_" name "(" v1 ", b, c), " v1 ", " v2 ", \"" name "\");"                      \
  }

// The IDL, the servant, the client and the expected output are all made from this table, so a new
// row extends them together. For "short" the macro gives the client
// check_value(m->echo_short(CORBA::Short(-7), b, c), ...) with c starting as 8; afterwards the
// result must be -7, b 8 and c -7. The two values of a row have to differ, or an argument that was
// never copied back would go unseen. Several lie beyond the next smaller type: 4000000000 does not
// fit a signed long, nor 1LL << 40 any 32-bit type.
const EchoRow echo_rows[] = {
    ZORV_ECHO_VALUE("short", "short", "CORBA::Short", "CORBA::Short(-7)", "CORBA::Short(8)"),
    ZORV_ECHO_VALUE("long", "long", "CORBA::Long", "CORBA::Long(-70000)", "CORBA::Long(80000)"),
    ZORV_ECHO_VALUE("longlong", "long long", "CORBA::LongLong", "CORBA::LongLong(-(1LL << 40))",
                    "CORBA::LongLong(1LL << 41)"),
    ZORV_ECHO_VALUE("ushort", "unsigned short", "CORBA::UShort", "CORBA::UShort(65535)", "CORBA::UShort(1)"),
    ZORV_ECHO_VALUE("ulong", "unsigned long", "CORBA::ULong", "CORBA::ULong(4000000000u)", "CORBA::ULong(3)"),
    ZORV_ECHO_VALUE("ulonglong", "unsigned long long", "CORBA::ULongLong", "CORBA::ULongLong(~0ULL)",
                    "CORBA::ULongLong(5)"),
    ZORV_ECHO_VALUE("float", "float", "CORBA::Float", "CORBA::Float(1.5f)", "CORBA::Float(-0.25f)"),
    ZORV_ECHO_VALUE("double", "double", "CORBA::Double", "CORBA::Double(3.14159265358979)", "CORBA::Double(-1e300)"),
    ZORV_ECHO_VALUE("longdouble", "long double", "CORBA::LongDouble", "CORBA::LongDouble(1.25L)",
                    "CORBA::LongDouble(-2.5L)"),
    ZORV_ECHO_VALUE("boolean", "boolean", "CORBA::Boolean", "CORBA::Boolean(TRUE)", "CORBA::Boolean(FALSE)"),
    ZORV_ECHO_VALUE("char", "char", "CORBA::Char", "CORBA::Char('x')", "CORBA::Char('y')"),
    ZORV_ECHO_VALUE("wchar", "wchar", "CORBA::WChar", "CORBA::WChar(L'\\u00e9')", "CORBA::WChar(L'z')"),
    ZORV_ECHO_VALUE("octet", "octet", "CORBA::Octet", "CORBA::Octet(255)", "CORBA::Octet(0)"),
    ZORV_ECHO_VALUE("colour", "Colour", "Echo::Colour", "Echo::blue", "Echo::green"),
    ZORV_ECHO_VALUE("alias", "Count", "Echo::Count", "Echo::Count(11)", "Echo::Count(12)"),
    ZORV_ECHO_VALUE("fixed", "Money", "Echo::Money", "Echo::Money(\"123.45\")", "Echo::Money(\"-0.01\")"),
    {"point", "Point", "Echo::Point echo_point(const Echo::Point& a, Echo::Point& b, Echo::Point& c)",
     "return echo_value(a, b, c);",
     "{ Echo::Point a{1, 2}, b{}, c{3, 4}; Echo::Point r = m->echo_point(a, b, c);"
     "  check(r.x == 1 && r.y == 2 && b.x == 3 && b.y == 4 && c.x == 1 && c.y == 2, \"point\"); }"},
    {"named", "Named", "Echo::Named* echo_named(const Echo::Named& a, Echo::Named_out b, Echo::Named& c)",
     "b = new Echo::Named(c); c = a; return new Echo::Named(a);",
     "{ Echo::Named a, c; a.name = CORBA::string_dup(\"a\"); a.values.length(2); a.values[1] = 5;"
     "  c.name = CORBA::string_dup(\"c\"); Echo::Named_var b;"
     "  Echo::Named_var r = m->echo_named(a, b.out(), c);"
     "  check(!strcmp(r->name, \"a\") && r->values.length() == 2 && r->values[1] == 5 && !strcmp(b->name, \"c\") &&"
     "        b->values.length() == 0 && !strcmp(c.name, \"a\") && c.values[1] == 5, \"named\"); }"},
    {"sequence", "MoreLongs",
     "Echo::MoreLongs* echo_sequence(const Echo::MoreLongs& a, Echo::MoreLongs_out b, Echo::MoreLongs& c)",
     "b = new Echo::MoreLongs(c); c = a; return new Echo::MoreLongs(a);",
     "{ Echo::MoreLongs a, c; a.length(3); a[2] = 9; c.length(1); c[0] = 4; Echo::MoreLongs_var b;"
     "  Echo::MoreLongs_var r = m->echo_sequence(a, b.out(), c);"
     "  check(r->length() == 3 && (*r)[2] == 9 && b->length() == 1 && (*b)[0] == 4 && c.length() == 3 && c[2] == 9,"
     "        \"sequence\"); }"},
    {"array", "TripleToo",
     "Echo::TripleToo_slice* echo_array(const Echo::TripleToo a, Echo::TripleToo_out b, Echo::TripleToo c)",
     "Echo::TripleToo_copy(b, c); Echo::TripleToo_copy(c, a); return Echo::TripleToo_dup(a);",
     "{ Echo::TripleToo a = {1, 2, 3}, b = {}, c = {4, 5, 6}; Echo::TripleToo_var r = m->echo_array(a, b, c);"
     "  check(r[2] == 3 && b[0] == 4 && b[2] == 6 && c[1] == 2, \"array\"); }"},
    {"strings", "Names", "Echo::Names_slice* echo_strings(const Echo::Names a, Echo::Names_out b, Echo::Names c)",
     "b = Echo::Names_dup(c); Echo::Names_copy(c, a); return Echo::Names_dup(a);",
     "{ Echo::Names a, c; a[0] = CORBA::string_dup(\"a0\"); a[1] = CORBA::string_dup(\"a1\");"
     "  c[0] = CORBA::string_dup(\"c0\"); c[1] = CORBA::string_dup(\"c1\"); Echo::Names_var b;"
     "  Echo::Names_var r = m->echo_strings(a, b.out(), c);"
     "  check(!strcmp(r[1], \"a1\") && !strcmp(b[0], \"c0\") && !strcmp(c[0], \"a0\"), \"strings\"); }"},
    {"union", "Choice", "Echo::Choice* echo_union(const Echo::Choice& a, Echo::Choice_out b, Echo::Choice& c)",
     "b = new Echo::Choice(c); c = a; return new Echo::Choice(a);",
     "{ Echo::Choice a, c; a.number(5); c.text(\"c\"); Echo::Choice_var b;"
     "  Echo::Choice_var r = m->echo_union(a, b.out(), c);"
     "  check(r->_d() == 1 && r->number() == 5 && b->_d() == 2 && !strcmp(b->text(), \"c\") && c.number() == 5,"
     "        \"union\"); }"},
    {"anybox", "AnyBox", "Echo::AnyBox* echo_anybox(Echo::AnyBox* a, Echo::AnyBox_out b, Echo::AnyBox*& c)",
     "b = c; CORBA::add_ref(a); c = a; CORBA::add_ref(a); return a;",
     "{ CORBA::Any x, y; x <<= CORBA::Long(3); y <<= CORBA::Long(4);"
     "  Echo::AnyBox_var a = new Echo::AnyBox(x), c = new Echo::AnyBox(y), b;"
     "  Echo::AnyBox_var r = m->echo_anybox(a, b.out(), c.inout()); CORBA::Long lr = 0, lb = 0, lc = 0;"
     "  check((r->_value() >>= lr) && lr == 3 && (b->_value() >>= lb) && lb == 4 && (c->_value() >>= lc) && lc == 3,"
     "        \"anybox\"); }"},
    {"arraybox", "TripleBox",
     "Echo::TripleBox* echo_arraybox(Echo::TripleBox* a, Echo::TripleBox_out b, Echo::TripleBox*& c)",
     "b = c; CORBA::add_ref(a); c = a; CORBA::add_ref(a); return a;",
     "{ Echo::Triple x = {1, 2, 3}, y = {4, 5, 6};"
     "  Echo::TripleBox_var a = new Echo::TripleBox(x), c = new Echo::TripleBox(y), b;"
     "  Echo::TripleBox_var r = m->echo_arraybox(a, b.out(), c.inout());"
     "  check(r->_value()[2] == 3 && b->_value()[0] == 4 && c->_value()[1] == 2, \"arraybox\"); }"},
    {"any", "any", "CORBA::Any* echo_any(const CORBA::Any& a, CORBA::Any_out b, CORBA::Any& c)",
     "b = new CORBA::Any(c); c = a; return new CORBA::Any(a);",
     "{ CORBA::Any a, c; a <<= CORBA::Long(17); c <<= \"text\"; CORBA::Any_var b;"
     "  CORBA::Any_var r = m->echo_any(a, b.out(), c); CORBA::Long l = 0, l2 = 0; const char* t = nullptr;"
     "  check((r.in() >>= l) && l == 17 && (b.in() >>= t) && !strcmp(t, \"text\") && (c >>= l2) && l2 == 17,"
     "        \"any\"); }"},
    {"string", "string", "char* echo_string(const char* a, CORBA::String_out b, char*& c)",
     "b = CORBA::string_dup(c); CORBA::string_free(c); c = CORBA::string_dup(a); return CORBA::string_dup(a);",
     "{ CORBA::String_var b, c = CORBA::string_dup(\"in and out\");"
     "  CORBA::String_var r = m->echo_string(\"h\\xe9llo\", b.out(), c.inout());"
     "  check(!strcmp(r, \"h\\xe9llo\") && !strcmp(b, \"in and out\") && !strcmp(c, \"h\\xe9llo\"), \"string\"); }"},
    {"wstring", "wstring", "CORBA::WChar* echo_wstring(const CORBA::WChar* a, CORBA::WString_out b, CORBA::WChar*& c)",
     "b = CORBA::wstring_dup(c); CORBA::wstring_free(c); c = CORBA::wstring_dup(a); return CORBA::wstring_dup(a);",
     "{ CORBA::WString_var b, c = CORBA::wstring_dup(L\"w\");"
     "  CORBA::WString_var r = m->echo_wstring(L\"\\u00e9t\\u00e9\", b.out(), c.inout());"
     "  check(!wcscmp(r, L\"\\u00e9t\\u00e9\") && !wcscmp(b, L\"w\") && !wcscmp(c, L\"\\u00e9t\\u00e9\"),"
     "        \"wstring\"); }"},
    {"reference", "Mirror",
     "Echo::Mirror_ptr echo_reference(Echo::Mirror_ptr a, Echo::Mirror_out b, Echo::Mirror_ptr& c)",
     "b = Echo::Mirror::_duplicate(c); CORBA::release(c); c = Echo::Mirror::_duplicate(a);"
     " return Echo::Mirror::_duplicate(a);",
     "{ Echo::Mirror_var b, c = Echo::Mirror::_nil();"
     "  Echo::Mirror_var r = m->echo_reference(m, b.out(), c.inout());"
     "  check(r->_is_equivalent(m) && CORBA::is_nil(b) && c->_is_equivalent(m), \"reference\"); }"},
    {"typecode", "TypeCode",
     "CORBA::TypeCode_ptr echo_typecode(CORBA::TypeCode_ptr a, CORBA::TypeCode_out b, CORBA::TypeCode_ptr& c)",
     "b = CORBA::TypeCode::_duplicate(c); CORBA::release(c); c = CORBA::TypeCode::_duplicate(a);"
     " return CORBA::TypeCode::_duplicate(a);",
     "{ CORBA::TypeCode_var b, c = CORBA::TypeCode::_duplicate(CORBA::_tc_string);"
     "  CORBA::TypeCode_var r = m->echo_typecode(CORBA::_tc_long, b.out(), c.inout());"
     "  check(r->equal(CORBA::_tc_long) && b->equal(CORBA::_tc_string) && c->equal(CORBA::_tc_long),"
     "        \"typecode\"); }"},
};

#undef ZORV_ECHO_VALUE

// The echo interface, written as users write IDL: comments, a reopened module, a forward declaration, typedefs of
// typedefs, a pragma no compiler knows and names that are C++ keywords.
std::string echo_idl() {
  // This part ends inside the open interface Mirror, so that the loop below can add its operations
  // there. Mirror stands in the reopened Echo, which is why the rows can name Point, Count and the
  // others without a scope.
  std::string idl = R"(
// The echo service of the skeleton tests.
#pragma echo_tests_only on
module Echo {
  interface Mirror;  // defined below, in the module reopened
  enum Colour { red, green, blue };
  typedef long Number;
  typedef Number Count;  // a typedef of a typedef
  typedef fixed<5,2> Money;
  struct Point { long x; long y; };  // of fixed length
  typedef sequence<long> Longs;
  typedef Longs MoreLongs;
  struct Named {  // of variable length
    string name;
    Longs values;
  };
  typedef long Triple[3];
  typedef Triple TripleToo;  // a typedef of an array typedef
  typedef string Names[2];
  union Choice switch (long) {
    case 1: long number;
    case 2: string text;
  };
  valuetype AnyBox any;
  valuetype TripleBox TripleToo;
  exception Busy {
    long code;
    string why;
  };
};

module Echo {
  // The servant of Mirror answers this one's operation through its base skeleton.
  interface Base {
    long ping(in long other);
  };

  interface Mirror : Base {
)";
  for (const EchoRow& row : echo_rows) {
    // The row "alias" becomes: Count echo_alias(in Count a, out Count b, inout Count c);
    idl += std::string("    ") + row.idl + " echo_" + row.name + "(in " + row.idl + " a, out " + row.idl +
           " b, inout " + row.idl + " c);\n";
  }
  // These operations cover what a table of types cannot. fail picks the kind of exception by its
  // argument, and fail_late throws after the out values have been allocated, so the skeleton is
  // left holding them. In C++ the attribute class becomes _cxx_class and the operation requires
  // becomes _cxx_requires, while set keeps its name. The context clause gives users() a further
  // Context_ptr parameter. The closing braces end Mirror and the module that the first part left
  // open.
  idl += R"(
    // how: 0 raises Busy, 1 throws an int, 2 a system exception; any other value returns.
    void fail(in long how) raises (Busy);
    // Raises Busy once it has given out values, which then go back to nobody.
    void fail_late(out string note, out Names names, out Named named) raises (Busy);
    attribute string class;      // a C++ keyword as an attribute
    readonly attribute long set;
    oneway void requires(in long other);
    // How many of the caller's context properties the servant sees.
    long users() context("user");
  };
};
)";
  return idl;
}

std::string echo_program() {
  // The two texts are gathered separately because they go to different places: the servant members
  // into a macro, the client checks into the body of calls().
  std::string servant, client;
  for (const EchoRow& row : echo_rows) {
    // The backslash at the end of the line carries the macro ZORV_MIRROR_MEMBERS on to the next
    // row; without it the macro would end after the first one and the other members would land
    // outside any class.
    servant += std::string("  ") + row.signature + " { " + row.servant + " } \\\n";
    // These lines are ordinary code in a function, so they need no continuation.
    client += std::string("  ") + row.client + "\n";
  }
  // argv[1] selects the role. "serve" activates the tie and prints its IOR, "client" calls that
  // reference, and any other word activates Mirror_impl and calls it within the process. Both
  // servant classes get the same members from one macro, so a difference between the two runs lies
  // in the path of the call and not in the servant. calls() runs in both cases; remote_calls()
  // runs only in the client. check_value declares b and c inside its do block, which lets rows
  // follow one another. The collocated servant lives on main's stack and is deactivated before the
  // ORB is destroyed.
  return R"(
#include <cstring>
#include <cwchar>
#include <iostream>

#include <zorv/core/orb.h>

#include "echo.h"
#include "support/serve_until_input_closes.h"

namespace {

template <class T>
T echo_value(T a, T& b, T& c) {
  b = c;
  c = a;
  return a;
}

template <class T>
void check_value_of(T r, T b, T c, T v1, T v2, const char* what) {
  std::cout << what << (r == v1 && b == v2 && c == v1 ? " ok" : " FAILED") << std::endl;
}
#define check_value(call, v1, v2, what) do { decltype(v1) b{}, c = v2; \
  auto r = call; check_value_of<decltype(v1)>(r, b, c, v1, v2, what); } while (0)

void check(bool ok, const char* what) { std::cout << what << (ok ? " ok" : " FAILED") << std::endl; }

// The servant's members, once in a class of its own that a tie forwards to and once in a servant class.
#define ZORV_MIRROR_MEMBERS \
 public: \
)" + servant +
         R"( \
  void fail(CORBA::Long how) { \
    if (how == 0) throw Echo::Busy(7, "busy"); \
    if (how == 1) throw 1; \
    if (how == 2) throw CORBA::NO_PERMISSION(5, CORBA::COMPLETED_YES); \
  } \
  void fail_late(CORBA::String_out note, Echo::Names_out names, Echo::Named_out named) { \
    note = CORBA::string_dup("late"); \
    names = Echo::Names_alloc(); \
    named = new Echo::Named; \
    throw Echo::Busy(8, "late"); \
  } \
  char* _cxx_class() { return CORBA::string_dup(class_.in()); } \
  void _cxx_class(const char* value) { class_ = value; } \
  CORBA::Long set() { return 42; } \
  void _cxx_requires(CORBA::Long other) { class_ = other == 1 ? "one" : "other"; } \
  CORBA::Long ping(CORBA::Long other) { return other + 1; } \
  CORBA::Long users(CORBA::Context_ptr _ctx) { \
    CORBA::NVList_var values; \
    _ctx->get_values(nullptr, 0, "user", values.out()); \
    return values->count(); \
  } \
 private: \
  CORBA::String_var class_ = CORBA::string_dup("");

class Mirror_target {
  ZORV_MIRROR_MEMBERS
};

class Mirror_impl : public virtual POA_Echo::Mirror {
  ZORV_MIRROR_MEMBERS
};

void calls(CORBA::ORB_ptr orb, Echo::Mirror_ptr m) {
)" + client +
         R"(
  try {
    m->fail(0);
    check(false, "user exception");
  } catch (const Echo::Busy& busy) {
    check(busy.code == 7 && !strcmp(busy.why, "busy"), "user exception");
  }
  try {
    CORBA::String_var note;
    Echo::Names_var names;
    Echo::Named_var named;
    m->fail_late(note.out(), names.out(), named.out());
    check(false, "late exception");
  } catch (const Echo::Busy& busy) {
    check(busy.code == 8, "late exception");
  }
  try {
    m->fail(2);
    check(false, "system exception");
  } catch (const CORBA::NO_PERMISSION& e) {
    check(e.minor() == 5 && e.completed() == CORBA::COMPLETED_YES, "system exception");
  }
  m->_cxx_class("first class");
  CORBA::String_var got = m->_cxx_class();
  check(!strcmp(got, "first class") && m->set() == 42, "attributes");
  check(m->ping(1) == 2, "base");
  CORBA::Context_var ctx;
  orb->get_default_context(ctx.out());
  CORBA::Any user;
  user <<= "me";
  ctx->set_one_value("user", user);
  check(m->users(ctx) == 1, "context");
}

// What only a remote caller meets: the servant's C++ exception as UNKNOWN, and an operation the skeleton lacks.
void remote_calls(CORBA::Object_ptr obj, Echo::Mirror_ptr m) {
  try {
    m->fail(1);
    check(false, "unknown");
  } catch (const CORBA::UNKNOWN& e) {
    check(e.minor() == 0x4F4D0001 && e.completed() == CORBA::COMPLETED_MAYBE, "unknown");
  }
  CORBA::StaticRequest req(obj, "no_such_operation");
  req.invoke();
  const CORBA::SystemException* ex = CORBA::SystemException::_downcast(req.exception());
  check(ex && !strcmp(ex->_repoid(), "IDL:omg.org/CORBA/BAD_OPERATION:1.0") && ex->minor() == 0 &&
            ex->completed() == CORBA::COMPLETED_NO,
        "bad operation");
}

}  // namespace

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "client") {
    CORBA::Object_var obj = orb->string_to_object(argv[2]);
    Echo::Mirror_var m = Echo::Mirror::_narrow(obj);
    calls(orb, m);
    remote_calls(obj, m);
    orb->destroy();
    return 0;
  }
  CORBA::Object_var root_obj = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var root = PortableServer::POA::_narrow(root_obj);
  PortableServer::POAManager_var manager = root->the_POAManager();
  manager->activate();
  // A remote caller reaches a tie, a collocated one a servant of the skeleton's own class.
  Mirror_target target;
  POA_Echo::Mirror_tie<Mirror_target> tie(target);
  Mirror_impl impl;
  PortableServer::Servant servant = mode == "serve" ? static_cast<PortableServer::Servant>(&tie) : &impl;
  PortableServer::ObjectId_var oid = root->activate_object(servant);
  CORBA::Object_var obj = root->id_to_reference(oid);
  Echo::Mirror_var m = Echo::Mirror::_narrow(obj);
  if (mode == "serve") {
    CORBA::String_var ior = orb->object_to_string(m);
    std::cout << ior.in() << std::endl;
    serve_until_input_closes(orb);
  } else {
    calls(orb, m);
    root->deactivate_object(oid);
  }
  orb->destroy();
  return 0;
}
)";
}

// The same checks run twice against one build, first with the servant in the caller's process and
// then across a connection, and have to print the same lines.
TEST_F(CppBackEndTest, AnEchoServantAnswersEveryTypeRemotelyAndCollocated) {
  write("echo.idl", echo_idl());
  // The server side of the program uses the template POA_Echo::Mirror_tie, which the compiler
  // writes on request.
  const Outcome generated = idl({"--poa-ties", "echo.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // The program includes echo.h, so it can be built only after the IDL compiler has succeeded.
  write("main.cc", echo_program());
  ASSERT_EQ(build({"main.cc", "echo.cc"}).status, 0);

  std::string expected;
  // Deriving these lines from the table keeps them in step with calls(), which runs the rows in
  // the same order.
  for (const EchoRow& row : echo_rows) expected += std::string(row.name) + " ok\n";
  // The fixed checks follow the rows, in the order in which calls() makes them.
  expected += "user exception ok\nlate exception ok\nsystem exception ok\nattributes ok\nbase ok\ncontext ok\n";
  // The word "collocated" is neither "serve" nor "client", so main takes the branch that activates
  // a servant and calls it itself. It needs no port for that.
  const Outcome collocated = run_built({"collocated", "-ORBNoIIOPServer"});
  EXPECT_EQ(collocated.status, 0) << collocated;
  EXPECT_EQ(collocated.out, expected) << collocated;

  // Wide characters need GIOP 1.2 (1.0 has none): the server's profile and the client's messages say so.
  ChildServer server(built_program().c_str(), {"serve", "-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBIIOPVersion", "1.2"});
  std::string ior;
  // The server prints the IOR only once the servant is active, so a client started after this line
  // finds it there.
  ASSERT_TRUE(server.read_line(ior));
  // Here the IOR is argv[2], behind the role. The client is a pure caller and opens no port.
  const Outcome remote = run_built({"client", ior, "-ORBNoIIOPServer", "-ORBGIOPVersion", "1.2"});
  EXPECT_EQ(remote.status, 0) << remote;
  // The remote run prints everything the collocated one did and then the two lines of
  // remote_calls(): the int thrown by fail(1), met as UNKNOWN, and the request for an operation
  // that the interface does not have.
  EXPECT_EQ(remote.out, expected + "unknown ok\nbad operation ok\n") << remote;
  // serve_until_input_closes returns when the child's input ends, and main then destroys the ORB
  // and returns 0.
  EXPECT_EQ(server.stop(), 0);
}

// The servant carries its own interface description as octets in the generated source, and the
// test looks at that source, at its repeatability and at the answers of a running servant,
// collocated and remote.
TEST_F(CppBackEndTest, AReflectingServantDescribesItsInterfaceAndHasNoXml) {
  // Till's description takes more octets than one array of the generated text holds.
  std::string operations, overriders;
  // Each round adds the operation to the IDL and its override to the servant. The two have to
  // agree in name and parameters, or Till_impl would stay abstract or override nothing.
  for (int i = 0; i < 100; ++i) {
    operations += "        void open_drawer_number_" + std::to_string(i) + "(in long amount, in string note);\n";
    overriders += "      void open_drawer_number_" + std::to_string(i) + "(CORBA::Long, const char*) override {}\n";
  }
  // The operations go into Till, while size and name come from Described, so the description has
  // to gather inherited members as well as Till's own.
  write("shop.idl", R"(
    // A described interface and one derived from it, whose skeleton answers for both and for the provider.
    module Shop {
      interface Described {
        attribute long size;
        string name(in long id);
      };
      interface Till : Described {
)" + operations + R"(
      };
    };
  )");
  // Besides the description, --reflection gives the stub and the skeleton the two provider
  // operations that the program calls, omg_get_ifr_metadata and omg_get_xml_metadata.
  const Outcome generated = idl({"--reflection", "shop.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // The text is kept because the second compilation below writes to the same file.
  const std::string source = read("shop.cc");
  // Copying the array rawdata_1 to offset 16384 shows that the description was split and that the
  // octets before that offset come from elsewhere. A short description would have no such line,
  // which is what the hundred operations are for.
  EXPECT_NE(source.find("memcpy (dptr+16384, rawdata_1, "), std::string::npos);
  // The same input is compiled again so that the two outputs can be compared; anything that varied
  // from run to run, such as an address or an unsettled order, would show as a difference.
  ASSERT_EQ(idl({"--reflection", "shop.idl"}).status, 0);
  EXPECT_EQ(read("shop.cc"), source) << "another compilation describes the interface in other octets";
  // The description must have 101 operations: the hundred of the loop and the inherited name. The
  // attribute size is not among them. has_operation also wants a first parameter of kind tk_long
  // with a nil type_def, which holds for amount as well as for id. omg_get_xml_metadata has to
  // raise FormatNotSupported, and returning at all counts as a failure. _is_a is asked about the
  // provider, the base and Object, and about one interface that Till does not have, so an answer
  // of true to everything fails too.
  write("main.cc", R"(
    #include <zorv/core/orb.h>

    #include <cstring>
    #include <iostream>

    #include "shop.h"
    #include "support/serve_until_input_closes.h"

    class Till_impl : public virtual POA_Shop::Till {
     public:
      CORBA::Long size() override { return 1; }
      void size(CORBA::Long) override {}
      char* name(CORBA::Long) override { return CORBA::string_dup("till"); }
)" + overriders + R"(
    };

    void check(bool ok, const char* what) { std::cout << what << (ok ? " ok" : " FAILED") << std::endl; }

    // Whether the description has the operation, its parameters typed by their TypeCodes alone.
    bool has_operation(const CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription& d, const char* name) {
      for (CORBA::ULong i = 0; i < d.operations.length(); ++i) {
        if (strcmp(d.operations[i].name, name) != 0) continue;
        const CORBA::ParDescriptionSeq& parameters = d.operations[i].parameters;
        return parameters.length() > 0 && parameters[0].type->kind() == CORBA::tk_long &&
               CORBA::is_nil(parameters[0].type_def.in());
      }
      return false;
    }

    void calls(Shop::Till_ptr till) {
      CORBA::Any_var metadata = till->omg_get_ifr_metadata();
      CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription description;
      check((metadata.in() >>= description) && !strcmp(description.id, "IDL:Shop/Till:1.0") &&
                description.base_interfaces.length() == 1 &&
                !strcmp(description.base_interfaces[0], "IDL:Shop/Described:1.0") &&
                description.operations.length() == 101 && has_operation(description, "open_drawer_number_99") &&
                has_operation(description, "name"),
            "description");
      try {
        CORBA::String_var xml = till->omg_get_xml_metadata();
        check(false, "no xml");
      } catch (const Reflection::FormatNotSupported&) {
        check(true, "no xml");
      }
      check(till->_is_a("IDL:omg.org/Reflection/IFRProvider:1.0") && till->_is_a("IDL:Shop/Described:1.0") &&
                till->_is_a("IDL:omg.org/CORBA/Object:1.0") && !till->_is_a("IDL:Shop/Other:1.0"),
            "is a");
    }

    int main(int argc, char** argv) {
      CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
      const std::string mode = argc > 1 ? argv[1] : "";
      if (mode == "client") {
        CORBA::Object_var obj = orb->string_to_object(argv[2]);
        Shop::Till_var till = Shop::Till::_narrow(obj);
        calls(till);
      } else {
        CORBA::Object_var root_obj = orb->resolve_initial_references("RootPOA");
        PortableServer::POA_var root = PortableServer::POA::_narrow(root_obj);
        PortableServer::POAManager_var(root->the_POAManager())->activate();
        Till_impl servant;
        PortableServer::ObjectId_var oid = root->activate_object(&servant);
        CORBA::Object_var obj = root->id_to_reference(oid);
        Shop::Till_var till = Shop::Till::_narrow(obj);
        if (mode == "serve") {
          CORBA::String_var ior = orb->object_to_string(obj);
          std::cout << ior.in() << std::endl;
          serve_until_input_closes(orb);
        } else {
          calls(till);
          root->deactivate_object(oid);
        }
      }
      orb->destroy();
      return 0;
    }
  )");
  ASSERT_EQ(build({"main.cc", "shop.cc"}).status, 0);
  // Both runs have to print these three lines, since calls() is the same for a local and for a
  // remote Till.
  const std::string expected = "description ok\nno xml ok\nis a ok\n";
  const Outcome collocated = run_built({"collocated", "-ORBNoIIOPServer"});
  EXPECT_EQ(collocated.out, expected) << collocated;
  // Port 0 lets the system choose a free port, so runs side by side do not collide; the client
  // learns the port from the IOR.
  ChildServer server(built_program().c_str(), {"serve", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  std::string ior;
  // An empty or absent IOR would make the client's result meaningless, so the test stops here.
  ASSERT_TRUE(server.read_line(ior));
  // The description now travels as an any in a reply, and its TypeCodes have to survive
  // marshalling for has_operation to accept them.
  const Outcome remote = run_built({"client", ior, "-ORBNoIIOPServer"});
  EXPECT_EQ(remote.out, expected) << remote;
  EXPECT_EQ(server.stop(), 0);
}

// The rows are worked out by hand. Ten entries give 10 + 5 = 15, and the next prime is 17. Five
// give 5 + 2 = 7, as the division drops the half, and 7 is prime already, so it is kept.
TEST(SkeletonDispatch, TheHashModulusIsTheSmallestPrimeNotBelowOneAndAHalfTimesTheEntries) {
  const struct {
    CORBA::ULong entries, modulus;
  } rows[] = {{4, 7}, {5, 7}, {6, 11}, {8, 13}, {10, 17}, {20, 31}, {100, 151}, {1000, 1511}};
  for (const auto& row : rows) {
    // The caller does the scaling and get_prime_number only looks for the prime, so the argument
    // here has to be formed as in the title: the count plus its half, rounded down.
    EXPECT_EQ(CodeGenCPPSkel::get_prime_number(row.entries + row.entries / 2), row.modulus) << row.entries;
  }
  // Below four the modulus is the count itself; the dispatcher compares names there.
  EXPECT_EQ(CodeGenCPPSkel::get_prime_number(3), 3u);
}

// Four operations are enough for a hash with modulus 7, from 4 + 2 = 6 and the next prime; three
// are compared by name one after another. The test reads the generated text and runs nothing.
TEST_F(CppBackEndTest, FourOperationsAreFoundThroughTheHashAndThreeByTheirNames) {
  write("ops.idl", R"(
    interface Four { void abc(); void d(); void e(); void f(); };
    interface Three { void x(); void y(); void z(); };
  )");
  // With --c++-skel the skeletons go to ops_skel.cc, which keeps the text to search apart from the
  // stubs.
  const Outcome generated = idl({"--c++-skel", "ops.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  const std::string skeleton = read("ops_skel.cc");
  // Cuts one interface's dispatcher out of the file, from the first mention of its dispatch to the
  // first mention of its invoke. This relies on dispatch being written ahead of invoke. Without
  // the cut, a search for "switch" or "case" could hit the other interface's code.
  const auto dispatcher = [&](const std::string& name) {
    const auto from = skeleton.find("POA_" + name + "::dispatch");
    return skeleton.substr(from, skeleton.find("POA_" + name + "::invoke") - from);
  };
  const std::string four = dispatcher("Four"), three = dispatcher("Three");
  // The modulus in the generated switch has to be the one the case labels were computed with, or a
  // name would be looked for under the wrong label.
  EXPECT_NE(four.find("switch (zorv_string_hash (__op, 7))"), std::string::npos) << four;
  // "abc" hashes to 26499, which is 4 modulo 7.
  const auto case_4 = four.find("case 4:");
  // The position is used below to start a search, so the test cannot go on without it.
  ASSERT_NE(case_4, std::string::npos) << four;
  const auto abc = four.find("\"abc\"");
  // The name has to stand under its own label, so its position is bounded by "case 4:" and by the
  // label after it.
  EXPECT_GT(abc, case_4);
  // If case 4 is the last label, find gives npos, the largest position, and the comparison still
  // holds. If the name itself is absent, abc is npos and this line fails, although the one above
  // passes.
  EXPECT_LT(abc, four.find("case ", case_4 + 1));
  EXPECT_EQ(three.find("switch"), std::string::npos) << three;
  // The names are compared in the order of their declaration. A name that is absent has position
  // npos and cannot be less than the one after it.
  EXPECT_LT(three.find("\"x\""), three.find("\"y\""));
  EXPECT_LT(three.find("\"y\""), three.find("\"z\""));
}

// Each member of an unedited template throws NO_IMPLEMENT, so the program can count how many calls
// end that way. Nothing is activated: the servants are called directly as C++ objects.
TEST_F(CppBackEndTest, AnUneditedImplementationTemplateRaisesNoImplement) {
  // Named is abstract, Account derives from it, and Savings derives from Account, so a call on a
  // Savings_impl can end in a member declared one, two or three levels up.
  write("bank.idl", R"(
    // A template implements what its abstract base declares, and inherits the rest from its plain base's.
    module Bank {
      exception Closed { string why; };
      abstract interface Named { string label(); };
      interface Account : Named {
        attribute long balance;
        readonly attribute string owner;
        long deposit(in long amount, out long total, inout string note) raises (Closed);
      };
      interface Savings : Account { double rate(); };
    };
  )");
  // The templates of an included file's interfaces are that file's: a template here implements their members.
  write("teller.idl", R"(
    #include "bank.idl"
    interface Teller : Bank::Savings { void open(); };
  )");
  // Each file is compiled on its own run, as the templates of bank.idl are written only when it is
  // the file named.
  for (const char* file : {"bank.idl", "teller.idl"}) {
    const Outcome generated = idl({"--c++-impl", file});
    ASSERT_EQ(generated.status, 0) << generated;
  }
  // Savings_impl is asked for its own rate, for Account's deposit and balance setter, and for
  // label from the abstract Named, which makes four. Teller_impl is asked for its own open and for
  // rate and owner from the included interfaces, which makes three. raises_no_implement counts
  // only NO_IMPLEMENT: a normal return adds nothing, and another exception leaves main and ends
  // the program. The two sums are compared separately, so a surplus in one cannot hide a gap in
  // the other.
  write("main.cc", R"(
    #include "bank_impl.h"
    #include "teller_impl.h"

    template <class F>
    int raises_no_implement(F f) {
      try {
        f();
      } catch (const CORBA::NO_IMPLEMENT&) {
        return 1;
      }
      return 0;
    }

    int main() {
      Savings_impl savings;
      CORBA::Long total = 0;
      CORBA::String_var note = CORBA::string_dup("n");
      const int raised = raises_no_implement([&] { savings.rate(); }) +
                         raises_no_implement([&] { savings.deposit(1, total, note.inout()); }) +
                         raises_no_implement([&] { CORBA::String_var l = savings.label(); }) +
                         raises_no_implement([&] { savings.balance(2); });
      Teller_impl teller;
      const int raised_here = raises_no_implement([&] { teller.open(); }) +
                              raises_no_implement([&] { teller.rate(); }) +
                              raises_no_implement([&] { CORBA::String_var o = teller.owner(); });
      return raised == 4 && raised_here == 3 ? 0 : 1;
    }
  )");
  // The stubs and the templates of both IDL files are linked together, so a definition written
  // twice, once for each file, would fail here.
  const Outcome ran = build_and_run({"main.cc", "bank.cc", "bank_impl.cc", "teller.cc", "teller_impl.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
}

// Only compiling and linking are tested: main includes the header and returns 0. The IDL brings
// together what the options touch, such as a raises clause, a oneway, a context, keywords as
// names, an abstract base and a value type that supports an interface.
TEST_F(CppBackEndTest, SkeletonsCompileUnderEveryOptionThatShapesThem) {
  write("shapes.idl", R"(
    #pragma shapes_only
    module Shapes {
      exception Bad { string why; };
      abstract interface Named { string label(); };
      interface Shape : Named {
        attribute double area;
        readonly attribute long class;
        void draw(in long times, out string trace, inout double scale) raises (Bad);
        oneway void forget();
        long users() context("user", "home*");
      };
      interface Square : Shape { long side(); };
      // Served through the concrete interface it supports; the abstract one gives it no skeleton.
      valuetype Tile supports Named, Square { public long count; };
    };
  )");
  // Each case lists the options, the generated sources that belong in the build and the language
  // standard. The last one has three sources because --c++-skel and --c++-impl each put their
  // output into a file of its own.
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> sources;
    const char* standard;
  } cases[] = {
      {{"--no-poa-stubs", "--poa-ties"}, {"shapes.cc"}, "c++20"},
      {{"--throw-decl", "--reflection"}, {"shapes.cc"}, "c++17"},
      {{"--no-exceptions"}, {"shapes.cc"}, "c++20"},
      {{"--c++-skel", "--gen-full-dispatcher", "--c++-impl"},
       {"shapes.cc", "shapes_skel.cc", "shapes_impl.cc"},
       "c++17"},
  };
  // This file and shapes.idl serve all the cases and are therefore spared when the directory is
  // cleared below.
  write("main.cc", "#include \"shapes.h\"\nint main() { return 0; }\n");
  for (const auto& c : cases) {
    std::string options;
    // The options are joined only as a label, so that a failure names its case.
    for (const std::string& option : c.options) options += option + " ";
    SCOPED_TRACE(options);
    // Clears what the case before left behind. Otherwise a header or source that this set of
    // options failed to write could still be found from the last round, and the build would test
    // the wrong text.
    for (const std::string& file : files()) {
      if (file != "shapes.idl" && file != "main.cc") std::filesystem::remove(path(file));
    }
    // The row is const, so the options are copied before the name of the IDL file is added behind
    // them.
    std::vector<std::string> arguments = c.options;
    arguments.push_back("shapes.idl");
    const Outcome generated = idl(arguments);
    ASSERT_EQ(generated.status, 0) << generated;
    // main.cc is added to a copy here because every case needs it, which leaves the table to name
    // only generated files.
    std::vector<std::string> sources = c.sources;
    sources.push_back("main.cc");
    // Skeletons are templates of text that can be valid under one standard and not under another,
    // so each case is built with the standard its row gives.
    const Outcome ran = build_and_run(sources, c.standard);
    EXPECT_EQ(ran.status, 0) << ran;
  }
}

// The repository holds the output of the compiler for reflection.idl. A change to the back end
// that alters this output fails here until the committed files are written again.
TEST_F(CppBackEndTest, TheCommittedReflectionModuleIsWhatTheCompilerWrites) {
  const std::string idl_file = std::string(ZORV_INCLUDE) + "/zorv/idl/reflection.idl";
  // The prefix has to be the one the committed files were written with, as the comparison is octet
  // by octet and the option reaches the text of the output.
  const Outcome generated = idl({"--hh-prefix", "zorv/generated/", idl_file});
  ASSERT_EQ(generated.status, 0) << generated;
  // Binary mode keeps line ends as they are in the file. A file that cannot be opened reads as an
  // empty string, so a wrong path shows as a mismatch and not as an error of its own.
  const auto committed = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // make regenerate writes them again.
  EXPECT_EQ(read("reflection.h"), committed(std::string(ZORV_INCLUDE) + "/zorv/generated/reflection.h"));
  // The source lies outside the include tree, beside it under orb, so its path goes up one level
  // from ZORV_INCLUDE.
  EXPECT_EQ(read("reflection.cc"), committed(std::string(ZORV_INCLUDE) + "/../orb/generated/reflection.cc"));
}

}  // namespace
}  // namespace cpptest
