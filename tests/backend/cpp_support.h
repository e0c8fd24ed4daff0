// What the tests of the C++ back end share: a directory of the test's own in which the compiler runs, the generated
// files are compiled with a main program against the built library, and that program runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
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

  // Compiles and links the sources as build_and_run does, into the program that run_built runs. The tests' support
  // headers are on the include path, as "support/...".
  Outcome build(const std::vector<std::string>& sources, const char* standard = "c++20") const {
    std::vector<std::string> words{CXX,       std::string("-std=") + standard,
                                   "-Wall",   "-Wextra",
                                   "-Werror", "-O0",
                                   "-I",      work_,
                                   "-I",      ZORV_INCLUDE,
                                   "-I",      ZORV_BUILD_INCLUDE,
                                   "-I",      ZORV_TESTS};
    std::istringstream sanitize(SANITIZE_FLAGS);
    for (std::string flag; sanitize >> flag;) words.push_back(flag);
    for (const std::string& source : sources) words.push_back(path(source));
    words.insert(words.end(), {ZORV_LIBRARY, std::string("-Wl,-rpath,") + ZORV_LIBRARY_DIR, "-o", built_program()});
    const Outcome compiled = run(words);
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

  ScratchDir scratch_;
  const std::string work_ = [this] {
    const std::string dir = scratch_.path("work/");
    std::filesystem::create_directory(dir);
    return dir;
  }();
};

class CppBackEndTest : public testing::Test, public Workspace {};

}  // namespace cpptest
