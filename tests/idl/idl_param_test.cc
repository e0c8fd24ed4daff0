// The compiler's command line.
#include <gtest/gtest.h>

#include "syntax/idl_param.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A mutable argument vector, as main receives it.
class Args {
 public:
  // The order matters: the program name goes in first, and pointers are taken only when words_ has
  // its final size, because a later insertion could move the strings. The closing null stands at
  // argv[argc], as main guarantees.
  explicit Args(std::vector<std::string> words) : words_(std::move(words)) {
    words_.insert(words_.begin(), "zorv-idl");
    for (std::string& word : words_) argv_.push_back(word.data());
    argv_.push_back(nullptr);
  }
  // Counts the program name but not the closing null, so one file name gives 2.
  int argc() const { return static_cast<int>(words_.size()); }
  char** argv() { return argv_.data(); }

 private:
  std::vector<std::string> words_;
  // Points into the strings of words_, so those must not be changed in length or number
  // afterwards. A copy of the object would still point at the strings of the original.
  std::vector<char*> argv_;
};

// Builds the parameters as main would, from words without the program name. Each argument block is
// kept until the program ends, so the result may be used after the call.
IDLParam read(std::vector<std::string> words) {
  static std::vector<std::unique_ptr<Args>> kept;  // the block points into the vector
  kept.push_back(std::make_unique<Args>(words));
  return IDLParam(kept.back()->argc(), kept.back()->argv());
}

// An object built without arguments has no back end chosen. Reading a command line that names none
// turns the C++ one on, which is why codegen_cpp differs between the two halves.
TEST(IDLParamTest, DefaultsRunTheSystemPreprocessorAndTheCppBackEnd) {
  const IDLParam defaults;
  EXPECT_EQ(defaults.cpp, "cpp -x c -undef -nostdinc");
  EXPECT_FALSE(defaults.codegen_cpp);
  EXPECT_TRUE(defaults.poa && defaults.poa_stubs && defaults.feed_included_defs && defaults.query_server_for_narrow);
  EXPECT_EQ(defaults.cpp_suffix, "cc");
  EXPECT_EQ(defaults.skel_suffix, "_skel");

  const IDLParam file = read({"x.idl"});
  EXPECT_TRUE(file.codegen_cpp);
  EXPECT_EQ(file.input_file, "x.idl");
  EXPECT_EQ(file.name_prefix, "x.idl");
  EXPECT_EQ(file.argc, 2);
}

// Values may follow their option directly or as the next word. Directories gain a closing slash,
// except that "." stays as it is in the argument and becomes an empty include path.
TEST(IDLParamTest, PreprocessorArgumentsKeepEachValueWhole) {
  const IDLParam p = read({"-Idir", "-I", "a b;c", "-I.", "-DX=1", "-D", "Y=$(z)", "-B", "./base/./x", "x.idl"});
  EXPECT_EQ(p.cpp_args, " -Idir/ -Ia b;c/ -I. -DX=1 -DY=$(z)");
  // The list holds one element per argument, so a space, semicolon or $( ) in a value cannot split
  // it. The joined string above no longer shows those borders.
  EXPECT_EQ(p.cpp_arg_list, (std::vector<std::string>{"-Idir/", "-Ia b;c/", "-I.", "-DX=1", "-DY=$(z)"}));
  EXPECT_EQ(p.include_paths, (std::vector<std::string>{"dir/", "a b;c/", ""}));
  // The "./" parts are dropped and a slash is added: ./base/./x becomes base/x/.
  EXPECT_EQ(p.base_dir, "base/x/");
  EXPECT_FALSE(p.cpp_only());
  EXPECT_TRUE(read({"-E", "x.idl"}).cpp_only());
  EXPECT_EQ(read({"--cpp", "my cpp -P", "x.idl"}).cpp, "my cpp -P");
}

TEST(IDLParamTest, OptionsSetTheirFields) {
  const IDLParam p = read({"--any", "--pseudo", "--windows-dll", "myLib", "--output-dir", "out", "--no-poa",
                           "--typecode", "--no-typecode", "--do-not-feed-included-defs", "--name=n", "x.idl"});
  EXPECT_TRUE(p.any);
  EXPECT_TRUE(p.typecode);  // --any implies it, whatever came later
  EXPECT_FALSE(p.query_server_for_narrow);
  // The library name is put in upper case to form the prefix.
  EXPECT_EQ(p.dll_prefix, "MYLIB");
  EXPECT_TRUE(p.windows_dll);
  EXPECT_EQ(p.output_dir, "out/");
  EXPECT_FALSE(p.poa);
  EXPECT_FALSE(p.feed_included_defs);
  EXPECT_EQ(p.name_prefix, "n");
}

