// Keeps a second daemon off a database that one already serves, by whatever path the second reaches it: the same
// one, another relative or absolute one, a symbolic link or a hard link. Two locks do it, both advisory locks held by
// open files of the process, so that they go with the process however it ends, SIGKILL included, and a restart never
// waits for them:
// - one on the file "<database>.lock" beside the database file itself, links followed and its directory named from
//   the root, which every path to the file leads to; a lock file that a killed daemon left behind means nothing and
//   is taken over;
// - one on the database file, which a hard link names too. Every save puts a new file in place, so the daemon holds
//   the file it started from and the file of its last save, from before it is in place: a hard link to either
//   reaches a locked file. A hard link to the file of an earlier save names a copy that the daemon no longer writes,
//   and is not refused.
// Made and destroyed by main's thread; replace is called by the thread that saves, one save at a time.
#pragma once

#include <string>
#include <string_view>

namespace ZORV {

class DatabaseLock {
 public:
  // Takes the locks of database before anything reads it. When another process holds one, prints "error: database
  // <database> is in use by another process" on the error stream and ends the process with status 1; so too, with
  // the reason, when the lock file cannot be made.
  explicit DatabaseLock(const std::string& database);
  // Removes the lock file while it is still held, then lets the locks go.
  ~DatabaseLock();
  DatabaseLock(const DatabaseLock&) = delete;
  DatabaseLock& operator=(const DatabaseLock&) = delete;

  // Saves the database: puts text in place as its file, as replace_file does, and holds the new file locked from
  // before it is in place, instead of the file of the save before. False when it could not; errno says why.
  bool replace(std::string_view text);

 private:
  std::string file_;  // the database file, links followed
  std::string path_;  // its lock file
  int fd_ = -1;       // the lock file
  int started_ = -1;  // the database file as the daemon found it; -1 when there was none
  int latest_ = -1;   // the database file of the last save; -1 before the first
};

}  // namespace ZORV
