#include "core/location_fetch.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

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

// When a fetch must end; a file has no deadline.
class Deadline {
 public:
  Deadline() = default;
  explicit Deadline(std::chrono::milliseconds wait) : end_(std::chrono::steady_clock::now() + wait), bounded_(true) {}

  // Waits until fd is ready for events or the deadline has passed; false on the deadline or a poll failure.
  bool wait_for(int fd, short events) const {
    pollfd waiting{fd, events, 0};
    for (;;) {
      const int n = ::poll(&waiting, 1, left());
      if (n > 0) return true;
      if (n == 0 || errno != EINTR) return false;
    }
  }

 private:
  // Milliseconds to the deadline, rounded up so that a wait never ends early; -1 without one.
  int left() const {
    if (!bounded_) return -1;
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(rest.count(), 0, INT_MAX));
  }

  std::chrono::steady_clock::time_point end_;
  bool bounded_ = false;
};

// Everything up to the end of the stream, or the status that stopped the reading.
FetchedText read_to_end(int fd, std::size_t limit, const Deadline& deadline) {
  FetchedText fetched;
  char piece[4096];
  for (;;) {
    const ssize_t n = ::read(fd, piece, sizeof piece);
    if (n == 0) return fetched;
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN && deadline.wait_for(fd, POLLIN)) continue;
      return {FetchedText::Unreadable, {}};
    }
    if (static_cast<std::size_t>(n) > limit - fetched.text.size()) return {FetchedText::TooLarge, {}};
    fetched.text.append(piece, static_cast<std::size_t>(n));
  }
}

bool send_all(int fd, std::string_view data, const Deadline& deadline) {
  while (!data.empty()) {
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN && deadline.wait_for(fd, POLLOUT)) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The socket does not block, so the connect goes on by itself; its outcome is known once the socket is writable.
bool connect_to(int fd, const sockaddr_in& record, const Deadline& deadline) {
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&record), sizeof record) == 0) return true;
  if (errno != EINPROGRESS && errno != EINTR) return false;
  if (!deadline.wait_for(fd, POLLOUT)) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

FetchedText fetch_file(const char* path, std::size_t limit) {
  Descriptor file(::open(path, O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return {FetchedText::Unreachable, {}};
  return read_to_end(file.get(), limit, Deadline());
}

FetchedText fetch_http(const InetAddress& address, std::string_view path, std::size_t limit,
                       std::chrono::milliseconds wait) {
  const Deadline deadline(wait);
  sockaddr_in record{};
  if (!address.sockaddr(record)) return {FetchedText::Unreachable, {}};
  Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (socket.get() < 0 || !connect_to(socket.get(), record, deadline)) return {FetchedText::Unreachable, {}};

  std::string request = "GET ";
  request.append(path);
  request.append("\r\n\r\n");
  if (!send_all(socket.get(), request, deadline)) return {FetchedText::Unreadable, {}};
  return read_to_end(socket.get(), limit, deadline);
}

}  // namespace ZORV
