// Compiles arbitrary text as a preprocessed IDL file: the front end parses it and enters it into a repository of
// this process, then the C++, IDL, MIDL and WSDL back ends write their files into a scratch directory, emptied
// after each input. The text goes straight to the parser, so no preprocessor runs.
//
// The compiler ends the process where it finds an error in the IDL. Here that end returns to the input's start
// instead: this program's exit jumps back while an input is compiled, and the input's own objects, which this
// program holds, are released there. What the compiler's frames held in between is lost (leak detection is off for
// this target), and the descriptors they opened are closed.
#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>
#include <zorv/core/orb.h>
#include <zorv/ifr/interface_repository.h>

#include <setjmp.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "backend/cpp/code_gen_cpp.h"
#include "backend/idl/code_gen_idl.h"
#include "backend/midl/code_gen_midl.h"
#include "backend/wsdl/code_gen_wsdl.h"
#include "syntax/idl_param.h"
#include "syntax/parser.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

namespace {

CORBA::ORB_ptr orb = nullptr;
std::filesystem::path scratch;

sigjmp_buf compile_start;
bool compiling = false;

// What one input's compilation uses, held here so that it is released also after an error.
struct Compilation {
  std::string text;
  std::FILE* input = nullptr;
  IDLParam param;
  DB db;
  std::unique_ptr<Parser> parser;
  CORBA::Repository_var repository;

  ~Compilation() {
    parser.reset();
    if (input) std::fclose(input);
  }
};

std::set<int> open_descriptors() {
  std::set<int> open;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      const int fd = std::atoi(entry->d_name);
      if (fd != own) open.insert(fd);
    }
    ::closedir(dir);
  }
  return open;
}

void compile(Compilation& c) {
  c.input = ::fmemopen(c.text.data(), c.text.size(), "r");
  if (!c.input) return;
  c.param.codegen_cpp = c.param.codegen_idl = c.param.codegen_midl = c.param.codegen_wsdl = true;
  c.param.any = c.param.typecode = true;
  // Every back end writes the files it names after this prefix.
  c.param.name_prefix = (scratch / "x").string();
  c.db.set_toplevel_fname("x.idl");
  c.parser = std::make_unique<Parser>(c.input, "x.idl");
  c.parser->parse();
  c.repository = ZORV::create_interface_repository(orb, FALSE);
  IDLParser(c.db, c.param).collect(c.repository.in(), c.parser->getRootNode());
  c.db.set_repoids(c.repository.in());
  for (auto generate : {generate_cpp, generate_idl, generate_midl, generate_wsdl}) {
    generate(c.repository.in(), c.db, c.param);
  }
}

}  // namespace

// The frames that an error leaves hold memory that nothing frees; only descriptors are taken back.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

// The compiler's end after an error, while an input is compiled.
extern "C" void exit(int status) noexcept {
  if (compiling) ::siglongjmp(compile_start, 1);
  static auto real = reinterpret_cast<void (*)(int)>(::dlsym(RTLD_NEXT, "exit"));
  real(status);
  std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  int argc = 1;
  char name[] = "idl_fuzzer";
  char* argv[] = {name, nullptr};
  orb = CORBA::ORB_init(argc, argv);
  std::string dir = (std::filesystem::temp_directory_path() / "idl_fuzzer.XXXXXX").string();
  if (!::mkdtemp(dir.data())) std::abort();
  scratch = dir;
  std::atexit([] { std::filesystem::remove_all(scratch); });
  // The compiler's messages about each input are of no use here.
  std::cerr.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto c = std::make_unique<Compilation>();
  c->text.assign(reinterpret_cast<const char*>(data), size);
  const std::set<int> descriptors_before = open_descriptors();
  if (sigsetjmp(compile_start, 0) == 0) {
    compiling = true;
    compile(*c);
    compiling = false;
  } else {
    compiling = false;
    for (int fd : open_descriptors()) {
      if (!descriptors_before.count(fd)) ::close(fd);
    }
  }
  c.reset();
  for (const auto& entry : std::filesystem::directory_iterator(scratch)) std::filesystem::remove_all(entry.path());
  return 0;
}
