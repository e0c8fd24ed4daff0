// The member declarations of interfaces, compiled: each attribute and operation is declared with the C++ types that
// the mapping gives its result and parameters in their modes.
#include <sstream>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp_support.h"
#include "idl/translate_support.h"

namespace cpptest {
namespace {

// The header writer's member declarations of one interface, on their own.
class Prototypes : public CodeGenCPPCommon {
 public:
  // CodeGen and CodeGenCPPUtil are initialised here beside the direct base because they are
  // virtual bases, which the most derived class has to construct itself.
  Prototypes(DB& db, IDLParam& params, CORBA::Container_ptr c)
      : CodeGen(c), CodeGenCPPUtil(db, params, c), CodeGenCPPCommon(db, params, c) {}
  // Nothing in these tests emits through this hook; of() calls emitPrototypes directly.
  void emit(std::string&) override {}

  // The output o writes into a local stream between start_output and stop_output, and the text is
  // read only after stop_output, before the stream goes out of scope. Errors are not in the
  // returned text: they go to stderr and show in failed().
  std::string of(CORBA::Container_ptr c) {
    std::ostringstream text;
    o.start_output(text, 2);
    emitPrototypes(c, true);
    o.stop_output();
    return text.str();
  }
};

class CppPrototypesTest : public idltest::TranslateTest, public Workspace {};

// The static_asserts of main.cc do the checking, so a wrong type shows as a failed build, and main
// itself has nothing to test.
TEST_F(CppPrototypesTest, OperationsAndAttributesHaveTheMappingsTypes) {
  translate(R"(
    module M {
      enum E { e1 };
      typedef string Name;
      typedef long Count;
      struct Point { long x; };
      exception Oops {};
      interface I {
        readonly attribute long size;
        attribute Name label;
        string text(in string a, out string b, inout string c);
        E pick(in E a, out E b, inout E c, in Count n, out Count m);
        any grab(in any a, out any b, inout any c);
        Object ref(in Object a, out Object b, inout I c);
        Point at(in Point a, out Point b);
        void asked() context("x");
        TypeCode kind(in TypeCode t) raises (Oops);
      };
    };
  )");
  Prototypes prototypes(db, param, repo.in());
  write("prototypes.inc", prototypes.of(find<CORBA::InterfaceDef>("::M::I").in()));
  EXPECT_FALSE(prototypes.failed());
  // Module M is declared by hand with just the names the prototypes use, and the prototypes become
  // members of Ops by inclusion in its body. size is readonly and so has one overload, whose type
  // decltype can take; label has a getter and a setter, so a static_cast has to pick each. Count
  // is a typedef of long, which is why pick is compared with CORBA::Long. The last assertion holds
  // only if a pure virtual member was written.
  write("main.cc", R"(
#include <CORBA.h>
#include <type_traits>
namespace M {
enum E : CORBA::ULong { e1 };
typedef E& E_out;
typedef char* Name;
typedef CORBA::Long Count;
typedef Count& Count_out;
class I;
typedef I* I_ptr;
typedef ObjOut< I > I_out;
struct Point { CORBA::Long x; };
}
struct Ops {
#include "prototypes.inc"
};
template <class F> constexpr bool is(F) { return true; }
static_assert(std::is_same_v<decltype(&Ops::size), CORBA::Long (Ops::*)()>);
static_assert(is(static_cast<char* (Ops::*)()>(&Ops::label)));
static_assert(is(static_cast<void (Ops::*)(const char*)>(&Ops::label)));
static_assert(std::is_same_v<decltype(&Ops::text),
              char* (Ops::*)(const char*, CORBA::String_out, char*&)>);
static_assert(std::is_same_v<decltype(&Ops::pick),
              M::E (Ops::*)(M::E, M::E&, M::E&, CORBA::Long, CORBA::Long&)>);
static_assert(std::is_same_v<decltype(&Ops::grab),
              CORBA::Any* (Ops::*)(const CORBA::Any&, CORBA::Any_out, CORBA::Any&)>);
static_assert(std::is_same_v<decltype(&Ops::ref),
              CORBA::Object_ptr (Ops::*)(CORBA::Object_ptr, CORBA::Object_out, M::I_ptr&)>);
static_assert(std::is_same_v<decltype(&Ops::at), M::Point (Ops::*)(const M::Point&, M::Point&)>);
static_assert(std::is_same_v<decltype(&Ops::asked), void (Ops::*)(CORBA::Context_ptr)>);
static_assert(std::is_same_v<decltype(&Ops::kind), CORBA::TypeCode_ptr (Ops::*)(CORBA::TypeCode_ptr)>);
static_assert(std::is_abstract_v<Ops>);
int main() { return 0; }
)");
  const Outcome ran = build_and_run({"main.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
}

// The sequence is written in the parameter itself and has no typedef, hence no C++ name to declare
// put with.
TEST_F(CppPrototypesTest, AnAnonymousSequenceParameterIsAnErrorNamingTheOperation) {
  translate("interface J { void put(in sequence<long> s); };");
  Prototypes prototypes(db, param, repo.in());
  // Capturing has to start before of() runs, since the message is written while the prototypes are
  // emitted.
  testing::internal::CaptureStderr();
  prototypes.of(find<CORBA::InterfaceDef>("::J").in());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(prototypes.failed());
  EXPECT_NE(err.find("error: the operation ::J::put has a parameter or result of an anonymous type"), std::string::npos)
      << err;
}

}  // namespace
}  // namespace cpptest
