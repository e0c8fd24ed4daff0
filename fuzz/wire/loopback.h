// Plain loopback sockets for the wire fuzzers: the peer's side of a connection, written and read with bounded
// waits, so that a Zorv process that stops answering is reported instead of waited for.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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

// Whether fd became ready within the patience. A signal does not cut the wait short: libFuzzer's timer interrupts
// the process every few minutes, and a wait that took that for silence would report a hang that is none.
inline bool wait_for(int fd, short events) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patience_ms);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    pollfd p{fd, events, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(left, 0)));
    if (ready >= 0 || errno != EINTR) return ready == 1;
  }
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
  if (fd < 0) hung("cannot connect");
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return fd;
  // Interrupted, the connection goes on being made; its outcome is the socket's error once it is writable.
  int error = errno;
  socklen_t length = sizeof error;
  if (error == EINTR && wait_for(fd, POLLOUT)) ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
  if (error != 0) hung("cannot connect");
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
    if (n < 0 && errno == EINTR) continue;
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
    if (n < 0 && errno == EINTR) continue;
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
    const ssize_t n = ::recv(fd, scrap, sizeof scrap, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
  }
}

}  // namespace fuzz_wire
