// The skeletons the C++ back end writes, seen from clients: each kind of type passed as in, out and inout argument
// and as result, to a servant in another process and to one in the caller's own; the exceptions a servant raises as
// its callers meet them; the dispatcher's form; the reflection provider; and the implementation templates.
#include <map>

#include "backend/cpp_support.h"
#include "support/child_server.h"

namespace cpptest {
namespace {

// One kind of type on its way through an echo operation: the servant returns a, hands the inout value it got out as
// b and replaces c by a; the client checks all three. The servant and client texts are C++ inside the echo program.
struct EchoRow {
  const char* name;  // the operation is echo_ followed by it
  const char* idl;   // the type as the operation names it
  const char* signature;
  const char* servant;
  const char* client;
};

// Types whose C++ form has == and passes by value.
#define ZORV_ECHO_VALUE(name, idl, cxx, v1, v2)                                                           \
  {                                                                                                       \
    name, idl, cxx " echo_" name "(" cxx " a, " cxx "_out b, " cxx "& c)", "return echo_value(a, b, c);", \
        "check_value(m->echo_" name "(" v1 ", b, c), " v1 ", " v2 ", \"" name "\");"                      \
  }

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
  std::string idl = R"(
// The echo service of the skeleton tests.
#pragma echo_tests_only on
module Echo {
  interface Mirror;  // defined below, in the module reopened
  enum Colour { red, green, blue };
  typedef long Number;
  typedef Number Count;  // a typedef of a typedef
  exception Busy {
    long code;
    string why;
  };
};

module Echo {
  interface Mirror {
)";
  for (const EchoRow& row : echo_rows) {
    idl += std::string("    ") + row.idl + " echo_" + row.name + "(in " + row.idl + " a, out " + row.idl +
           " b, inout " + row.idl + " c);\n";
  }
  idl += R"(
    // how: 0 raises Busy, 1 throws an int, 2 a system exception; any other value returns.
    void fail(in long how) raises (Busy);
    attribute string class;      // a C++ keyword as an attribute
    readonly attribute long set;
    oneway void requires(in long other);
  };
};
)";
  return idl;
}

std::string echo_program() {
  std::string servant, client;
  for (const EchoRow& row : echo_rows) {
    servant += std::string("  ") + row.signature + " { " + row.servant + " } \\\n";
    client += std::string("  ") + row.client + "\n";
  }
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
  char* _cxx_class() { return CORBA::string_dup(class_.in()); } \
  void _cxx_class(const char* value) { class_ = value; } \
  CORBA::Long set() { return 42; } \
  void _cxx_requires(CORBA::Long other) { class_ = other == 1 ? "one" : "other"; } \
 private: \
  CORBA::String_var class_ = CORBA::string_dup("");

class Mirror_target {
  ZORV_MIRROR_MEMBERS
};

class Mirror_impl : public virtual POA_Echo::Mirror {
  ZORV_MIRROR_MEMBERS
};

void calls(Echo::Mirror_ptr m) {
)" + client +
         R"(
  try {
    m->fail(0);
    check(false, "user exception");
  } catch (const Echo::Busy& busy) {
    check(busy.code == 7 && !strcmp(busy.why, "busy"), "user exception");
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
    calls(m);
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
    calls(m);
    root->deactivate_object(oid);
  }
  orb->destroy();
  return 0;
}
)";
}

TEST_F(CppBackEndTest, AnEchoServantAnswersEveryTypeRemotelyAndCollocated) {
  write("echo.idl", echo_idl());
  const Outcome generated = idl({"--poa-ties", "echo.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  write("main.cc", echo_program());
  ASSERT_EQ(build({"main.cc", "echo.cc"}).status, 0);

  std::string expected;
  for (const EchoRow& row : echo_rows) expected += std::string(row.name) + " ok\n";
  expected += "user exception ok\nsystem exception ok\nattributes ok\n";
  const Outcome collocated = run_built({"collocated", "-ORBNoIIOPServer"});
  EXPECT_EQ(collocated.status, 0) << collocated;
  EXPECT_EQ(collocated.out, expected) << collocated;

  // Wide characters need GIOP 1.2 (1.0 has none): the server's profile and the client's messages say so.
  ChildServer server(program().c_str(), {"serve", "-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBIIOPVersion", "1.2"});
  std::string ior;
  ASSERT_TRUE(server.read_line(ior));
  const Outcome remote = run_built({"client", ior, "-ORBNoIIOPServer", "-ORBGIOPVersion", "1.2"});
  EXPECT_EQ(remote.status, 0) << remote;
  EXPECT_EQ(remote.out, expected + "unknown ok\nbad operation ok\n") << remote;
  EXPECT_EQ(server.stop(), 0);
}

}  // namespace
}  // namespace cpptest
