// The IDL back end's round trip: a file compiled into one repository and the IDL written from it compiled into
// another give the same definitions: ids, names, versions, TypeCodes, constant values, operations and attributes.
#include <gtest/gtest.h>
#include <zorv/ifr/interface_repository.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backend/cpp_support.h"
#include "backend_idl/definition_order.h"
#include "backend_idl/plant_idl.h"
#include "idl/program_support.h"
#include "support/same_repository.h"
#include "syntax/idl_param.h"
#include "syntax/parser.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

namespace {

using idltest::DefinitionOrder;
using idltest::kPlant;
using idltest::ProgramTest;
using Faults = std::vector<std::string>;
using repotest::expect_same;

// Every construct whose text the back end must get exactly right to be read back the same.
constexpr const char* kSource = R"(#pragma prefix "x.org"
typedef long T;
const double D = 3.141592653589793;
const float F = 0.1;
const long double LD = 1.5e300;
const wstring W = L"\u20ac";
const wchar WC = L'\u00e9';
const string S8 = "tab\there \"quoted\" back\\slash";
const char C = '~';
const unsigned long long BIG = 18446744073709551615;
const boolean B = TRUE;
const fixed P = 12.30D;
typedef fixed<5,2> F52;
typedef F52 G52;
const G52 G = -1.5D;
typedef string<5> S5;
const S5 X = "abc";
typedef T T2;
const T2 L2 = 7;
module M {
  typedef string T;
  typedef wstring WS;
  const WS WT = L"\u00fc";
  struct S { ::T a; T b; long _component; short linux; string _Home; };
  enum Color { red, green, blue };
  const Color K = blue;
  union U switch (Color) { case red: long r; case green: case blue: string gb; };
  union V switch (enum Inner { one, two }) { case one: long x; default: short y; };
  union CU switch (char) { case 'a': long a; case 'b': T b; };
  exception E { string why; long code; };
  exception F2 {};
  interface Base {};
  interface I : Base {
    struct Node;
    typedef sequence<Node> Nodes;
    struct Node { long v; Nodes children; };
    const short LIMIT = -3;
    attribute long n getRaises (E) setRaises (F2);
    readonly attribute short r raises (E);
    Node op(in Node x, out T y, inout ::T z) raises (E, F2) context ("a", "b*");
    oneway void ping();
  };
  abstract interface AI { void a(); };
  local interface LI { void l(in any x, in TypeCode t, in Object o); };
  typedef long Matrix[2][3];
  typedef sequence<string, 5> Names;
  typedef sequence<sequence<Matrix> > Deep;
  typedef I IRef;
  struct Holder { struct Inner2 { long q; } arr[3]; Matrix m; Names n; Deep d; wstring<4> w; fixed<5,2> f; };
  valuetype Box long;
  valuetype SBox Holder;
  abstract valuetype AV { void av(); };
  valuetype Vbase { public long x; private string y; factory make(in long x, in string y); };
  valuetype Derived : truncatable Vbase, AV supports I { public I::Nodes list; private Matrix grid; };
  custom valuetype Cust { public long c; };
  native Handle;
  union Nest switch (long) {
    case 1: struct Leaf { long q; } lf;
    case 2: union Twig switch (short) { case 3: enum Bud { bud1 } bd; } tw;
  };
  struct Branch { union Fork switch (long) { case 1: case 2: struct Tip { long a; } tp; } fk; };
};
module M { module Inner { typedef M::T T; struct S2 { T t; ::T u; M::T v; }; }; };
)";

// A repository of this process filled from one file as the compiler preprocesses it.
struct Compiled {
  CORBA::Repository_var repository;
  DB db;
  IDLParam param;
  std::unique_ptr<Parser> parser;
};

