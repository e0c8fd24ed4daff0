// What the IDL back end does when it cannot write a file or a definition: it says so, keeps what was there, writes
// the rest and ends the compiler with status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "idl/program_support.h"

namespace {

using idltest::ProgramTest;
using idltest::RepositoryServer;

using IdlBackEndFailures = ProgramTest;

TEST_F(IdlBackEndFailures, AFileThatCannotBeReplacedStaysAsItWas) {
  write("work/x.idl", "interface I {};\n");
  // The target is a directory, so the finished text cannot be renamed over it.
  write("work/out.idl/keep", "kept");
  const Outcome run = compile({"--codegen-idl", "--name", "out", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_NE(run.err.find("error: cannot write out.idl"), std::string::npos) << run;
  EXPECT_EQ(files(), (std::vector<std::string>{"out.idl", "out.idl/keep", "x.idl"}));

  const Outcome nowhere = compile({"--codegen-idl", "--name", "no/such/dir/out", "x.idl"});
  EXPECT_EQ(nowhere.status, 1) << nowhere;
  EXPECT_NE(nowhere.err.find("error: cannot write no/such/dir/out.idl"), std::string::npos) << nowhere;
}

// A repository client can make what IDL cannot say: each such definition is named on the error stream and left out,
// and everything else is written.
TEST_F(IdlBackEndFailures, DefinitionsIdlCannotExpressAreLeftOutAndReported) {
  RepositoryServer server(orb());
  CORBA::Repository_ptr repository = server.repository();
  CORBA::StructDef_var empty = repository->create_struct("IDL:Empty:1.0", "Empty", "1.0", CORBA::StructMemberSeq());
  CORBA::EnumDef_var none = repository->create_enum("IDL:None:1.0", "None", "1.0", CORBA::EnumMemberSeq());
  CORBA::StructMemberSeq members(1);
  members.length(1);
  members[0].name = CORBA::string_dup("e");
  members[0].type = empty->type();
  members[0].type_def = CORBA::IDLType::_duplicate(empty.in());
  CORBA::StructDef_var user = repository->create_struct("IDL:User:1.0", "User", "1.0", members);
  CORBA::InterfaceDef_var i = repository->create_interface("IDL:I:1.0", "I", "1.0", CORBA::InterfaceDefSeq());
  CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
  CORBA::AliasDef_var alias = repository->create_alias("IDL:L:1.0", "L", "1.0", long_type);

  std::vector<std::string> arguments = server.options();
  arguments.insert(arguments.end(), {"--codegen-idl", "--name", "out"});
  const Outcome run = compile(arguments);
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err,
            "error: cannot write ::Empty as IDL: a struct needs a member\n"
            "error: cannot write ::None as IDL: an enum needs an enumerator\n"
            "error: cannot write ::User as IDL: it uses ::Empty, which is left out\n")
      << run;
  std::ifstream in(work() + "/out.idl");
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(text.find("interface I\n{\n};"), std::string::npos) << text;
  EXPECT_NE(text.find("typedef long L;"), std::string::npos) << text;
  EXPECT_EQ(text.find("Empty"), std::string::npos) << text;
  EXPECT_EQ(text.find("None"), std::string::npos) << text;
  EXPECT_EQ(text.find("User"), std::string::npos) << text;
  EXPECT_EQ(server.stop(), 0);
}

}  // namespace
