// The import statement through the compiler program: files found on the include path, each translated once, and
// the containers that the ORB's repository holds copied from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_support.h"

namespace {

using idltest::ProgramTest;
using idltest::RepositoryServer;

TEST_F(ProgramTest, AnImportFoundNowhereListsTheLocationsTried) {
  write("work/x.idl", "import ::A::B;\n");
  const Outcome run = compile({"--name", "x", "--codegen-idl", "-I", "idl", "-I", ".", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err,
            "x.idl:1: cannot import '::A::B': no entry in Repository and no file\n"
            "The following locations were tried:\n"
            "  idl/A/B.idl\n"
            "  A/B.idl\n");
}

TEST_F(ProgramTest, AnImportBelowTheFileLevelIsRefused) {
  write("work/A.idl", "module A { struct S { long x; }; };\n");
  write("work/x.idl", "module M {\n  import ::A;\n};\n");
  const Outcome run = compile({"--name", "x", "--codegen-idl", "-I.", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, "x.idl:2: import statement not at toplevel\n");
}

// Files that import each other, and one imported twice, are each translated once; every file keeps its own prefix.
TEST_F(ProgramTest, ImportedFilesAreTranslatedOnceWithPrefixesOfTheirOwn) {
  write("work/idl/A.idl",
        "import ::B;\n"
        "#pragma prefix \"a.org\"\n"
        "module A { struct SA { long x; }; };\n");
  write("work/idl/B.idl", "import ::A;\nmodule B { struct SB { long y; }; };\n");
  write("work/x.idl",
        "#pragma prefix \"x.org\"\n"
        "import ::A;\n"
        "import ::B;\n"
        "interface I { void f(in A::SA a, in B::SB b); };\n");
  RepositoryServer server(orb());
  std::vector<std::string> arguments = server.options();
  arguments.insert(arguments.end(), {"--feed-ir", "-I", "idl", "x.idl"});
  const Outcome run = compile(arguments);
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_EQ(server.id("::A::SA"), "IDL:a.org/A/SA:1.0");
  EXPECT_EQ(server.id("::B::SB"), "IDL:B/SB:1.0");
  EXPECT_EQ(server.id("::I"), "IDL:x.org/I:1.0");

  // The second time the ORB's repository holds both modules: they are copied from there, not read again.
  std::filesystem::remove_all(work() + "/idl");
  const Outcome again = compile(arguments);
  EXPECT_EQ(again.status, 0) << again;
  EXPECT_EQ(server.stop(), 0);
}

TEST_F(ProgramTest, ImportsFromTheOrbsRepositoryNeedItAndAContainerInIt) {
  write("work/x.idl", "import \"IDL:A:1.0\";\n");
  const Outcome run = compile({"--name", "x", "--codegen-idl", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, "x.idl:1: cannot import 'IDL:A:1.0': no Interface Repository\n");

  RepositoryServer server(orb());
  std::vector<std::string> arguments = server.options();
  arguments.insert(arguments.end(), {"--feed-ir", "x.idl"});
  const Outcome missing = compile(arguments);
  EXPECT_EQ(missing.status, 1) << missing;
  EXPECT_EQ(missing.err, "x.idl:1: cannot import 'IDL:A:1.0': not found in Interface Repository\n");

  // What the repository holds must be a container, whether named by id or by name.
  write("work/c.idl", "const long C = 1;\n");
  arguments.back() = "c.idl";
  ASSERT_EQ(compile(arguments).status, 0);
  const std::pair<const char*, const char*> imports[] = {{"\"IDL:C:1.0\"", "IDL:C:1.0"}, {"::C", "::C"}};
  for (const auto& [import, name] : imports) {
    write("work/x.idl", std::string("import ") + import + ";\n");
    arguments.back() = "x.idl";
    const Outcome constant = compile(arguments);
    EXPECT_EQ(constant.status, 1) << constant;
    EXPECT_EQ(constant.err, std::string("x.idl:1: cannot import '") + name + "': non-container object\n");
  }
  EXPECT_EQ(server.stop(), 0);
}

}  // namespace
