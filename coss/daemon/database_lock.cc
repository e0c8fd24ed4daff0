#include "daemon/database_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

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

}  // namespace

DatabaseLock::DatabaseLock(const std::string& database) : path_(database + ".lock") {
  for (;;) {
    // Close-on-exec, so that no child the daemon starts (its preprocessor, say) keeps the lock after it.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) refuse("cannot lock database " + database + ": " + path_ + ": " + std::strerror(errno));
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) refuse("database " + database + " is in use by another process");
      refuse("cannot lock database " + database + ": " + path_ + ": " + std::strerror(errno));
    }
    if (still_named(fd_, path_)) return;
    ::close(fd_);
  }
}

DatabaseLock::~DatabaseLock() {
  ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace ZORV
