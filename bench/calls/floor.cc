/*
 * Echoes length-prefixed messages over loopback TCP, as server and as client. serve_floor() prints
 * its port, then gives each accepted connection a detached thread running echo_connection();
 * FloorClient::echo() sends one message and blocks until the same octets are back. Setup failures
 * end the process with status 2, while a failed read or send comes back as false from read_all()
 * and write_all().
 */
#include "floor.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace bench {

namespace {

[[noreturn]] void fail(const char* what) {
  std::perror(what);
  std::exit(2);
}

// Reads until size octets have come, as TCP may deliver a message in pieces. A size of 0 succeeds
// without a read; an end of stream before the last octet is a failure.
bool read_all(int fd, void* data, std::size_t size) {
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, at, size);
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool write_all(int fd, const void* data, std::size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    // MSG_NOSIGNAL turns a closed peer into an error here instead of a SIGPIPE that would end the
    // process.
    const ssize_t n = ::send(fd, at, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void no_delay(int fd) {
  const int on = 1;
  if (::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) fail("TCP_NODELAY");
}

sockaddr_in loopback(unsigned port) {
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  return addr;
}

void echo_connection(int fd) {
  no_delay(fd);
  std::vector<std::uint8_t> buffer;
  for (std::uint32_t length; read_all(fd, &length, sizeof length);) {
    // Prefix and payload share one buffer so that the reply can leave in one send: a length of 10
    // makes 14 octets.
    buffer.resize(sizeof length + length);
    std::memcpy(buffer.data(), &length, sizeof length);
    if (!read_all(fd, buffer.data() + sizeof length, length) || !write_all(fd, buffer.data(), buffer.size())) break;
  }
  ::close(fd);
}

}  // namespace

void serve_floor() {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr = loopback(0);
  socklen_t size = sizeof addr;
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listener, 64) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
    fail("floor server");
  std::printf("%u\n", ntohs(addr.sin_port));
  // Standard output is block-buffered on a pipe, and the parent waits for this line before it
  // connects.
  std::fflush(stdout);
  for (;;) {
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd < 0) fail("accept");
    std::thread(echo_connection, fd).detach();
  }
}

FloorClient::FloorClient(unsigned port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
  const sockaddr_in addr = loopback(port);
  if (fd_ < 0 || ::connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) fail("floor client");
  no_delay(fd_);
}

FloorClient::~FloorClient() { ::close(fd_); }

bool FloorClient::echo(const std::vector<std::uint8_t>& payload) {
  std::uint32_t length = static_cast<std::uint32_t>(payload.size());
  iovec parts[2] = {{&length, sizeof length}, {const_cast<std::uint8_t*>(payload.data()), payload.size()}};
  msghdr message = {};
  message.msg_iov = parts;
  message.msg_iovlen = 2;
  // A message larger than the socket's buffer goes out in several sends.
  for (std::size_t left = sizeof length + payload.size(); left > 0;) {
    const ssize_t n = ::sendmsg(fd_, &message, MSG_NOSIGNAL);
    if (n <= 0) return false;
    left -= static_cast<std::size_t>(n);
    // Moves the parts past what was taken. With a payload of 10, 14 octets are due; if 6 go out,
    // the first step of 4 uses up the length and the second, of 2, leaves 8 of the payload for the
    // next sendmsg.
    for (auto sent = static_cast<std::size_t>(n); sent > 0;) {
      const std::size_t step = std::min(sent, message.msg_iov->iov_len);
      message.msg_iov->iov_base = static_cast<char*>(message.msg_iov->iov_base) + step;
      message.msg_iov->iov_len -= step;
      sent -= step;
      if (message.msg_iov->iov_len == 0) {
        ++message.msg_iov;
        --message.msg_iovlen;
      }
    }
  }
  std::uint32_t back = 0;
  in_.resize(payload.size());
  // The length is checked before the payload is read, since in_ has room for just the size sent.
  return read_all(fd_, &back, sizeof back) && back == payload.size() && read_all(fd_, in_.data(), in_.size()) &&
         in_ == payload;
}

std::vector<int> open_idle_connections(unsigned port, int count) {
  // The caller owns these descriptors and has to close them.
  std::vector<int> fds;
  const sockaddr_in addr = loopback(port);
  for (int i = 0; i < count; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) fail("idle connection");
    fds.push_back(fd);
  }
  return fds;
}

}  // namespace bench
