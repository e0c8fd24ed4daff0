#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zorv/base/replace_file.h>

#include <cerrno>
#include <cstdio>

namespace ZORV {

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
  }
  return written;
}

}  // namespace ZORV
