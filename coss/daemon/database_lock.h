// Keeps a second daemon off a database that one already serves. The lock is an advisory lock on the file
// "<database>.lock" beside the database, not on the database itself, which every save replaces by a new file. It is
// held by an open file of the process, so it goes with the process however that ends, SIGKILL included, and a
// restart never waits for it; a lock file that a killed daemon left behind means nothing and is taken over. Made and
// destroyed by main's thread.
#pragma once

#include <string>

namespace ZORV {

class DatabaseLock {
 public:
  // Takes the lock of database before anything reads it. When another process holds it, prints "error: database
  // <database> is in use by another process" on the error stream and ends the process with status 1; so too, with
  // the reason, when the lock file cannot be made.
  explicit DatabaseLock(const std::string& database);
  // Removes the lock file while it is still held, then lets the lock go.
  ~DatabaseLock();
  DatabaseLock(const DatabaseLock&) = delete;
  DatabaseLock& operator=(const DatabaseLock&) = delete;

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace ZORV
