#include "core/location_fetch.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace ZORV {

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Everything up to the end of the stream, or the status that stopped the reading.
FetchedText read_to_end(int fd, std::size_t limit) {
  FetchedText fetched;
  char piece[4096];
  for (;;) {
    const ssize_t n = ::read(fd, piece, sizeof piece);
    if (n == 0) return fetched;
    if (n < 0) {
      if (errno == EINTR) continue;
      return {FetchedText::Unreadable, {}};
    }
    if (static_cast<std::size_t>(n) > limit - fetched.text.size()) return {FetchedText::TooLarge, {}};
    fetched.text.append(piece, static_cast<std::size_t>(n));
  }
}

bool send_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A connect interrupted by a signal goes on by itself; its outcome is known once the socket is writable.
bool connect_to(int fd, const sockaddr_in& record) {
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&record), sizeof record) == 0) return true;
  if (errno != EINTR) return false;
  pollfd waiting{fd, POLLOUT, 0};
  while (::poll(&waiting, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

FetchedText fetch_file(const char* path, std::size_t limit) {
  Descriptor file(::open(path, O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return {FetchedText::Unreachable, {}};
  return read_to_end(file.get(), limit);
}

FetchedText fetch_http(const InetAddress& address, std::string_view path, std::size_t limit) {
  sockaddr_in record{};
  if (!address.sockaddr(record)) return {FetchedText::Unreachable, {}};
  Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket.get() < 0 || !connect_to(socket.get(), record)) return {FetchedText::Unreachable, {}};

  std::string request = "GET ";
  request.append(path);
  request.append("\r\n\r\n");
  if (!send_all(socket.get(), request)) return {FetchedText::Unreadable, {}};
  return read_to_end(socket.get(), limit);
}

}  // namespace ZORV
