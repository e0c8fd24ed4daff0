// Plain loopback sockets for the wire fuzzers: the peer's side of a connection, written and read with bounded
// waits, so that a Zorv process that stops answering is reported instead of waited for.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz_wire {

// How long the Zorv side may take to read, answer or close; far beyond what any input needs.
constexpr int patience_ms = 20000;

[[noreturn]] inline void hung(const char* what) {
  std::fprintf(stderr, "wire fuzzer: %s\n", what);
  std::abort();
}

// A descriptor closed when it goes.
class Socket {
 public:
  explicit Socket(int fd = -1) : fd_(fd) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

inline bool wait_for(int fd, short events) {
  pollfd p{fd, events, 0};
  return ::poll(&p, 1, patience_ms) == 1;
}

inline sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return addr;
}

inline int connect_to(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in addr = loopback(port);
  if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) hung("cannot connect");
  return fd;
}

// A listening socket at a port the system picks; port receives it.
inline int listen_at_any_port(std::uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr = loopback(0);
  socklen_t length = sizeof addr;
  if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
    hung("cannot listen");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// Writes all of data unless the other side closes first; FALSE then.
inline bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    if (!wait_for(fd, POLLOUT)) hung("the Zorv side reads nothing");
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Reads exactly size octets; FALSE when the stream ends before.
inline bool read_exactly(int fd, std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    if (!wait_for(fd, POLLIN)) hung("the Zorv side sends nothing");
    const ssize_t n = ::recv(fd, data, size, 0);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Reads and drops what arrives until the other side closes.
inline void drain(int fd) {
  std::uint8_t scrap[4096];
  for (;;) {
    if (!wait_for(fd, POLLIN)) hung("the Zorv side never closes");
    if (::recv(fd, scrap, sizeof scrap, 0) <= 0) return;
  }
}

}  // namespace fuzz_wire
