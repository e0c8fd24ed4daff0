// IDL files through the system's preprocessor and the parser, as the compiler reads them.
#include <gtest/gtest.h>

#include "idl_support.h"
#include "syntax/idl_param.h"
#include "syntax/preprocessor.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory and makes it the process's current one, so the IDL files go by
// relative names, and line markers and error messages show exactly those names.
class PreprocessorTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "idlcppXXXXXX";
    // mkdtemp writes the name it chose over the six X's, so it needs the string's own buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Step out first, or the process would be left in a directory that no longer exists.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir_);
  }

  static void write(const fs::path& file, const std::string& text) {
    // A bare name such as "x.idl" has an empty parent path, which create_directories does not
    // accept.
    fs::create_directories(file.parent_path().empty() ? "." : file.parent_path());
    std::ofstream(file) << text;
  }

  // Preprocesses and parses file as the compiler does; the tree stays with the returned parser.
  std::unique_ptr<Parser> compile(const std::string& file, std::vector<std::string> arguments = {}) {
    // Held in the fixture, so that the pointer given to the parser stays valid after this call;
    // the next compile() replaces it.
    name_ = Preprocessor::source_name(file);
    Preprocessor cpp(IDLParam::default_cpp, std::move(arguments));
    std::FILE* output = cpp.open(file);
    auto parser = std::make_unique<Parser>(output, name_.c_str());
    parser->parse();
    cpp.close();
    return parser;
  }

  fs::path dir_;
  std::string name_;
};

// Eleven newlines span twelve lines. GNU cpp replaces so long a gap with a line marker, which then
// falls in the middle of the list around it.
const std::string twelve_line_comment = "/*\n\n\n\n\n\n\n\n\n\n\n*/";

TEST_F(PreprocessorTest, LongCommentsInsideListsParseAndLaterLinesStayRight) {
  write("x.idl", "enum E {" + twelve_line_comment + " A, B };\n" +                                // lines 1-12
                     "union U switch (long) {" + twelve_line_comment + " case 1: long a; };\n" +  // 13-24
                     "interface I { void unix(in long linux," + twelve_line_comment + " in long b); };\n" +  // 25-36
                     "struct S { long x; };\n");                                                             // 37
  auto parser = compile("x.idl");
  EXPECT_EQ(idltest::dump(parser->getRootNode()).find("t_include"), std::string::npos);
  // Definitions form a chain: branch 1 is the definition, branch 2 the rest. Three steps pass the
  // enum, union and interface.
  const ParseNode* s = parser->getRootNode()->getBranch(2)->getBranch(2)->getBranch(2)->getBranch(1);
  ASSERT_EQ(s->getType(), struct_type);
  EXPECT_EQ(s->getLineNo(), 37);
  EXPECT_STREQ(s->getFname(), "x.idl");
  EXPECT_TRUE(s->is_toplevel());

  write("y.idl", "enum E {" + twelve_line_comment + " A };\n\n$\n");
  EXPECT_EXIT(compile("y.idl"), testing::ExitedWithCode(1), "^y.idl:14: parse error before '\\$'\n$");
}

TEST_F(PreprocessorTest, NamesWithBlanksAndShellCharactersReachThePreprocessorWhole) {
  write("a b;c/inc.idl", "struct Inc { long a; };\n");
  write("a b;c/top $x.idl", "#include \"inc.idl\"\n#include <inc.idl>\nstruct Top { Inc i; };\n");
  // The quoted include is found beside the including file, the other through -I; either argument,
  // split at its blank, would leave a stray word.
  auto parser = compile("a b;c/top $x.idl", {"-Ia b;c", "-DX=a b"});
  const std::string tree = idltest::dump(parser->getRootNode());
  EXPECT_NE(tree.find("struct_type (Inc)"), std::string::npos);
  EXPECT_NE(tree.find("t_include (# 1 \"a b;c/inc.idl\" 1\n)"), std::string::npos);
  EXPECT_NE(tree.find("struct_type (Top)"), std::string::npos);
}

TEST_F(PreprocessorTest, AFileNamedLikeAnOptionIsReadAsAFile) {
  write("-x.idl", "struct S { long a; };\n");
  auto parser = compile("-x.idl");
  // The "./" in front keeps the dash from starting an option.
  EXPECT_EQ(name_, "./-x.idl");
  EXPECT_TRUE(parser->getRootNode()->getBranch(1)->is_toplevel());
}

TEST_F(PreprocessorTest, APreprocessorThatFailsEndsTheCompilation) {
  write("x.idl", "#include \"missing.idl\"\nstruct S { long a; };\n");
  // No "^" here: the preprocessor's own complaint comes first on the error stream.
  EXPECT_EXIT(compile("x.idl"), testing::ExitedWithCode(1), "error: preprocessor failed\n$");
  write("e.idl", "struct S { long a; };\n#error stop\n");
  EXPECT_EXIT(compile("e.idl"), testing::ExitedWithCode(1), "error: preprocessor failed\n$");
  EXPECT_EXIT(compile("absent.idl"), testing::ExitedWithCode(1), "error: preprocessor failed\n$");
  // "true" succeeds but writes nothing, and open() alone must refuse that.
  EXPECT_EXIT(
      {
        Preprocessor silent("true", {});
        silent.open("x.idl");
      },
      testing::ExitedWithCode(1), "^error: cannot execute true x.idl\n$");
  EXPECT_EXIT(
      {
        Preprocessor cpp("no-such-preprocessor-program -E", {});
        cpp.open("x.idl");
      },
      testing::ExitedWithCode(1), "^error: cannot execute no-such-preprocessor-program -E x.idl\n$");
}

TEST_F(PreprocessorTest, CommandTextSplitsAtBlanks) {
  // Runs of blanks and tabs, also at either end, yield no empty words.
  EXPECT_EQ(Preprocessor::split_command("  cpp\t-x c  -undef "),
            (std::vector<std::string>{"cpp", "-x", "c", "-undef"}));
  EXPECT_TRUE(Preprocessor::split_command("").empty());
}

}  // namespace
