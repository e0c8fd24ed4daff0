#include "compile.h"

#include <zorv/ifr/interface_repository.h>

#include "back_ends.h"
#include "daemon/unusable_reference.h"
#include "syntax/idl_param.h"
#include "syntax/parser.h"
#include "syntax/preprocessor.h"
#include "translate/collect_import_preprocessor.h"
#include "translate/db.h"
#include "translate/idl_parser.h"
#include "translate/ir_copier.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "error: " << message << std::endl;
  std::exit(1);
}

// The repository of the ORB's "InterfaceRepository"; nil when it has none. One that cannot be reached, or that is
// gone, ends the compiler after the line that names it, before any work begins.
CORBA::Repository_ptr given_repository(CORBA::ORB_ptr orb) {
  try {
    CORBA::Repository_var repository = ZORV::named_interface_repository(orb);
    // A first call: a narrow that the reference's type answers does not reach the repository.
    if (!CORBA::is_nil(repository.in())) repository->def_kind();
    return repository._retn();
  } catch (const CORBA::SystemException& e) {
    CORBA::Object_var given = orb->resolve_initial_references("InterfaceRepository");
    ZORV::exit_unusable("InterfaceRepository", given.in(), e);
  }
}

// The preprocessor's output as the compiler's.
int preprocess_only(IDLParam& param) {
  if (param.input_file.empty()) fail("need file name for the preprocessor");
  Preprocessor cpp(param.cpp, idl_preprocessor_arguments(param));
  std::FILE* output = cpp.open(param.input_file);
  char buffer[8192];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, output)) > 0;) std::fwrite(buffer, 1, n, stdout);
  std::fflush(stdout);
  cpp.close();
  return 0;
}

// The prefix of generated files' names when no --name gave one: the file's name without directory and suffix.
void default_name_prefix(IDLParam& param) {
  if (param.input_file.empty() || param.name_prefix != param.input_file) return;
  std::string name = param.input_file.substr(param.input_file.rfind('/') + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  param.name_prefix = name;
}

// The container the back ends work on: the repository, or the container that --repo-id names in it.
CORBA::Container_ptr chosen_container(CORBA::Repository_ptr repository, const IDLParam& param) {
  if (param.repo_id.empty()) return CORBA::Container::_duplicate(repository);
  CORBA::Contained_var found = repository->lookup_id(param.repo_id.c_str());
  CORBA::Container_ptr container = CORBA::Container::_narrow(found.in());
  if (CORBA::is_nil(container)) fail("no module, interface or value type has the repository id " + param.repo_id);
  return container;
}

// Each chosen back end in turn; false when any failed or is not part of this program.
bool run_back_ends(CORBA::Container_ptr container, DB& db, IDLParam& param) {
  struct Choice {
    const char* name;
    bool IDLParam::*selected;
  };
  constexpr Choice choices[] = {{"c++", &IDLParam::codegen_cpp},
                                {"idl", &IDLParam::codegen_idl},
                                {"midl", &IDLParam::codegen_midl},
                                {"wsdl", &IDLParam::codegen_wsdl}};
  bool succeeded = true;
  for (const Choice& choice : choices) {
    if (!(param.*choice.selected)) continue;
    BackEnd* back_end = BackEnds::built_in().find(choice.name);
    if (!back_end) {
      std::cerr << "error: this compiler has no " << choice.name << " back end" << std::endl;
      succeeded = false;
    } else if (!back_end->generate(container, db, param)) {
      succeeded = false;
    }
  }
  return succeeded;
}

}  // namespace

int compile(CORBA::ORB_ptr orb, IDLParam& param) {
  if (param.cpp_only()) return preprocess_only(param);
  default_name_prefix(param);
  // Generated include lines name a system IDL file as its system directory finds it, without that directory.
  param.include_prefix_map.emplace(system_idl_directories(param).front(), "");

  DB db;
  CORBA::Repository_var repository;
  if (param.input_file.empty()) {
    repository = given_repository(orb);
    if (CORBA::is_nil(repository)) fail("no file given and no Interface Repository to read");
  } else {
    CORBA::Repository_var target;
    if (param.feed_ir) {
      target = given_repository(orb);
      if (CORBA::is_nil(target)) fail("no Interface Repository to feed");
    }
    // The top-level file is known by the name the preprocessor gets, which its line markers repeat.
    const std::string name = Preprocessor::source_name(param.input_file);
    db.set_toplevel_fname(name);
    Preprocessor cpp(param.cpp, idl_preprocessor_arguments(param));
    Parser parser(cpp.open(param.input_file), name.c_str());
    parser.parse();
    cpp.close();

    // The process's own repository holds the included definitions too, so that the file's own can refer to them;
    // --do-not-feed-included-defs keeps them out of the repository fed, which must hold them already.
    IDLParam translation = param;
    translation.feed_included_defs = true;
    repository = ZORV::create_interface_repository(orb, FALSE);
    IDLParser(db, translation).collect(repository.in(), parser.getRootNode());
    db.set_repoids(repository.in());

    if (param.feed_ir) CORBA::Container_var fed = IRCopier(db, param, target.in(), repository.in());
  }

  CORBA::Container_var container = chosen_container(repository.in(), param);
  return run_back_ends(container.in(), db, param) ? 0 : 1;
}
