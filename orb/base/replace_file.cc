#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

}  // namespace

bool replace_file(const std::string& path, std::string_view text) {
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool written = ::fchmod(fd, 0644) == 0;
  for (size_t done = 0; written && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<size_t>(n);
  }
  written = written && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  written = written && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) {
    // The caller reads errno for the step that failed, not for the clean-up.
    const int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    return false;
  }
  sync_directory_of(path);
  return true;
}

}  // namespace ZORV