// With -I idl, the leading idl/ is removed from idl/a/b.idl. A prefix then goes in front, and a
// postfix goes between the directory and the file name, giving a/sub/b.idl. An absolute path
// outside the include directories is left alone. With --no-paths only the part after the last
// slash remains, which is empty for "a/".
TEST(IDLParamTest, IncludePathsAreRewrittenByTheirDirectory) {
  struct Case {
    std::vector<std::string> words;
    const char* path;
    const char* rewritten;
  };
  for (const Case& c :
       {Case{{"-I", "idl", "x.idl"}, "idl/a/b.idl", "a/b.idl"},
        Case{{"-I", "idl", "--include-prefix", "gen", "x.idl"}, "idl/a/b.idl", "gen/a/b.idl"},
        Case{{"-I", "idl", "--include-postfix", "sub", "x.idl"}, "idl/a/b.idl", "a/sub/b.idl"},
        Case{{"-I.", "x.idl"}, "./a/./b.idl", "a/b.idl"}, Case{{"-I.", "x.idl"}, "/usr/x.idl", "/usr/x.idl"},
        Case{{"--no-paths", "x.idl"}, "a/b/c.idl", "c.idl"}, Case{{"--no-paths", "x.idl"}, "a/", ""}}) {
    EXPECT_EQ(read(c.words).rewrite_include_path(c.path), c.rewritten) << c.path;
  }
}

struct FailureCase {
  std::vector<std::string> words;
  int status;
  const char* message;
};

class IDLParamFailure : public testing::TestWithParam<FailureCase> {};

// Reading these command lines exits instead of returning, so each runs in a child process whose
// status and error output are checked.
TEST_P(IDLParamFailure, EndsTheProgramWithItsMessage) {
  EXPECT_EXIT(read(GetParam().words), testing::ExitedWithCode(GetParam().status), GetParam().message);
}

// Position counts: a file name before the options ends in the usage text, and --include-postfix
// needs an -I ahead of it. The --no-exceptions case also passes --name, since --codegen-idl has an
// error of its own without it. Asking for --help exits with status 1 too.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, IDLParamFailure,
    testing::Values(FailureCase{{}, 1, "^usage: zorv-idl \\[<options>\\] \\[<file>\\]\npossible <options> are:\n"},
                    FailureCase{{"x.idl", "--codegen-idl"}, 1, "^usage: "},
                    FailureCase{{"--poa=1", "x.idl"}, 1, "^unexpected argument for option --poa\nusage: "},
                    FailureCase{{"--bogus", "x.idl"}, 1, "^unknown option: --bogus\nusage: "},
                    FailureCase{{"--include-postfix", "p", "-I", "d", "x.idl"}, 1, "^usage: "},
                    FailureCase{{"--codegen-idl", "x.idl"}, 1, "^error: use --name to specify a filename prefix\n$"},
                    FailureCase{{"--feed-ir"}, 1, "^error: need file name for --feed-ir\n$"},
                    FailureCase{{"--pseudo"}, 1, "^usage: "},
                    FailureCase{{"--no-exceptions", "--codegen-idl", "--name", "n", "x.idl"},
                                1,
                                "^error: --no-exceptions can only be used in conjunction with --codegen-c\\+\\+\n$"},
                    FailureCase{{"--boa", "x.idl"}, 1, "^error: --boa option is no longer supported\n"},
                    FailureCase{{"--help"}, 1, "    --no-vc-sequence-reference-bug-workaround\n$"}));

TEST(IDLParamTest, VersionAndConfigurationGoToTheStandardOutput) {
  // Exit tests match only the error output, so the child sends std::cout there first. The change
  // is made in the child and does not reach the other tests.
  EXPECT_EXIT(
      {
        std::cout.rdbuf(std::cerr.rdbuf());
        read({"--version"});
      },
      testing::ExitedWithCode(0), "^ZORV Version [0-9]+\\.[0-9]+");
  EXPECT_EXIT(
      {
        std::cout.rdbuf(std::cerr.rdbuf());
        read({"--config"});
      },
      testing::ExitedWithCode(0), "^ZORV version\\.+: [0-9.]+\\(MT\\)\nsupported CORBA version: ");
}

TEST(IDLParamTest, WarningsLetTheRunGoOn) {
  // Capturing has to begin before the command line is read, because the warnings are written
  // during that call.
  testing::internal::CaptureStderr();
  const IDLParam p = read({"--no-boa", "--relative-paths", "--codegen-wsdl", "x.idl"});
  const std::string warnings = testing::internal::GetCapturedStderr();
  // --no-boa only warns and leaves the field false, whereas --boa ends the program.
  EXPECT_FALSE(p.boa);
  EXPECT_NE(warnings.find("warning: --no-boa option is ignored\n"), std::string::npos);
  EXPECT_NE(warnings.find("WARNING: from the IDL compiler command-line.\n"), std::string::npos);
  EXPECT_NE(warnings.find("warning: --codegen-wsdl without --wsdl-map: wsdl services not emitted\n"),
            std::string::npos);
}

}  // namespace
