// The MIDL back end as a user meets it: IDL compiled with --codegen-midl gives a COM IDL file with an interface per
// IDL interface, a class per interface in the type library, and a line on the error stream for each construct that
// COM IDL cannot say.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "idl/program_support.h"

namespace {

using idltest::ProgramTest;

// A controller's IDL as users write it: comments, a reopened module, forward declarations, typedefs of typedefs,
// an unknown pragma, names that are keywords elsewhere, and constructs COM IDL has no form for.
constexpr const char* kRobot = R"(// Robot arm control: what the controller offers its clients.
#pragma prefix "robots.example"
#pragma vendor_flag on

module Arm {
  typedef long Count;
  typedef Count Steps;        // a typedef of a typedef
  typedef string<10> Name;
  typedef Name Label;
  typedef wstring WText;
  typedef sequence<long, 4> Quad;
  typedef sequence<string<8> > Names;

  interface Joint;            // used before it is defined
  valuetype Snapshot;
  abstract interface Shape;

  struct Pose {
    Steps set[3];
    string<5> other;          // a bounded string member...
    long requires;            // ...whose bound must not reach the next one
    struct Limit { double lo; double hi; } limits[2];
    enum Speed { slow, fast } mode;
  };

  /* A recursive type, declared forward. */
  struct Node;
  typedef sequence<Node> Nodes;
  struct Node { long value; Nodes children; };

  union Reading switch (short) {
    case 1: case 2: long raw;
    default: Name label;
  };

  exception Fault { string why; };
  valuetype Snapshot { public long at; };
  valuetype Boxed long;
  native Handle;
  abstract interface Shape { void area(); };
  local interface Nearby { void l(); };

  interface Joint {
    const short LIMIT = 7;
    typedef sequence<Joint> Joints;
    attribute Name title;
    readonly attribute Joint next;
    void zero();
    Name rename(in Label to, out Name old, inout string<3> tag);
    long long travel(in unsigned long long distance, in long double scale);
    void fault() raises (Fault) context ("x");
    void bad(in any a, in TypeCode t, in Handle h);
    Joints all();
    oneway void class(in Quad q);
  };
  const Count C = 5;
  const Name N = "wrist";
  const unsigned long long REACH = 18446744073709551615;
  typedef long long Offset;
  const Offset LOWEST = -9223372036854775807 - 1;
  enum Side { left, right };
  const Side S = right;
  typedef Joint Ref;
};

module Arm {                  // reopened
  module Wrist {
    interface Gripper : Arm::Joint { void grip(in Object o); };
  };
};
)";

