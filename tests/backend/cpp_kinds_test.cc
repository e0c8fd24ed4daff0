// One IDL file with every kind of type and a typedef of each, written as users write their IDL, compiles, links
// and runs warning-free under each set of options that shapes what the back end writes.
#include <future>
#include <semaphore>

#include "cpp_support.h"

namespace cpptest {
namespace {

// Store stands in the reopened module and uses types from the first part, so names must resolve
// across both. Words such as class and requires name structs, members and parameters here, and
// Note has a member of type Note, which asks for a type that refers to itself.
constexpr const char* kinds_idl =
    R"(// Every kind of type the mapping knows, and a typedef of each, written as users write their IDL: comments, a
// pragma no compiler here knows, forward declarations, a reopened module and typedefs of typedefs.
#pragma vendor_option "kept unread"

module Kinds {
  interface A;  // defined further down
  abstract interface Named;

  typedef long Count;
  typedef Count Total;  // a typedef of a typedef
  const Total limit = 10;
  enum Colour { red, green, blue };
  typedef Colour Hue;
  const Hue favourite = green;
  typedef string<10> Title;
  typedef wstring Wide;
  const wstring greeting = L"caf\u00e9";
  typedef fixed<5, 2> Money;
  typedef sequence<long> Longs;
  typedef sequence<Colour, 4> Few;
  typedef long Grid[3][2];
  typedef Grid Grids;  // a typedef of an array typedef
  typedef any Anything;
  typedef TypeCode Code;
  typedef Object Thing;
  typedef ValueBase Base;

  struct Point { long x; long y; };
  typedef Point Spot;
  struct class { string set; Point other; Longs requires; };
  typedef class Kind;
  union Choice switch (Colour) {
    case red: long n;
    case green: case blue: string s;
  };
  typedef Choice Option;
  exception requires { long other; string set; };

  interface A {
    typedef short T;
    attribute T set;
    T other(in T class);
  };
  typedef A Ref;
  interface AB : A {
    A::T twice(in A::T t) raises (requires);
  };
  abstract interface Named { string name(); };
  typedef Named Called;
  local interface Brush { void paint(in Colour c); };
  typedef Brush Tool;

  valuetype Note {
    public string text;
    public Note next;
    private Colour colour;
    factory make(in string text);
  };
  typedef Note Memo;
  valuetype Label string;  // a value box
  typedef Label Tag;
  valuetype Sums sequence<long>;
  valuetype Gadget supports Named { public long size; };
};

module Kinds {  // reopened
  interface Store : AB, Named {
    Spot where(inout Option o, out Memo m);
    Grids grid(in Few f, out Money cost, inout Title n, in Wide w);
    Anything any_of(in Code c, in Thing t, in Base b, in Tag tag, in Sums sums);
    Kind kind(in Hue h, in Total t, in Called c, in Ref r);
    oneway void forget(in Longs l);
  };
};
)";

// What is tested is mostly that the generated code builds; the program itself checks two
// constants, one typed through two typedefs of long and one an enumerator.
constexpr const char* kinds_main = R"cc(
#include "kinds.h"

  int main() {
    return Kinds::limit == 10 && Kinds::favourite == Kinds::green ? 0 : 1;
  }
)cc";

TEST(CppKindsTest, EveryKindOfTypeCompilesUnderEachOption) {
  struct Case {
    std::vector<std::string> options;
    const char* standard;
  };
  const Case cases[] = {
      {{}, "c++20"},
      {{}, "c++17"},
      {{"--any", "--poa-ties"}, "c++20"},
      {{"--c++-skel", "--c++-impl"}, "c++20"},
      {{"--pseudo", "--any"}, "c++20"},
      {{"--no-poa-stubs"}, "c++20"},
      {{"--throw-decl"}, "c++20"},
      {{"--no-exceptions"}, "c++20"},
      {{"--reflection"}, "c++20"},
  };
  // The cases build at once, each in a directory of its own, a few at a time: a compiler takes much memory.
  std::counting_semaphore<4> building(4);
  // Declared after the cases and the semaphore, so it is destroyed before them: a future from
  // std::async waits in its destructor, and no task can outlive the semaphore or the case it
  // refers to.
  std::vector<std::future<void>> builds;
  for (const Case& c : cases) {
    builds.push_back(std::async(std::launch::async, [&c, &building] {
      std::string name = c.standard;
      for (const std::string& option : c.options) name += " " + option;
      // A trace belongs to the thread that sets it, so it is set inside the task.
      SCOPED_TRACE(name);
      building.acquire();
      Workspace work;
      work.write("kinds.idl", kinds_idl);
      std::vector<std::string> arguments = c.options;
      arguments.push_back("kinds.idl");
      const Outcome generated = work.idl(arguments);
      // EXPECT, not ASSERT: a failed ASSERT would return from the lambda before release(), and
      // after four such returns the waiting cases would never start.
      EXPECT_EQ(generated.status, 0) << generated;
      work.write("main.cc", kinds_main);
      std::vector<std::string> sources;
      // Listed after main.cc is written, so that it is among the sources, together with whatever
      // .cc files this set of options generated.
      for (const std::string& file : work.files()) {
        if (file.ends_with(".cc")) sources.push_back(file);
      }
      const Outcome ran = work.build_and_run(sources, c.standard);
      EXPECT_EQ(ran.status, 0) << ran;
      building.release();
    }));
  }
  // Waits for the build and throws here what its task threw.
  for (auto& build : builds) build.get();
}

}  // namespace
}  // namespace cpptest
