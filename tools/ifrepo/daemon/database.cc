#include "daemon/database.h"

#include <unistd.h>
#include <zorv/base/read_file.h>
#include <zorv/base/replace_file.h>
#include <zorv/ifr/interface_repository.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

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

// What the IDL back end makes of the repository: the file's text, and the absolute names of the definitions that
// IDL cannot express and the text therefore leaves out.
struct RepositoryText {
  std::string idl;
  std::set<std::string> left_out;
};

// The IDL text of the whole repository and what it leaves out, read while no other thread reads or changes a
// definition, so that no change cuts through it; nothing when the back end failed, which report then says.
std::optional<RepositoryText> repository_text(CORBA::Repository_ptr repository, const std::string& name,
                                              std::ostream& report) {
  ZORV::RepositoryLock lock;
  try {
    IDLParam param;
    DB db;
    CodeGenIDL writer(db, param, repository);
    writer.keep_chosen_ids(true);
    writer.report_to(report);
    std::string idl = writer.file_text(name);
    return RepositoryText{std::move(idl), writer.left_out()};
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

DatabaseFile::DatabaseFile(CORBA::Repository_ptr repository, std::string db_name, ZORV::DatabaseLock* lock)
    : repository_(CORBA::Repository::_duplicate(repository)), db_name_(std::move(db_name)), lock_(lock) {}

bool DatabaseFile::save(bool at_stop) {
  const std::string file = db_name_ + ".idl";
  if (at_stop) std::cerr << "saving database " << file << " ... " << std::flush;
  std::ostringstream report;
  const std::optional<RepositoryText> text = repository_text(repository_.in(), db_name_, report);
  // Only a file that holds everything becomes the backup; after a save that left something out, the backup stays.
  const bool keep_previous = text && !text->left_out.empty() && complete_;
  const std::optional<std::string> previous = keep_previous ? hold_previous(file) : std::nullopt;
  const bool written = text && lock_->replace(text->idl);
  if (text && !written) report << "error: cannot write " << file << ": " << std::strerror(errno) << std::endl;
  const bool complete = written && text->left_out.empty();
  // While serving, only news is told: the first failure in a row, the first save that leaves something out.
  const bool tell = at_stop || (written ? !complete && complete_ : !failing_);
  failing_ = !written;
  if (written) complete_ = complete;
  if (!tell) return written;
  if (!report.str().empty()) std::cerr << (at_stop ? "\n" : "") << report.str();
  if (complete || !written) {
    std::cerr << (at_stop && complete ? "done." : "error: cannot save database " + file) << std::endl;
    return at_stop ? complete : written;
  }
  for (const std::string& name : text->left_out) std::cerr << "warning: cannot save " << name << std::endl;
  if (previous && !ZORV::replace_file(file + ".bak", *previous))
    std::cerr << "error: cannot keep " << file << " as " << file << ".bak: " << std::strerror(errno) << std::endl;
  return !at_stop;
}

}  // namespace ifrepo
