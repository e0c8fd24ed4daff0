// The import statement: the container it names is copied from the ORB's interface repository when that holds it,
// else the IDL file named after it is found on the include path, preprocessed, parsed and translated into the
// compilation's own repository. A compilation imports each file once: the files imported or being imported are
// remembered by real path, the top-level file among them, so that files importing each other end.
#include <CORBA.h>
#include <zorv/base/assert.h>
#include <zorv/base/immortal.h>
#include <zorv/core/orb.h>
#include <zorv/ifr/interface_repository.h>

#include "syntax/idl_error.h"
#include "syntax/idl_param.h"
#include "syntax/parse_node.h"
#include "syntax/parser.h"
#include "syntax/preprocessor.h"
#include "translate/collect_import_preprocessor.h"
#include "translate/db.h"
#include "translate/idl_parser.h"
#include "translate/ir_copier.h"

#include <unistd.h>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The ORB's interface repository; nil when it names none.
CORBA::Repository_ptr orb_repository() {
  CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", TRUE);
  return ZORV::named_interface_repository(orb.in());
}

// ::A::B is looked for as A/B.idl.
std::string file_name_of(const std::string& scoped_name) {
  std::string_view rest = scoped_name;
  if (rest.starts_with("::")) rest.remove_prefix(2);
  std::string name;
  for (auto at = rest.find("::"); at != std::string_view::npos; at = rest.find("::")) {
    name.append(rest.substr(0, at)).push_back('/');
    rest.remove_prefix(at + 2);
  }
  return name.append(rest).append(".idl");
}

// The name of an imported file for its parse: the scanner's globals may point to it for the rest of the run.
const char* kept_name(const std::string& name) {
  static ZORV::Immortal<std::set<std::string>> names;
  return names->insert(name).first->c_str();
}

// The path itself when it cannot be resolved (it was just found, so that is a race at most).
std::string real_path(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

void IDLParser::collectImport(CORBA::Container_ptr container, ParseNode* node) {
  ZORV_ASSERT(node->getType() == t_import);
  ParseNode* imported = node->getBranch(1);
  ZORV_ASSERT(imported && (imported->getType() == scoped_name || imported->getType() == string_literals) &&
              imported->getIdent());
  const std::string name = imported->getIdent();
  current_parse_node(imported);
  if (container->def_kind() != CORBA::dk_Repository) IDLError(40, imported).report();

  CORBA::Repository_var source = orb_repository();
  CORBA::Contained_var found;
  if (imported->getType() == string_literals) {
    // A repository id names no file.
    if (CORBA::is_nil(source)) IDLError(36, imported, {name}).report();
    found = source->lookup_id(name.c_str());
    if (CORBA::is_nil(found)) IDLError(37, imported, {name}).report();
  } else if (!CORBA::is_nil(source)) {
    found = source->lookup(name.c_str());
  }
  if (!CORBA::is_nil(found)) {
    CORBA::Container_var scope = CORBA::Container::_narrow(found.in());
    if (CORBA::is_nil(scope)) IDLError(39, imported, {name}).report();
    CORBA::Container_var copy = IRCopier(db, param, repository.in(), scope.in());
    ZORV_ASSERT(!CORBA::is_nil(copy));
    return;
  }

  const std::string relative = file_name_of(name);
  std::vector<std::string> tried;
  std::string file;
  for (const std::string& dir : param.include_paths) {
    std::string candidate = dir;
    if (!candidate.empty() && candidate.back() != '/') candidate += '/';
    candidate += relative;
    tried.push_back(candidate);
    if (::access(candidate.c_str(), F_OK) == 0) {
      file = candidate;
      break;
    }
  }
  if (file.empty()) {
    std::cerr << IDLError(38, imported, {name}) << "\nThe following locations were tried:\n";
    for (const std::string& candidate : tried) std::cerr << "  " << candidate << '\n';
    std::cerr.flush();
    std::exit(1);
  }

  db.enter_imported_file(real_path(db.get_toplevel_fname()));
  if (!db.enter_imported_file(real_path(file))) return;

  // Imports run the system's preprocessor whatever "--cpp" says, and its failure stops the compilation before
  // anything of its output is translated.
  Preprocessor cpp(IDLParam::default_cpp, idl_preprocessor_arguments(param));
  Parser parser(cpp.open(file), kept_name(Preprocessor::source_name(file)));
  parser.parse();
  cpp.close();

  // The imported file is a file of its own: it starts without the importer's prefix, and its prefix ends with it.
  db.enter_include_file();
  IDLParser(db, param).collect(repository.in(), parser.getRootNode());
  db.leave_include_file();
  db.set_repoids(repository.in(), false);
}
