#include "daemon/database.h"

#include <unistd.h>
#include <zorv/base/read_file.h>
#include <zorv/base/replace_file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include "backend/idl/code_gen_idl.h"
#include "syntax/idl_param.h"
#include "syntax/parser.h"
#include "syntax/preprocessor.h"
#include "translate/collect_import_preprocessor.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

namespace ifrepo {

namespace {

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "error: " << message << std::endl;
  std::exit(1);
}

// The bytes of the file as it was before the save, which become the backup when the save leaves something out;
// nothing when there was no file or it cannot be read. They are held in memory rather than under a second name, so
// that a save killed part-way leaves no file of its own beside the database but the one temporary file of the
// replacement, which the next save takes over.
std::optional<std::string> hold_previous(const std::string& file) {
  std::string bytes;
  if (ZORV::read_file(file, bytes) != 0) return std::nullopt;
  return bytes;
}

// Writes the repository to name + ".idl" through the IDL back end, keeping the ids that clients chose; answers the
// definitions left out, or nothing when the file was not written and the old one stays.
std::optional<std::set<std::string>> write_database(CORBA::Repository_ptr repository, std::string name,
                                                    std::ostream& report) {
  try {
    IDLParam param;
    DB db;
    CodeGenIDL writer(db, param, repository);
    writer.keep_chosen_ids(true);
    writer.report_to(report);
    writer.emit(name);
    if (writer.wrote_file()) return writer.left_out();
  } catch (const CORBA::Exception& e) {
    e._print(report);
    report << std::endl;
  }
  return std::nullopt;
}

}  // namespace

void load_database(CORBA::Repository_ptr repository, const std::string& file) {
  if (::access(file.c_str(), R_OK) != 0) {
    if (errno != ENOENT) fail("cannot read database " + file + ": " + std::strerror(errno));
    std::cerr << "warning: database " << file << " does not exist." << std::endl;
    return;
  }
  // The system's preprocessor without predefined macros, so that names such as linux stay names; the launcher ends
  // the process when it cannot run or fails, also after a part of its output.
  IDLParam param;
  Preprocessor cpp(IDLParam::default_cpp, idl_preprocessor_arguments(param));
  std::FILE* text = cpp.open(file);
  std::cerr << "reading in database " << file << " ... " << std::flush;
  const std::string name = Preprocessor::source_name(file);
  Parser parser(text, name.c_str());
  parser.parse();
  cpp.close();
  DB db;
  db.set_toplevel_fname(name);
  IDLParser(db, param).collect(repository, parser.getRootNode());
  db.set_repoids(repository);
  std::cerr << "done." << std::endl;
}

bool save_database(CORBA::Repository_ptr repository, const std::string& db_name) {
  const std::string file = db_name + ".idl";
  std::cerr << "saving database " << file << " ... " << std::flush;
  const std::optional<std::string> previous = hold_previous(file);
  std::ostringstream report;
  const std::optional<std::set<std::string>> left_out = write_database(repository, db_name, report);
  if (!report.str().empty()) std::cerr << std::endl << report.str();
  if (!left_out || left_out->empty()) {
    std::cerr << (left_out ? "done." : "error: cannot save database " + file) << std::endl;
    return left_out.has_value();
  }
  for (const std::string& name : *left_out) std::cerr << "warning: cannot save " << name << std::endl;
  if (previous && !ZORV::replace_file(file + ".bak", *previous))
    std::cerr << "error: cannot keep " << file << " as " << file << ".bak: " << std::strerror(errno) << std::endl;
  return false;
}

}  // namespace ifrepo
