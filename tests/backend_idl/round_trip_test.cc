// The IDL back end's round trip: a file compiled into one repository and the IDL written from it compiled into
// another give the same definitions: ids, names, versions, TypeCodes, constant values, operations and attributes.
#include <gtest/gtest.h>
#include <zorv/ifr/interface_repository.h>

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "idl/program_support.h"
#include "syntax/idl_param.h"
#include "syntax/parser.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

namespace {

using idltest::ProgramTest;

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

std::string id_of(CORBA::Contained_ptr c) {
  CORBA::String_var id = c->id();
  return id.in();
}

// A TypeCode as text, kind by kind down to its members, names and ids included.
std::string text(CORBA::TypeCode_ptr tc) {
  std::string t = std::to_string(tc->kind());
  switch (tc->kind()) {
    case CORBA::tk_objref:
    case CORBA::tk_struct:
    case CORBA::tk_union:
    case CORBA::tk_enum:
    case CORBA::tk_alias:
    case CORBA::tk_except:
    case CORBA::tk_value:
    case CORBA::tk_value_box:
    case CORBA::tk_native:
    case CORBA::tk_abstract_interface:
    case CORBA::tk_local_interface:
      t += std::string(" ") + tc->id() + " " + tc->name();
      break;
    default:
      break;
  }
  return t;
}

// What a definition says beyond its name and type: the parts a reader of the written IDL must get back.
std::string signature(CORBA::Contained_ptr c) {
  std::string s;
  auto type = [](CORBA::IDLType_ptr t) {
    CORBA::TypeCode_var tc = t->type();
    return text(tc);
  };
  auto exceptions = [](const CORBA::ExceptionDefSeq& seq) {
    std::string names;
    for (CORBA::ULong i = 0; i < seq.length(); ++i) names += " " + id_of(seq[i]);
    return names;
  };
  if (CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(c); !CORBA::is_nil(op)) {
    CORBA::IDLType_var result = op->result_def();
    s += type(result) + " mode " + std::to_string(op->mode());
    CORBA::ParDescriptionSeq_var params = op->params();
    for (CORBA::ULong i = 0; i < params->length(); ++i)
      s += std::string(" (") + params[i].name.in() + " " + std::to_string(params[i].mode) + " " +
           text(params[i].type.in()) + ")";
    CORBA::ExceptionDefSeq_var raised = op->exceptions();
    s += " raises" + exceptions(raised.in());
    CORBA::ContextIdSeq_var contexts = op->contexts();
    for (CORBA::ULong i = 0; i < contexts->length(); ++i) s += std::string(" \"") + contexts[i].in() + "\"";
  }
  if (CORBA::ExtAttributeDef_var a = CORBA::ExtAttributeDef::_narrow(c); !CORBA::is_nil(a)) {
    CORBA::IDLType_var t = a->type_def();
    CORBA::ExceptionDefSeq_var get = a->get_exceptions(), set = a->set_exceptions();
    s += type(t) + " mode " + std::to_string(a->mode()) + " get" + exceptions(get.in()) + " set" + exceptions(set.in());
  }
  if (CORBA::ValueMemberDef_var m = CORBA::ValueMemberDef::_narrow(c); !CORBA::is_nil(m)) {
    CORBA::IDLType_var t = m->type_def();
    s += type(t) + " access " + std::to_string(m->access());
  }
  if (CORBA::InterfaceDef_var i = CORBA::InterfaceDef::_narrow(c); !CORBA::is_nil(i)) {
    CORBA::InterfaceDefSeq_var bases = i->base_interfaces();
    for (CORBA::ULong n = 0; n < bases->length(); ++n) s += " base " + id_of(bases[n]);
  }
  if (CORBA::ValueDef_var v = CORBA::ValueDef::_narrow(c); !CORBA::is_nil(v)) {
    s += " flags " + std::to_string(v->is_abstract()) + std::to_string(v->is_custom()) +
         std::to_string(v->is_truncatable());
    CORBA::ValueDef_var base = v->base_value();
    if (!CORBA::is_nil(base)) s += " base " + id_of(base);
    CORBA::ValueDefSeq_var abstract_bases = v->abstract_base_values();
    for (CORBA::ULong n = 0; n < abstract_bases->length(); ++n) s += " abstract " + id_of(abstract_bases[n]);
    CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
    for (CORBA::ULong n = 0; n < supported->length(); ++n) s += " supports " + id_of(supported[n]);
    CORBA::InitializerSeq_var initializers = v->initializers();
    for (CORBA::ULong n = 0; n < initializers->length(); ++n) {
      s += std::string(" factory ") + initializers[n].name.in();
      for (CORBA::ULong m = 0; m < initializers[n].members.length(); ++m)
        s += std::string(" ") + initializers[n].members[m].name.in() + " " + text(initializers[n].members[m].type.in());
    }
  }
  return s;
}

// The definitions of a repository by id; fails the test for each one that the other lacks or describes otherwise.
void expect_same(CORBA::Container_ptr from, CORBA::Repository_ptr other, std::set<std::string>& seen) {
  CORBA::ContainedSeq_var contents = from->contents(CORBA::dk_all, TRUE);
  for (CORBA::ULong i = 0; i < contents->length(); ++i) {
    CORBA::Contained_ptr mine = contents[i];
    CORBA::String_var id = mine->id(), name = mine->absolute_name();
    seen.insert(id.in());
    CORBA::Contained_var theirs = other->lookup_id(id);
    if (CORBA::is_nil(theirs)) {
      ADD_FAILURE() << "lost " << name.in() << " (" << id.in() << ")";
      continue;
    }
    CORBA::String_var their_name = theirs->absolute_name(), version = mine->version(),
                      their_version = theirs->version();
    EXPECT_STREQ(their_name.in(), name.in()) << id.in();
    EXPECT_STREQ(their_version.in(), version.in()) << id.in();
    EXPECT_EQ(theirs->def_kind(), mine->def_kind()) << name.in();
    EXPECT_EQ(signature(mine), signature(theirs)) << name.in();
    CORBA::ConstantDef_var constant = CORBA::ConstantDef::_narrow(mine);
    CORBA::ConstantDef_var their_constant = CORBA::ConstantDef::_narrow(theirs);
    if (!CORBA::is_nil(constant)) {
      CORBA::Any_var value = constant->value(), their_value = their_constant->value();
      EXPECT_TRUE(value.in() == their_value.in()) << name.in();
    }
    CORBA::IDLType_var type = CORBA::IDLType::_narrow(mine), their_type = CORBA::IDLType::_narrow(theirs);
    if (!CORBA::is_nil(type)) {
      CORBA::TypeCode_var tc = type->type(), their_tc = their_type->type();
      EXPECT_TRUE(tc->equal(their_tc)) << name.in();
    }
    CORBA::Container_var inner = CORBA::Container::_narrow(mine);
    if (!CORBA::is_nil(inner)) expect_same(inner, other, seen);
  }
}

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
  for (const char* expected :
       {"long _component;", "short linux;", "string _Home;", "  ::T a;", "const double D = 3.141592653589793;",
        "L\"\\u20ac\"", "const M::WS WT = L\"\\u00fc\";"}) {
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
