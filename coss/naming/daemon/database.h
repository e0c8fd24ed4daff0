// The naming daemon's database: every live context of the daemon with its bindings, in one file between runs. It
// is read once at start-up, before anything is served, written again soon after changes while the daemon serves,
// and once more at the stop, after requests of other processes have been refused and those in progress answered.
#pragma once

#include <string>

#include "daemon/database_lock.h"

namespace nmsrv {

// Restores the naming graph from file into the root context and new contexts of the "NamingContexts" POA, printing
// what it does on the error stream. A missing file is a warning and restores nothing. Answers false when the file
// exists but could not be taken as it stands (unreadable, unknown header, cut short or malformed): what could be
// read is served, and the file must be kept before it is replaced.
bool restore_database(const std::string& file);

// The database file of a daemon that serves: saved again soon after changes while it serves, and once more at the
// stop. Used by one thread at a time: the saver's while the daemon serves, main's once the saver has stopped.
class DatabaseFile {
 public:
  // sound: the file was read as it stands, or is not there, and may be replaced. Otherwise a non-empty file that
  // is there is kept as file.bad (file.bad.1, ... when taken) before the first save replaces it, and nothing is
  // written while that fails. Every save goes through lock, the lock of file; null for a daemon without a
  // database, which never saves.
  DatabaseFile(std::string file, bool sound, ZORV::DatabaseLock* lock);

  // Writes every live context and its bindings, reading each table under its own mutex while clients go on. The
  // file is replaced only by a complete new one; answers false when it was not. The save at the stop says on the
  // error stream what it does; a save while serving says nothing but the first failure in a row.
  bool save(bool at_stop);

 private:
  // Before the first save of a file that was not read as it stands, gives its bytes a second name; false when that
  // cannot be done. With report, says so on the error stream.
  bool keep_original_aside(bool report);

  const std::string file_;
  ZORV::DatabaseLock* const lock_;
  bool keep_original_;
  bool failing_ = false;  // the last save failed
};

}  // namespace nmsrv
