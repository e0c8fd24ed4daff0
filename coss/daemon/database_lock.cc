#include "daemon/database_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zorv/base/file_behind_links.h>
#include <zorv/base/replace_file.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

namespace ZORV {

namespace {

[[noreturn]] void refuse(const std::string& message) {
  std::cerr << "error: " << message << std::endl;
  std::exit(1);
}

// Whether path still names the file that fd holds: a daemon that stopped meanwhile removed the file it held locked,
// and the lock on that removed file keeps nobody out.
bool still_named(int fd, const std::string& path) {
  struct stat held = {}, named = {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// The one name that every path to the database leads to: links followed, and the directory named from the root. The
// path as given when that cannot be found, so that making the lock file fails with the reason.
std::string database_file(const std::string& database) {
  const std::optional<std::string> followed = file_behind_links(database);
  if (!followed) return database;
  const std::string& file = *followed;
  const std::size_t slash = file.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  char resolved[PATH_MAX];
  if (::realpath(directory.c_str(), resolved) == nullptr) return file;
  const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  return std::string(resolved) + (std::strcmp(resolved, "/") == 0 ? "" : "/") + name;
}

// An open file of the database locked, -1 when there is no file to lock; in_use when another process holds it.
int lock_file(const std::string& file, bool& in_use) {
  in_use = false;
  // Without blocking, so that a database that is a pipe cannot stop the daemon here.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  in_use = errno == EWOULDBLOCK;
  ::close(fd);
  return -1;
}

}  // namespace

DatabaseLock::DatabaseLock(const std::string& database) : file_(database_file(database)), path_(file_ + ".lock") {
  for (;;) {
    // Close-on-exec, so that no child the daemon starts (its preprocessor, say) keeps the lock after it.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) refuse("cannot lock database " + database + ": " + path_ + ": " + std::strerror(errno));
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) refuse("database " + database + " is in use by another process");
      refuse("cannot lock database " + database + ": " + path_ + ": " + std::strerror(errno));
    }
    if (still_named(fd_, path_)) break;
    ::close(fd_);
  }
  bool in_use = false;
  started_ = lock_file(file_, in_use);
  if (in_use) {
    // Another daemon serves the file through another name; the lock file made here is nobody's.
    ::unlink(path_.c_str());
    refuse("database " + database + " is in use by another process");
  }
}

DatabaseLock::~DatabaseLock() {
  ::unlink(path_.c_str());
  for (const int fd : {latest_, started_, fd_}) {
    if (fd >= 0) ::close(fd);
  }
}

bool DatabaseLock::replace(std::string_view text) {
  const int fd = replace_file_locked(file_, text);
  if (fd < 0) return false;
  if (latest_ >= 0) ::close(latest_);
  latest_ = fd;
  return true;
}

}  // namespace ZORV
