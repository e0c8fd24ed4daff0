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
#include <string>
#include <vector>

#include "idl/program_support.h"
#include "support/same_repository.h"
#include "syntax/idl_param.h"
#include "syntax/parser.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

namespace {

using idltest::ProgramTest;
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

TEST_F(RoundTrip, EveryIdlFileOfTheProjectReadsBackTheSame) {
  const std::vector<std::string> files = project_idl_files();
  ASSERT_GE(files.size(), 5u);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const Outcome written = compile({"--codegen-idl", "--emit-repoids", "--name", "out", file});
    ASSERT_EQ(written.status, 0) << written;
    expect_equal_repositories(file, "out.idl", 1);
  }
}

}  // namespace
