// Plain sockets on 127.0.0.1 at ports the system picks, for tests that play the peer with system calls.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace support {

// A TCP socket bound to a free loopback port, listening when given a backlog. One that does not listen refuses
// connections, and keeps its port from anyone else. Closed when it goes.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(int backlog = 1) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address_;
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address_), size), 0);
    if (backlog > 0) {
      EXPECT_EQ(::listen(fd_, backlog), 0);
    }
    EXPECT_EQ(::getsockname(fd_, reinterpret_cast<sockaddr*>(&address_), &size), 0);
  }
  ~LoopbackSocket() { ::close(fd_); }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  int fd() const { return fd_; }
  std::uint16_t port() const { return ntohs(address_.sin_port); }

  // A new connection to this listening socket: its two ends, the connecting one first.
  std::pair<int, int> connect_pair() const {
    const int connecting = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(::connect(connecting, reinterpret_cast<const sockaddr*>(&address_), sizeof address_), 0);
    const int accepted = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    EXPECT_GE(accepted, 0);
    return {connecting, accepted};
  }

 private:
  int fd_;
  sockaddr_in address_{};
};

// Two ends of a TCP connection on 127.0.0.1: the accepted one, then the one that connected.
inline std::pair<int, int> loopback_connection() {
  const LoopbackSocket listener;
  const auto [connecting, accepted] = listener.connect_pair();
  return {accepted, connecting};
}

}  // namespace support
