// The compiler program as its users run it: options, the preprocessor, errors in the IDL and the repository it
// feeds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_support.h"
#include "support/loopback_socket.h"

namespace {

using idltest::ProgramTest;
using idltest::RepositoryServer;

TEST_F(ProgramTest, OptionsThatEndTheRunSayWhy) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {{"--codegen-idl", "x.idl"}, 1, "", "error: use --name to specify a filename prefix\n"},
      {{"--feed-ir"}, 1, "", "error: need file name for --feed-ir\n"},
      {{"--version"}, 0, "ZORV Version " ZORV_VERSION "\n", ""},
      // The ORB's options may come first; the compiler does not know them.
      {{"-ORBGIOPVersion", "1.2", "--version"}, 0, "ZORV Version " ZORV_VERSION "\n", ""},
      // Without a file the repository the ORB names is read, and there is none.
      {{"--codegen-idl", "--name", "n"}, 1, "", "error: no file given and no Interface Repository to read\n"},
      {{"--feed-ir", "x.idl"}, 1, "", "error: no Interface Repository to feed\n"},
      // The C++ back end is the default one, and an anonymous parameter type has no C++ form in it.
      {{"x.idl"},
       1,
       "",
       "error: the operation ::I::f has a parameter or result of an anonymous type; name the type with a typedef\n"},
  };
  write("work/x.idl", "interface I { void f(in sequence<long> s); };\n");
  for (const Case& c : cases) {
    const Outcome run = compile(c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(run.status, c.status) << run;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// A repository that the ORB names but that cannot be reached is named with its address before any work begins:
// one whose reference says its type, so that the narrow asks nobody, as well as one that the narrow must ask.
TEST_F(ProgramTest, ARepositoryThatCannotBeReachedIsNamedInOneLine) {
  write("work/x.idl", "interface I {};\n");
  RepositoryServer server(orb());
  const std::vector<std::string> typed = server.options();
  ASSERT_EQ(server.stop(), 0);
  const support::LoopbackSocket refusing(0);
  const std::vector<std::string> untyped = {
      "-ORBInitRef", "InterfaceRepository=corbaloc::127.0.0.1:" + std::to_string(refusing.port()) + "/Repository"};
  const std::vector<std::string> uses[] = {{"--feed-ir", "x.idl"}, {"--codegen-idl", "--name", "n"}};
  for (const auto& given : {typed, untyped}) {
    for (const auto& use : uses) {
      std::vector<std::string> arguments = given;
      arguments.insert(arguments.end(), use.begin(), use.end());
      SCOPED_TRACE(given.front() + " " + use.front());
      const Outcome run = compile(arguments);
      EXPECT_EQ(run.status, 1) << run;
      EXPECT_THAT(run.err, testing::MatchesRegex("error: cannot use the initial reference InterfaceRepository at "
                                                 "inet:127\\.0\\.0\\.1:[0-9]+: COMM_FAILURE\n"));
      EXPECT_EQ(files(), std::vector<std::string>{"x.idl"});
    }
  }
}

TEST_F(ProgramTest, ThePreprocessorAloneFindsTheSystemIdlAndDefinesTheCompilersMacro) {
  write("work/x.idl",
        "#include <orb.idl>\n"
        "#ifdef __ZORV_IDL__\n"
        "interface I { void unix(in long linux); };\n"
        "#endif\n");
  const Outcome run = compile({"-E", "x.idl"});
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_NE(run.out.find("typedef sequence<octet> OctetSeq;"), std::string::npos) << run;
  EXPECT_NE(run.out.find("interface I { void unix(in long linux); };"), std::string::npos) << run;
  // The program's own directory, not a -I, found the file.
  EXPECT_NE(run.out.find("include/orb.idl\" 1 3"), std::string::npos) << run;

  // -B names another installation.
  write("work/base/include/orb.idl", "module FromBase {};\n");
  const Outcome based = compile({"-E", "-B", "base", "x.idl"});
  ASSERT_EQ(based.status, 0) << based;
  EXPECT_NE(based.out.find("# 1 \"base/include/orb.idl\" 1 3"), std::string::npos) << based;
  EXPECT_NE(based.out.find("module FromBase {};"), std::string::npos) << based;
}

// The library's CORBA names come from orb.idl, which the program finds without -I, with the standard ids.
TEST_F(ProgramTest, OrbIdlDeclaresTheLibrarysCorbaNames) {
  write("work/x.idl",
        "#include <orb.idl>\n"
        "interface I { CORBA::OctetSeq f(in CORBA::StringValue s, in TypeCode t) raises (CORBA::PolicyError); };\n");
  RepositoryServer server(orb());
  std::vector<std::string> arguments = server.options();
  arguments.insert(arguments.end(), {"--feed-ir", "x.idl"});
  const Outcome run = compile(arguments);
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_EQ(server.id("::CORBA::OctetSeq"), "IDL:omg.org/CORBA/OctetSeq:1.0");
  EXPECT_EQ(server.id("::CORBA::StringValue"), "IDL:omg.org/CORBA/StringValue:1.0");
  EXPECT_EQ(server.id("::CORBA::Policy"), "IDL:omg.org/CORBA/Policy:1.0");
  EXPECT_EQ(server.id("::CORBA::TypeCode"), "");
  EXPECT_EQ(server.id("::I"), "IDL:I:1.0");
  EXPECT_EQ(server.stop(), 0);
}

TEST_F(ProgramTest, AFailedPreprocessorStopsTheCompilationAndWritesNothing) {
  write("work/x.idl", "#include \"missing.idl\"\ninterface I {};\n");
  const Outcome run = compile({"--name", "x", "--codegen-idl", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_NE(run.err.find("error: preprocessor failed\n"), std::string::npos) << run;
  EXPECT_EQ(files(), std::vector<std::string>{"x.idl"});
}

TEST_F(ProgramTest, AStructDeclaredAndNeverDefinedIsListed) {
  write("work/x.idl", "struct S;\n");
  const Outcome run = compile({"--name", "x", "--codegen-idl", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, "x.idl:1: '::S' is declared forward and never defined\n");
  EXPECT_EQ(files(), std::vector<std::string>{"x.idl"});
}

// Invalid IDL is named at its file and line, the compilation ends with status 1 and nothing is written.
TEST_F(ProgramTest, InvalidIdlIsNamedAtItsLine) {
  const struct {
    const char* idl;
    const char* error;
  } cases[] = {
      {"interface A {\n  void f(in long a,\n         in short A);\n};\n",
       "x.idl:3: identifier 'A' defined twice in this scope"},
      {"interface A {};\ninterface B : A,\n  A {};\n", "x.idl:3: base interface 'A' is named twice"},
      {"interface A { void f(); };\ninterface B { void f(); };\ninterface C : A,\n  B {};\n",
       "x.idl:4: 'f' is inherited twice, as '::A::f' and as '::B::f'"},
      {"interface A { void f(); };\ninterface A2 : A {};\ninterface B { attribute long F; };\n"
       "interface C : A2, B {};\n",
       "x.idl:4: 'F' is inherited twice, as '::A::f' and as '::B::F'"},
      {"\ninterface _ { void f(); };\n", "x.idl:2: '_' is no identifier: without its escape it is empty"},
      {"struct S {\n  long _;\n};\n", "x.idl:2: '_' is no identifier: without its escape it is empty"},
      {"\nunion U switch (Nope) { case 1: long a; };\n", "x.idl:2: scoped name 'Nope' not defined"},
      {"interface I {};\ninterface J {};\nvaluetype V supports I,\n  J {};\n",
       "x.idl:4: value type supports a second interface that is not abstract: 'J'"},
      {"struct S;\ntypedef sequence<S> Ss;\n", "x.idl:1: '::S' is declared forward and never defined"},
      {"interface I {};\n#pragma ID Nonexist \"IDL:x:1.0\"\ninterface J {};\n",
       "x.idl:2: #pragma ID names '::Nonexist', which is not defined"},
      {"valuetype V { public long x; };\ntypedef V W;\nvaluetype B W;\n",
       "x.idl:3: a value box cannot hold the value type 'W'"},
      {"valuetype Inner long;\nvaluetype Outer Inner;\n", "x.idl:2: a value box cannot hold the value type 'Inner'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idl);
    write("work/x.idl", c.idl);
    const Outcome run = compile({"--name", "x", "x.idl"});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.err, std::string(c.error) + "\n");
    EXPECT_EQ(files(), std::vector<std::string>{"x.idl"});
  }
}

// Another preprocessor ("--cpp") may write markers that leave files never entered: they are refused, not obeyed.
TEST_F(ProgramTest, AMarkerLeavingAFileNeverEnteredIsRefused) {
  write("work/cpp.sh", "printf '# 1 \"x.idl\"\\ninterface I {};\\n# 3 \"x.idl\" 2\\n'\n");
  write("work/x.idl", "interface I {};\n");
  const Outcome run = compile({"--cpp", "sh cpp.sh", "--name", "x", "--codegen-idl", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, "x.idl:3: line marker returns from a file that was never entered\n");
}

// The ids of a file with a prefix pragma that includes another: the included file starts without the prefix, and
// the including one has it again after the include.
TEST_F(ProgramTest, APrefixPragmaEndsWithItsFileAndIncludedFilesStartWithout) {
  write("work/a b;c/j.idl", "interface J {};\n");
  write("work/a b;c/x.idl",
        "#pragma prefix \"omg.org\"\n"
        "module M { interface I {}; };\n"
        "#include \"j.idl\"\n"
        "interface K {};\n");
  RepositoryServer server(orb());
  std::vector<std::string> arguments = server.options();
  arguments.insert(arguments.end(), {"--feed-ir", "a b;c/x.idl"});
  const Outcome run = compile(arguments);
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_EQ(server.id("::M::I"), "IDL:omg.org/M/I:1.0");
  EXPECT_EQ(server.id("::J"), "IDL:J:1.0");
  EXPECT_EQ(server.id("::K"), "IDL:omg.org/K:1.0");
  EXPECT_EQ(server.stop(), 0);
}

// Each row is a file; a row either fails with the message given, or gives the definitions of its list their ids.
TEST_F(ProgramTest, RepositoryIdPragmasAndDeclarationsTakeEffectOrAreRefused) {
  struct Case {
    const char* idl;
    const char* error;  // the message after the position; null when the file compiles
    std::vector<std::pair<const char*, const char*>> ids;
  };
  const Case cases[] = {
      {"interface I {};\n#pragma version I 2.3\n", nullptr, {{"::I", "IDL:I:2.3"}}},
      // A pragma may name a definition still to come, and a version is cut where it stops being one.
      {"#pragma version I 2.3beta\ninterface I {};\n", nullptr, {{"::I", "IDL:I:2.3"}}},
      {"interface I {};\n#pragma ID I \"IDL:x/I:9.9\"\n", nullptr, {{"::I", "IDL:x/I:9.9"}}},
      {"interface _I {};\n#pragma ID _I \"IDL:esc:1.0\"\n", nullptr, {{"::I", "IDL:esc:1.0"}}},
      // One version and one id for the same definition: the id wins, as it comes last.
      {"interface I {};\n#pragma version I 2.0\n#pragma ID I \"IDL:both:3.0\"\n", nullptr, {{"::I", "IDL:both:3.0"}}},
      {"#pragma once\n#pragma prefix\n#pragma vendor \"x\"\ninterface I {};\n", nullptr, {{"::I", "IDL:I:1.0"}}},
      {"module M {\n#pragma prefix \"p\"\ninterface A {};\n};\ninterface B {};\n",
       nullptr,
       {{"::M", "IDL:M:1.0"}, {"::M::A", "IDL:p/M/A:1.0"}, {"::B", "IDL:B:1.0"}}},
      {"typePrefix M \"tp\";\nmodule M { interface T {}; };\n",
       nullptr,
       {{"::M", "IDL:tp/M:1.0"}, {"::M::T", "IDL:tp/M/T:1.0"}}},
      {"interface I {};\ntypeId I \"IDL:t:1.0\";\n", nullptr, {{"::I", "IDL:t:1.0"}}},
      // Major and minor are numbers of any length, and a second version replaces the whole first one.
      {"interface I {};\n#pragma version I 10.1\n", nullptr, {{"::I", "IDL:I:10.1"}}},
      {"interface I {};\n#pragma version I 10.0\n#pragma version I 1.10\n", nullptr, {{"::I", "IDL:I:1.10"}}},
      {"interface I {};\n#pragma version I 2\n", "bad #pragma directive", {}},
      {"interface I {};\n#pragma version I 2.\n", "bad #pragma directive", {}},
      {"interface I {};\n#pragma version I .2\n", "bad #pragma directive", {}},
      {"interface I {};\n#pragma version I 1.2.3\n", "bad #pragma directive", {}},
      {"interface I {};\n#pragma version I\n", "bad #pragma directive", {}},
      {"interface I {};\n#pragma ID I IDL:x/I:9.9\n", "bad #pragma directive", {}},
      {"#pragma prefix omg.org\ninterface I {};\n", "bad #pragma directive", {}},
      // A line of the preprocessor's that is no line marker.
      {"#ident \"v1\"\ninterface I {};\n", "unknown preprocessor directive '#ident \"v1\"\n'", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idl);
    write("work/x.idl", c.idl);
    RepositoryServer server(orb());
    std::vector<std::string> arguments = server.options();
    arguments.insert(arguments.end(), {"--feed-ir", "x.idl"});
    const Outcome run = compile(arguments);
    if (c.error) {
      EXPECT_EQ(run.status, 1) << run;
      EXPECT_THAT(run.err, testing::MatchesRegex(std::string("x\\.idl:[0-9]+: ") + c.error + "\n"));
    } else {
      EXPECT_EQ(run.status, 0) << run;
    }
    for (const auto& [name, id] : c.ids) EXPECT_EQ(server.id(name), id) << name;
    EXPECT_EQ(server.stop(), 0);
  }
}

// The repository of a server of its own is fed twice with the same file: the second copy finds every definition
// there and brings it up to date. A union's discriminator declared inside it, and a struct holding a sequence of
// itself, come through whole.
TEST_F(ProgramTest, FeedingARemoteRepositoryTwiceKeepsOneCompleteCopy) {
  write("work/x.idl",
        "module M {\n"
        "  struct Node { long value; sequence<Node> children; };\n"
        "  union U switch (enum E {a, b}) { case a: long x; case b: Node n; };\n"
        "  interface I { U f(in Node n); };\n"
        "};\n");
  RepositoryServer server(orb());
  std::vector<std::string> arguments = server.options();
  arguments.insert(arguments.end(), {"--feed-ir", "x.idl"});
  for (int round = 0; round < 2; round++) {
    const Outcome run = compile(arguments);
    ASSERT_EQ(run.status, 0) << run;
  }
  CORBA::ContainedSeq_var all = server.repository()->contents(CORBA::dk_all, FALSE);
  ASSERT_EQ(all->length(), 1u);

  CORBA::Contained_var found = server.repository()->lookup("::M::Node");
  CORBA::StructDef_var node = CORBA::StructDef::_narrow(found.in());
  ASSERT_FALSE(CORBA::is_nil(node));
  CORBA::StructMemberSeq_var members = node->members();
  ASSERT_EQ(members->length(), 2u);
  CORBA::SequenceDef_var children = CORBA::SequenceDef::_narrow(members[1].type_def.in());
  ASSERT_FALSE(CORBA::is_nil(children));
  CORBA::IDLType_var element = children->element_type_def();
  EXPECT_TRUE(element->_is_equivalent(node.in()));
  CORBA::TypeCode_var type = node->type();
  EXPECT_EQ(type->member_count(), 2u);

  found = server.repository()->lookup("::M::U");
  CORBA::UnionDef_var u = CORBA::UnionDef::_narrow(found.in());
  ASSERT_FALSE(CORBA::is_nil(u));
  CORBA::IDLType_var discriminator = u->discriminator_type_def();
  CORBA::EnumDef_var e = CORBA::EnumDef::_narrow(discriminator.in());
  ASSERT_FALSE(CORBA::is_nil(e));
  CORBA::String_var e_id = e->id();
  EXPECT_STREQ(e_id.in(), "IDL:M/U/E:1.0");
  CORBA::EnumMemberSeq_var labels = e->members();
  ASSERT_EQ(labels->length(), 2u);
  EXPECT_STREQ(labels[1].in(), "b");
  CORBA::UnionMemberSeq_var cases = u->members();
  EXPECT_EQ(cases->length(), 2u);
  EXPECT_EQ(server.id("::M::I::f"), "IDL:M/I/f:1.0");

  // The repository is no contained definition: it knows no "describe".
  CORBA::Request_var describe = server.repository()->_request("describe");
  describe->set_return_type(CORBA::_tc_any);
  try {
    describe->invoke();
    ADD_FAILURE() << "describe answered";
  } catch (const CORBA::BAD_OPERATION& refused) {
    EXPECT_EQ(refused.minor(), 0u);
    EXPECT_EQ(refused.completed(), CORBA::COMPLETED_NO);
  }
  EXPECT_EQ(server.stop(), 0);
}

// Included definitions are translated always, but fed only when asked; else the repository fed must hold them.
TEST_F(ProgramTest, IncludedDefinitionsAreFedOnlyWhenAsked) {
  write("work/j.idl", "struct J { long a; };\n");
  write("work/k.idl", "#include \"j.idl\"\ninterface K { void f(in J j); };\n");
  RepositoryServer server(orb());
  const auto feed = [&](std::vector<std::string> options) {
    std::vector<std::string> arguments = server.options();
    arguments.insert(arguments.end(), options.begin(), options.end());
    return compile(arguments);
  };
  const Outcome missing = feed({"--do-not-feed-included-defs", "--feed-ir", "k.idl"});
  EXPECT_EQ(missing.status, 1) << missing;
  EXPECT_EQ(missing.err, "error in IR copy: IDL:J:1.0 does not exist in target\n");
  EXPECT_EQ(server.id("::J"), "");

  ASSERT_EQ(feed({"--feed-ir", "j.idl"}).status, 0);
  const Outcome fed = feed({"--do-not-feed-included-defs", "--feed-ir", "k.idl"});
  EXPECT_EQ(fed.status, 0) << fed;
  EXPECT_EQ(server.id("::K"), "IDL:K:1.0");
  EXPECT_EQ(server.stop(), 0);
}

// Without a file the compiler works on the repository the ORB names, on the container --repo-id chooses.
TEST_F(ProgramTest, WithoutAFileTheNamedRepositoryIsRead) {
  write("work/x.idl", "module M { interface I {}; };\n");
  RepositoryServer server(orb());
  std::vector<std::string> feed = server.options();
  feed.insert(feed.end(), {"--feed-ir", "x.idl"});
  ASSERT_EQ(compile(feed).status, 0);

  struct Case {
    const char* repo_id;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"IDL:M:1.0", 0, ""},
      {"IDL:M/I:1.0", 0, ""},
      {"IDL:nowhere:1.0", 1, "error: no module, interface or value type has the repository id IDL:nowhere:1.0\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = server.options();
    arguments.insert(arguments.end(), {"--codegen-idl", "--name", "n", "--repo-id", c.repo_id});
    const Outcome run = compile(arguments);
    EXPECT_EQ(run.status, c.status) << run;
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_EQ(files(), (std::vector<std::string>{"n.idl", "x.idl"}));
  EXPECT_EQ(server.stop(), 0);
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; i++) all += text;
  return all;
}

std::string nested_modules(int depth) {
  std::string text;
  for (int i = 0; i < depth; i++) text += "module M" + std::to_string(i) + " {\n";
  return text + "typedef long T;\n" + repeated("};\n", depth);
}

// Input a hundred thousand levels deep, or as long, ends with an answer and never with a signal: a chain of
// operators is evaluated, and nesting deeper than the bound is refused where the scanner meets it.
TEST_F(ProgramTest, DeepInputIsCompiledOrRefusedWithoutASignal) {
  constexpr int deep = 100000;
  struct Row {
    const char* what;
    std::string idl;
    int status;
    std::string message;  // the start of the error stream
  };
  const Row rows[] = {
      {"sum", "const long A = 1" + repeated("+1", deep - 1) + ";\n", 0, ""},
      {"or", "const long A = 1" + repeated("|1", deep - 1) + ";\n", 0, ""},
      {"parentheses", "const long A = " + repeated("(", deep) + "1" + repeated(")", deep) + ";\n", 1,
       "x.idl:1: '(' is nested deeper than 2000 levels\n"},
      {"sequences", "typedef " + repeated("sequence<", deep) + "long" + repeated(" >", deep) + " S;\n", 1,
       "x.idl:1: '<' is nested deeper than 2000 levels\n"},
      {"structs", repeated("struct S {\n", deep) + "long a;\n" + repeated("} s;\n", deep - 1) + "};\n", 1,
       "x.idl:2001: '{' is nested deeper than 2000 levels\n"},
      {"modules", nested_modules(deep), 1, "x.idl:2001: '{' is nested deeper than 2000 levels\n"},
      {"array dimensions", "typedef long A" + repeated("[1]", deep) + ";\n", 1,
       "x.idl:1: '[' is nested deeper than 2000 levels\n"},
      {"modules at the bound", nested_modules(2000), 0, ""},
      {"modules past the bound", nested_modules(2001), 1, "x.idl:2001: '{' is nested deeper than 2000 levels\n"},
  };
  for (const Row& row : rows) {
    write("work/x.idl", row.idl);
    const Outcome run = compile({"--name", "x", "--codegen-idl", "x.idl"});
    EXPECT_EQ(run.status, row.status) << row.what << "\n" << run;
    EXPECT_EQ(run.err.substr(0, row.message.size()), row.message) << row.what;
    if (row.status == 0) {
      EXPECT_EQ(run.err, "") << row.what;
    }
  }
  write("work/x.idl", "const long A = 1" + repeated("+1", deep - 1) + ";\n");
  ASSERT_EQ(compile({"--name", "y", "--codegen-idl", "x.idl"}).status, 0);
  std::ifstream written(work() + "/y.idl");
  const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_THAT(text, testing::HasSubstr("const long A = 100000;"));
}

// Types that share what they hold or inherit: each struct holds the one below twice, on a struct that holds a
// sequence of itself, and each interface and abstract value inherits from two that share a base. Followed as trees,
// sixty levels would be 2^60 structs or paths.
TEST_F(ProgramTest, DefinitionsThatShareTheirPartsCompileLevelByLevel) {
  std::string idl = "struct S0 { long a; sequence<S0> r; };\n";
  idl += "interface I0 {};\nabstract valuetype V0 {};\n";
  for (int i = 1; i <= 60; i++) {
    const std::string n = std::to_string(i);
    const std::string below = std::to_string(i - 1);
    idl += "struct S" + n + " { S" + below + " a; S" + below + " b; };\n";
    idl += "interface L" + n + " : I" + below + " {};\ninterface R" + n + " : I" + below + " {};\n";
    idl += "interface I" + n + " : L" + n + ", R" + n + " {};\n";
    idl += "abstract valuetype W" + n + " : V" + below + " {};\nabstract valuetype X" + n + " : V" + below + " {};\n";
    idl += "abstract valuetype V" + n + " : W" + n + ", X" + n + " {};\n";
  }
  idl += "valuetype Top : V60 { public S60 s; };\ninterface Use { S60 get(in Top t); };\n";
  write("work/x.idl", idl);
  const Outcome run = compile({"--name", "x", "x.idl"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.err, "");
  std::ifstream written(work() + "/x.h");
  const std::string header((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_THAT(header, testing::HasSubstr("struct S60"));
  EXPECT_THAT(header, testing::HasSubstr("class I60"));
  EXPECT_THAT(header, testing::HasSubstr("class Top"));
}

// A chain of typedefs nests no bracket, but each TypeCode holds the one before: the C++ back end writes the
// constants that the ORB can read back, and refuses the first that it could not.
TEST_F(ProgramTest, ATypeCodeConstantTheOrbCouldNotReadIsRefused) {
  std::string chain = "typedef long T0;\n";
  for (int i = 1; i < 2100; i++) chain += "typedef T" + std::to_string(i - 1) + " T" + std::to_string(i) + ";\n";
  write("work/x.idl", chain);
  EXPECT_EQ(compile({"--name", "x", "x.idl"}).status, 0);
  const Outcome run = compile({"--name", "x", "--typecode", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, "Error: '::T1999' is nested deeper than 2000 levels\n");
}

}  // namespace
