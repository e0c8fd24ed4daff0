/*
 * Follows the symbolic links at the end of a path one by one, until it reaches something that is
 * no link or a name that does not exist, which is an answer too; on nullopt, errno holds the
 * reason.
 */
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zorv/base/file_behind_links.h>

#include <array>
#include <cerrno>

namespace ZORV {

std::optional<std::string> file_behind_links(const std::string& path) {
  std::string file = path;
  // As many links as the system itself follows in one path.
  for (int links = 0; links < 40; ++links) {
    struct stat status = {};
    if (::lstat(file.c_str(), &status) != 0) {
      if (errno == ENOENT) return file;
      return std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) return file;
    std::array<char, PATH_MAX> target;
    const ssize_t length = ::readlink(file.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    // A target that fills the buffer may have been cut short, so it is refused.
    if (length == 0 || static_cast<std::size_t>(length) == target.size()) {
      errno = length == 0 ? ENOENT : ENAMETOOLONG;
      return std::nullopt;
    }
    const std::string_view read(target.data(), static_cast<std::size_t>(length));
    const std::size_t slash = file.rfind('/');
    // A relative target counts from the link's own directory: /a/b leading to c gives /a/c.
    file =
        read.front() == '/' || slash == std::string::npos ? std::string(read) : file.substr(0, slash + 1).append(read);
  }
  errno = ELOOP;
  return std::nullopt;
}

}  // namespace ZORV
