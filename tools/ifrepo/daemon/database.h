// The interface repository daemon's database: the repository's contents as an IDL file, read through the
// preprocessor and the IDL front end when the daemon starts, and written through the IDL back end soon after changes
// while it serves and once more when it stops.
#pragma once

#include <zorv/generated/ir.h>

#include <string>

#include "daemon/database_lock.h"

namespace ifrepo {

// Enters the definitions of file into the repository, before anything is served; main's thread. A file that does not
// exist leaves the repository empty, with a warning; any other failure (a file that exists but cannot be read, a
// preprocessor that cannot run or fails, a syntax error) is reported and ends the process with status 1, before
// anything is served or saved.
void load_database(CORBA::Repository_ptr repository, const std::string& file);

// The database of a daemon that serves: written again soon after changes while it serves, and once more at the stop.
// Used by one thread at a time: the saver's while the daemon serves, main's once the saver has stopped.
class DatabaseFile {
 public:
  // Every save goes through lock, the lock of the database; null for a daemon without a database, which never saves.
  DatabaseFile(CORBA::Repository_ptr repository, std::string db_name, ZORV::DatabaseLock* lock);

  // Writes the repository to db_name + ".idl", keeping the ids that clients chose. The text is made while no other
  // thread reads or changes a definition, and written once that lock is let go. A definition that IDL cannot express
  // is left out with a warning, and the last file that held everything is kept as db_name + ".idl.bak"; when the
  // file cannot be written at all, the previous one stays as it was. The save at the stop says what it does on the
  // error stream and answers whether the file now holds everything. A save while serving tells only news (the first
  // failure in a row, the first save that leaves something out) and answers whether the file was written, so that
  // what cannot be expressed is not written again before the next change.
  bool save(bool at_stop);

 private:
  const CORBA::Repository_var repository_;
  const std::string db_name_;
  ZORV::DatabaseLock* const lock_;
  bool failing_ = false;  // the last save wrote nothing
  bool complete_ = true;  // the file holds every definition: the one loaded, or the last one written
};

}  // namespace ifrepo
