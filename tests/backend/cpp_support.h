// What the tests of the C++ back end share: a directory of the test's own in which the compiler runs, the generated
// files are compiled with a main program against the built library, and that program runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace cpptest {

// What one child process did.
// A directory of its own in which the compiler runs and generated code is built and run.
class Workspace {
 public:
  void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string path(const std::string& name) const { return work_ + name; }

  // The files the test's directory holds, sorted.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs the IDL compiler in the test's directory.
  Outcome idl(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), ZORV_IDL);
    return run(arguments);
  }

  // Compiles the sources of the test's directory with the project's warnings as errors, as the standard names
  // (c++17 or c++20), links them against the library and runs the program; a failed compilation is a test failure.
  Outcome build_and_run(const std::vector<std::string>& sources, const char* standard = "c++20") const {
    const Outcome compiled = build(sources, standard);
    return compiled.status == 0 ? run_built() : compiled;
  }

  // Compiles the IDL text as stem.idl twice, plainly into a program of C++17 and with --any into one of C++20, whose
  // main is the checks, followed the second time by the any_checks; each must run clean. The prelude comes before
  // the generated header and source.
  void check_in_both_standards(const std::string& stem, const std::string& idl_text, const std::string& checks,
                               const std::string& any_checks, const std::string& prelude = "") const {
    struct Case {
      std::vector<std::string> options;
      const char* standard;
      bool any;
    };
    const Case cases[] = {
        {{}, "c++17", false},
        {{"--any"}, "c++20", true},
    };
    write(stem + ".idl", idl_text);
    write("unit.cc", prelude + "#include \"" + stem + ".cc\"\n");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.standard);
      std::vector<std::string> arguments = c.options;
      arguments.push_back(stem + ".idl");
      const Outcome generated = idl(arguments);
      ASSERT_EQ(generated.status, 0) << generated;
      write("main.cc",
            prelude + "#include \"" + stem + ".h\"\n" + checks + (c.any ? any_checks : "") + "  return failures;\n}\n");
      const Outcome ran = build_and_run({"unit.cc", "main.cc"}, c.standard);
      EXPECT_EQ(ran.status, 0) << ran;
      EXPECT_EQ(ran.out, "");
    }
  }

  // The compiler that builds the generated code, and flags it adds to the project's warnings: the library's own
  // compiler unless a test names another. Only the library's compiler takes its sanitizers, whose run-time another
  // compiler's objects cannot share, so those a test only compiles.
  struct Compiler {
    std::string program = CXX;
    std::vector<std::string> flags;
  };
  void compile_with(Compiler compiler) { compiler_ = std::move(compiler); }

  // Compiles and links the sources as build_and_run does, into the program that run_built runs; without link, only
  // compiles them. The tests' support headers are on the include path, as "support/...". The sources compile at
  // once, each in a process of its own.
  Outcome build(const std::vector<std::string>& sources, const char* standard = "c++20", bool link = true) const {
    std::vector<std::string> flags{std::string("-std=") + standard,
                                   "-Wall",
                                   "-Wextra",
                                   "-Werror",
                                   "-O0",
                                   "-I",
                                   work_,
                                   "-I",
                                   ZORV_INCLUDE,
                                   "-I",
                                   ZORV_BUILD_INCLUDE,
                                   "-I",
                                   ZORV_TESTS};
    flags.insert(flags.end(), compiler_.flags.begin(), compiler_.flags.end());
    std::vector<std::string> sanitize_flags;
    std::istringstream sanitize(compiler_.program == CXX ? SANITIZE_FLAGS : "");
    for (std::string flag; sanitize >> flag;) sanitize_flags.push_back(flag);
    flags.insert(flags.end(), sanitize_flags.begin(), sanitize_flags.end());

    std::vector<std::string> linking{compiler_.program};
    linking.insert(linking.end(), sanitize_flags.begin(), sanitize_flags.end());
    std::vector<std::future<Outcome>> compiles;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const std::string object = scratch_.path("object" + std::to_string(i) + ".o");
      std::vector<std::string> words{compiler_.program};
      words.insert(words.end(), flags.begin(), flags.end());
      words.insert(words.end(), {"-c", path(sources[i]), "-o", object});
      linking.push_back(object);
      compiles.push_back(std::async(std::launch::async, [this, words, i] {
        const std::string stream = "compile" + std::to_string(i);
        return run_program(words, work_, scratch_.path(stream + ".out"), scratch_.path(stream + ".err"));
      }));
    }
    Outcome compiled{0, {}, {}};
    for (auto& compile : compiles) {
      const Outcome one = compile.get();
      if (one.status != 0 && compiled.status == 0) compiled = one;
    }
    if (compiled.status == 0 && link) {
      linking.insert(linking.end(),
                     {ZORV_LIBRARY, std::string("-Wl,-rpath,") + ZORV_LIBRARY_DIR, "-o", built_program()});
      compiled = run(linking);
    }
    if (compiled.status != 0) ADD_FAILURE() << "the generated code does not compile:\n" << compiled;
    return compiled;
  }
  std::string built_program() const { return path("program"); }
  Outcome run_built(const std::vector<std::string>& arguments = {}) const {
    std::vector<std::string> words{built_program()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return run(words);
  }

 private:
  Outcome run(const std::vector<std::string>& arguments) const {
    return run_program(arguments, work_, scratch_.path("stdout"), scratch_.path("stderr"));
  }

  Compiler compiler_;
  ScratchDir scratch_;
  const std::string work_ = [this] {
    const std::string dir = scratch_.path("work/");
    std::filesystem::create_directory(dir);
    return dir;
  }();
};

class CppBackEndTest : public testing::Test, public Workspace {};

}  // namespace cpptest