class MidlBackEnd : public ProgramTest {
 protected:
  std::string read(const std::string& file) const {
    std::ifstream in(work() + "/" + file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

const std::regex kGuid("\\(([0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12})\\)");

std::string without_guids(const std::string& text) { return std::regex_replace(text, kGuid, "(GUID)"); }

// The lines of a text, sorted: what was said, whatever the order of the definitions that said it.
std::multiset<std::string> lines(const std::string& text) {
  std::multiset<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.insert(line);
  return result;
}

TEST_F(MidlBackEnd, AnInterfaceBecomesAComInterfaceThatTheTypeLibraryOffers) {
  write("work/x.idl", "module M { interface I { void ping(); }; };\n");
  const Outcome run = compile({"--codegen-midl", "--name", "demo", "x.idl"});
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(without_guids(read("demo.midl")), R"(/*
 *  ZORV --- an Open Source CORBA implementation
 *  Microsoft IDL written from an interface repository
 *
 *
 *
 *  This file was automatically generated. DO NOT EDIT!
 */

import "oaidl.idl";
import "ocidl.idl";

[ 
  object,
  uuid(GUID),
  pointer_default(unique)
]
interface IM_I : IUnknown
{
  HRESULT ping();
};

[
  uuid(GUID),
  version(1.0),
  helpstring("demo 1.0 Type Library")
]
library demoLib
{
  importlib("stdole32.tlb");
  importlib("stdole2.tlb");

  [
    uuid(GUID),
    helpstring("M_I Class")
  ]
  coclass M_I
  {
    [default] interface IM_I;
  };
};
)");
}

TEST_F(MidlBackEnd, TwoRunsDifferOnlyInTheirFreshGuids) {
  write("work/robot.idl", kRobot);
  ASSERT_EQ(compile({"--codegen-midl", "--name", "demo", "robot.idl"}).status, 0);
  const std::string first = read("demo.midl");
  ASSERT_EQ(compile({"--codegen-midl", "--name", "demo", "robot.idl"}).status, 0);
  const std::string second = read("demo.midl");
  EXPECT_NE(first, second);
  EXPECT_EQ(without_guids(first), without_guids(second));

  // Two interfaces and two classes, one library: every GUID new, version 4.
  std::set<std::string> guids;
  for (const std::string& text : {first, second}) {
    for (std::sregex_iterator it(text.begin(), text.end(), kGuid), end; it != end; ++it) guids.insert((*it)[1]);
  }
  EXPECT_EQ(guids.size(), 10u);
}

// Each row is text that must stand in the file as it is.
TEST_F(MidlBackEnd, DefinitionsAreWrittenAsComIdl) {
  write("work/robot.idl", kRobot);
  const Outcome run = compile({"--codegen-midl", "--name", "demo", "robot.idl"});
  ASSERT_EQ(run.status, 0) << run;
  const std::string text = read("demo.midl");
  const char* const expected[] = {
      // Typedefs, of typedefs and of bounded strings.
      "typedef long Arm_Count;\n\ntypedef Arm_Count Arm_Steps;\n\n",
      "typedef [string, unique] char (* Arm_Name) [10];\n\ntypedef Arm_Name Arm_Label;\n\n",
      "typedef [string, unique] wchar_t * Arm_WText;\n",
      "typedef struct {\n  unsigned long cbLengthUsed;\n  [length_is(cbLengthUsed)]\n      long Value[4];\n}  "
      "Arm_Quad;\n",
      "typedef IArm_Joint* Arm_Ref;\n\n\n",
      // A bounded string element keeps its bound.
      "      [string] char (* * pValue) [8];\n}  Arm_Names;\n",
      // A struct with a bounded string member, a nested struct and an enum written where they are used.
      R"(typedef struct  _Arm_Pose {
  Arm_Steps set[ 3 ];
  [string] char (* other) [5];
  long requires;
  struct  _Arm_Pose_Limit {
    double lo;
    double hi;
  }  limits[ 2 ];
  enum tagArm_Pose_Speed {
    slow = 0,
    fast
  }  mode;
} Arm_Pose;
)",
      // The recursive struct after the sequence of it.
      "      struct Arm_Node* pValue;\n}  Arm_Nodes;\n\ntypedef struct  _Arm_Node {\n  long value;\n  Arm_Nodes "
      "children;\n} Arm_Node;\n",
      "typedef union  switch( short DCE_d) {\n  case 1:\n  case 2:\n    long raw;\n  default:\n    Arm_Name label;\n} "
      "Arm_Reading;\n",
      "typedef [v1_enum] enum tagArm_Side {\n  left = 0,\n  right\n} Arm_Side;\n\n",
      // Constants, of typedefs and enums too; 64-bit integers are MIDL's hyper, in constants and typedefs alike.
      "const Arm_Count Arm_C = 5;\nconst Arm_Name Arm_N = \"wrist\";\n",
      "const unsigned hyper Arm_REACH = 18446744073709551615;\n",
      "typedef hyper Arm_Offset;\n\nconst Arm_Offset Arm_LOWEST = -9223372036854775808;\n",
      "const Arm_Side Arm_S = right;\n",
      // The interface: its own definitions, then the operations sorted by name, then the attributes.
      "interface IArm_Joint;\n\n",
      R"(interface IArm_Joint : IUnknown
{
  const short Arm_Joint_LIMIT = 7;
  typedef struct {
    unsigned long cbMaxSize;
    unsigned long cbLengthUsed;
    [size_is(cbMaxSize), length_is(cbLengthUsed), unique]
        IArm_Joint* pValue;
  }  Arm_Joint_Joints;

  HRESULT all([out, retval] Arm_Joint_Joints *pRetVal);
  HRESULT bad( [in]  a,
    [in]  t,
    [in]  h );
  HRESULT class( [in] Arm_Quad q );
  HRESULT fault();
  HRESULT rename( [in] Arm_Label to,
    [out] Arm_Name* old,
    [in, out] [string] char *(*  tag) [3] ,
    [out, retval] Arm_Name *pRetVal);
  HRESULT travel( [in] unsigned hyper distance,
    [in] double scale ,
    [out, retval] hyper *pRetVal);
  HRESULT zero();
  [propget] HRESULT next([out, retval] IArm_Joint ** ppRetVal);
  [propget] HRESULT title([out, retval] Arm_Name * pRetVal);
  [propput] HRESULT title([in] Arm_Name NewVal);
};
)",
      "interface IArm_Wrist_Gripper : IUnknown\n{\n  HRESULT grip( [in] IUnknown * o );\n};\n",
      R"(    helpstring("Arm_Wrist_Gripper Class")
  ]
  coclass Arm_Wrist_Gripper
  {
    [default] interface IArm_Wrist_Gripper;
    interface IArm_Joint;
  };
)",
  };
  for (const char* fragment : expected) EXPECT_NE(text.find(fragment), std::string::npos) << fragment << "\n" << text;
  // The struct declared forward is defined once, at its definition.
  EXPECT_EQ(text.find("_Arm_Node {"), text.rfind("_Arm_Node {"));
}