class RoundTrip : public ProgramTest {
 protected:
  std::string read(const std::string& file) const {
    std::ifstream in(work() + "/" + file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The file as the compiler's front end enters it into a repository of this process.
  void enter(Compiled& into, const std::string& file) {
    const Outcome preprocessed = compile({"-E", file});
    ASSERT_EQ(preprocessed.status, 0) << preprocessed;
    std::FILE* input = ::fmemopen(const_cast<char*>(preprocessed.out.data()), preprocessed.out.size(), "r");
    ASSERT_NE(input, nullptr);
    into.repository = ZORV::create_interface_repository(orb(), false);
    into.db.set_toplevel_fname(file);
    into.parser = std::make_unique<Parser>(input, file.c_str());
    into.parser->parse();
    IDLParser translator(into.db, into.param);
    translator.collect(into.repository.in(), into.parser->getRootNode());
    into.db.set_repoids(into.repository.in());
    std::fclose(input);
  }

  // Writes the IDL of file back as name.idl, with the ids in pragmas; the text written.
  std::string write_back(const std::string& file, const std::string& name) {
    const Outcome written = compile({"--codegen-idl", "--emit-repoids", "--name", name, file});
    EXPECT_EQ(written.status, 0) << written;
    return read(name + ".idl");
  }

  // The C++ of file with TypeCodes, which hold the repository ids, as the sorted lines of its header and source: a
  // file written back may hold its definitions in another order.
  std::vector<std::string> cpp_lines(const std::string& file, const std::string& dir) {
    std::filesystem::create_directories(work() + "/" + dir);
    const Outcome generated = compile({"--any", "--name", "unit", "--output-dir", dir + "/", file});
    EXPECT_EQ(generated.status, 0) << generated;
    std::vector<std::string> lines;
    for (const char* suffix : {".h", ".cc"}) {
      std::istringstream text(read(dir + "/unit" + suffix));
      for (std::string line; std::getline(text, line);) lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  // Both ways: every definition of each repository is in the other, the same; at least `least` of them.
  void expect_equal_repositories(const std::string& file, const std::string& written, size_t least = 51) {
    Compiled original, copy;
    enter(original, file);
    enter(copy, written);
    std::set<std::string> ids, their_ids;
    expect_same(original.repository.in(), copy.repository.in(), ids);
    expect_same(copy.repository.in(), original.repository.in(), their_ids);
    EXPECT_EQ(ids, their_ids);
    EXPECT_GE(ids.size(), least) << file;
  }
};

// The whole file for one interface: banner, guard, the forward declarations of the first pass, then the definitions.
TEST_F(RoundTrip, TheFileForOneInterfaceIsExactlyThis) {
  write("work/x.idl", "module M { interface I { void op(in long x); }; };\n");
  const Outcome run = compile({"--codegen-idl", "--name", "ifrepo-db", "x.idl"});
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_EQ(read("ifrepo-db.idl"), R"(/*
 *  ZORV --- an Open Source CORBA implementation
 *  IDL written back from an interface repository
 *
 *  This file was automatically generated. DO NOT EDIT!
 */

#ifndef __IFREPO_DB_IDL__
#define __IFREPO_DB_IDL__



module M {

  interface I;

};






module M {

  interface I
  {
    void op( in long x );
  };

};


#endif
)");
}

TEST_F(RoundTrip, WrittenIdlReadsBackToTheSameRepository) {
  write("work/x.idl", kSource);
  const Outcome written = compile({"--codegen-idl", "--emit-repoids", "--name", "out", "x.idl"});
  ASSERT_EQ(written.status, 0) << written;
  expect_equal_repositories("x.idl", "out.idl");
  const std::string text = read("out.idl");
  // Names that only need care in the text.
  for (const char* expected : {"long _component;", "short linux;", "string _Home;", "  ::T a;",
                               "const double D = 3.141592653589793;", "L\"\\u20ac\"", "const M::WS WT = L\"\\u00fc\";",
                               "const G52 G = -001.50;", "const S5 X = \"abc\";", "const T2 L2 = 7;"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

// Without --emit-repoids, ids come from the names and the file's own pragmas are not repeated: every name,
// TypeCode shape and value still comes back.
TEST_F(RoundTrip, WithoutRepositoryIdsTheDefinitionsComeBackUnderDerivedIds) {
  std::string source = kSource;
  source.erase(0, source.find('\n') + 1);
  write("work/x.idl", source);
  const Outcome written = compile({"--codegen-idl", "--name", "out", "x.idl"});
  ASSERT_EQ(written.status, 0) << written;
  expect_equal_repositories("x.idl", "out.idl");
}

// The IDL files of the project, wherever they lie in its source tree; build trees and hidden folders aside.
std::vector<std::string> project_idl_files() {
  std::vector<std::string> files;
  const std::filesystem::path root = ZORV_SOURCE_DIR;
  for (auto entry = std::filesystem::recursive_directory_iterator(root);
       entry != std::filesystem::recursive_directory_iterator(); ++entry) {
    const std::string name = entry->path().filename().string();
    if (entry->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file() && entry->path().extension() == ".idl") {
      files.push_back(entry->path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The text after the include guard's lines, which carry the file's name.
std::string body(const std::string& text) { return text.substr(text.find('\n', text.find("#define"))); }

TEST(DefinitionOrder, AStructIsUsedBeforeItsDefinitionOnlyInItsOwnRecursion) {
  const struct {
    const char* idl;
    Faults faults;
  } cases[] = {
      {"struct R; typedef sequence<R> Rs; exception E { Rs r; }; struct R { long v; };",
       {"Rs used in E outside its recursion before R is defined"}},
      {"struct R; interface I { void f(in R r); }; struct R { long v; };",
       {"R used in I not as a sequence element before R is defined"}},
      {"struct R; union U switch (long) { case 1: sequence<R> r; }; struct R { long v; };",
       {"R used in U outside its recursion before R is defined"}},
      {"struct N; typedef sequence<N> Ns; struct N { Ns kids; };", {}},
      {"struct B; struct A { sequence<B> bs; }; struct B { sequence<A> as; };", {}},
      {"module M { struct R { long v; }; typedef sequence<M::R> Rs; interface I { M::Rs f(); }; };", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DefinitionOrder::faults(c.idl), c.faults) << c.idl;
}

// Written back, and that written back again: each struct is defined before it is used outside its own recursion,
// the ids stay, a third write-back changes nothing, and the C++ of the second builds and runs.
TEST_F(RoundTrip, IdlWrittenBackTwiceDefinesEachStructBeforeItsUsesAndBuilds) {
  write("work/plant.idl", kPlant);
  const std::string once = write_back("plant.idl", "once");
  const std::string twice = write_back("once.idl", "twice");
  EXPECT_EQ(DefinitionOrder::faults(once), Faults{}) << once;
  EXPECT_EQ(DefinitionOrder::faults(twice), Faults{}) << twice;
  EXPECT_EQ(body(write_back("twice.idl", "thrice")), body(twice));
  // Only where something outside a definition needs it before the definition is it declared forward.
  EXPECT_EQ(once.find("valuetype History;"), std::string::npos) << once;
  EXPECT_EQ(once.find("struct Tree;"), std::string::npos) << once;
  expect_equal_repositories("plant.idl", "twice.idl", 18);

  cpptest::Workspace cpp;
  cpp.write("twice.idl", twice);
  const Outcome generated = cpp.idl({"twice.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  cpp.write("main.cc", R"(#include "twice.h"
int main() {
  Plant::Readings readings;
  readings.length(2);
  readings[1].unit = Plant::kelvin;
  Plant::Report report;
  report.readings(readings);
  Plant::Overrun overrun;
  overrun.kept = readings;
  return report.readings().length() == 2 && overrun.kept[1].unit == Plant::kelvin ? 0 : 1;
}
)");
  const Outcome ran = cpp.build_and_run({"twice.cc", "main.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
}

TEST_F(RoundTrip, EveryIdlFileOfTheProjectReadsBackTheSame) {
  const std::vector<std::string> files = project_idl_files();
  ASSERT_GE(files.size(), 5u);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string once = write_back(file, "once");
    const std::string twice = write_back("once.idl", "twice");
    EXPECT_EQ(DefinitionOrder::faults(once), Faults{});
    EXPECT_EQ(DefinitionOrder::faults(twice), Faults{});
    expect_equal_repositories(file, "once.idl", 1);
    expect_equal_repositories(file, "twice.idl", 1);
    EXPECT_EQ(cpp_lines("once.idl", "from_once"), cpp_lines(file, "from_file"));
  }
}

// The ORB's and the services' IDL written back twice compiles to C++ with the options their own build uses. The
// generated headers stand where the committed ones would be found, so each unit builds against the others as
// they are.
TEST_F(RoundTrip, TheOrbAndServiceIdlWrittenBackTwiceCompilesToCpp) {
  const std::string orb_idl = std::string(ZORV_INCLUDE) + "/zorv/idl/", coss_idl = std::string(ZORV_INCLUDE) + "/coss/";
  const struct {
    std::string file;
    const char* prefix;
    std::vector<std::string> options;
  } units[] = {
      {orb_idl + "ioptypes.idl", "zorv/generated", {"--any", "-I" + orb_idl, "--include-prefix", "zorv/generated"}},
      {orb_idl + "ir_base.idl", "zorv/generated", {"--any", "-I" + orb_idl, "--include-prefix", "zorv/generated"}},
      {orb_idl + "ir.idl", "zorv/generated", {"--any", "-I" + orb_idl, "--include-prefix", "zorv/generated"}},
      {orb_idl + "imr.idl", "zorv/generated", {"--any", "-I" + orb_idl, "--include-prefix", "zorv/generated"}},
      {orb_idl + "reflection.idl", "zorv/generated", {}},
      {coss_idl + "CosNaming.idl", "coss", {}},
      {coss_idl + "CosEventComm.idl", "coss", {}},
      {coss_idl + "CosEventChannelAdmin.idl", "coss", {}},
      {coss_idl + "PropertyService.idl", "coss", {"--any"}},
      {coss_idl + "CosTime.idl", "coss", {}},
  };
  for (const auto& unit : units) {
    SCOPED_TRACE(unit.file);
    write_back(unit.file, "once");
    const std::string twice = write_back("once.idl", "twice");
    const std::string stem = std::filesystem::path(unit.file).stem();
    cpptest::Workspace cpp;
    std::filesystem::create_directories(cpp.path(unit.prefix));
    cpp.write(stem + ".idl", twice);
    std::vector<std::string> arguments = unit.options;
    arguments.insert(arguments.end(), {"--hh-prefix", unit.prefix, "-I" + std::string(ZORV_BUILD_INCLUDE),
                                       "--output-dir", cpp.path(unit.prefix) + "/", stem + ".idl"});
    const Outcome generated = cpp.idl(arguments);
    ASSERT_EQ(generated.status, 0) << generated;
    const Outcome compiled = cpp.build({std::string(unit.prefix) + "/" + stem + ".cc"}, "c++20", false);
    EXPECT_EQ(compiled.status, 0) << compiled;
  }
}

}  // namespace
