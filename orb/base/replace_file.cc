#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zorv/base/file_behind_links.h>
#include <zorv/base/replace_file.h>

#include <cerrno>
#include <cstdio>

namespace ZORV {

namespace {

// Makes the rename itself last through a crash of the machine. The new file is in place by then, whatever this
// answers, so a failure here is no failure of the replacement.
void sync_directory_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens the one temporary file of a target, locked and empty. What a killed replacement left under that name is
// taken over; a caller that waited for the lock while another renamed the file it held into place opens the name
// again. Anything there but a plain file of one name (a link, a directory, a pipe) is not taken over, and fails.
int open_temporary(const std::string& temporary) {
  for (;;) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return -1;
    int locked;
    do {
      locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    struct stat held = {}, named = {};
    if (locked != 0 || ::fstat(fd, &held) != 0) {
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return -1;
    }
    if (!S_ISREG(held.st_mode) || held.st_nlink > 1) {
      ::close(fd);
      errno = EEXIST;
      return -1;
    }
    if (::stat(temporary.c_str(), &named) == 0 && same_file(held, named)) {
      if (::ftruncate(fd, 0) == 0 && ::fchmod(fd, 0644) == 0) return fd;
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return -1;
    }
    ::close(fd);
  }
}

bool write_all(int fd, std::string_view text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int replace_file_locked(const std::string& path, std::string_view text) {
  const std::optional<std::string> file = file_behind_links(path);
  if (!file) return -1;
  const std::string temporary = *file + ".partial";
  const int fd = open_temporary(temporary);
  if (fd < 0) return -1;
  // The rename happens under the lock, so that no other caller truncates the file between its sync and its rename.
  const bool replaced = write_all(fd, text) && ::fsync(fd) == 0 && ::rename(temporary.c_str(), file->c_str()) == 0;
  if (!replaced) {
    // The caller reads errno for the step that failed, not for the clean-up.
    const int saved = errno;
    ::unlink(temporary.c_str());
    ::close(fd);
    errno = saved;
    return -1;
  }
  sync_directory_of(*file);
  return fd;
}

bool replace_file(const std::string& path, std::string_view text) {
  const int fd = replace_file_locked(path, text);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace ZORV