TEST_F(MidlBackEnd, WhatComIdlCannotSayIsNamedAndLeftOut) {
  write("work/robot.idl", kRobot);
  const Outcome run = compile({"--codegen-midl", "--name", "demo", "robot.idl"});
  ASSERT_EQ(run.status, 0) << run;
  // One line each, in the order the definitions are written; the pairs of lines stay together.
  EXPECT_EQ(lines(run.err), lines("no translation for Exception : Fault\n"
                                  "no translation for Native : Handle\n"
                                  "no translation for any!\n"
                                  "no translation for TypeCode!\n"
                                  "no translation for Native!\n"
                                  "no translation for Exception!\n"
                                  "no translation for context clauses!\n"
                                  "warning: \"long double\" not supported\nreplaced by \"double\"\n"
                                  "no translation for Value : Snapshot\n"
                                  "no translation for Interface : Shape\n"
                                  "no translation for ValueBox : Boxed\n"
                                  "no translation for Interface : Nearby\n"
                                  "warning: use only typedef of interface pointer \n"
                                  "trasformed to interface pointer : Ref\n"))
      << run.err;
  EXPECT_NE(run.err.find("warning: \"long double\" not supported\nreplaced by \"double\"\n"), std::string::npos);
  EXPECT_NE(run.err.find("pointer \ntrasformed to interface pointer : Ref\n"), std::string::npos);
  const std::string text = read("demo.midl");
  for (const char* absent : {"Fault", "Snapshot", "Boxed", "Handle", "Shape", "Nearby"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_F(MidlBackEnd, RepositoryIdsThatMidlCannotCarryAreNamed) {
  write("work/x.idl", "module M { interface I { attribute long a; void op(); }; struct S { long x; }; };\n");
  const Outcome run = compile({"--codegen-idl", "--codegen-midl", "--emit-repoids", "--name", "out", "x.idl"});
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.err,
            "repoid ignored : M\nrepoid ignored : I\nrepoid ignored : a\nrepoid ignored : op\nrepoid ignored : S\n");
}

TEST_F(MidlBackEnd, AFileThatCannotBeWrittenFailsTheRunAndKeepsWhatWasThere) {
  write("work/x.idl", "interface I {};\n");
  write("work/out.midl/keep", "kept");
  const Outcome run = compile({"--codegen-midl", "--name", "out", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, "error: cannot open file out.midl for writing\n");
  EXPECT_EQ(files(), (std::vector<std::string>{"out.midl", "out.midl/keep", "x.idl"}));
}

}  // namespace
