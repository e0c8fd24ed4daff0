#include "transport/os_net.h"

#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>

namespace ZORV {

namespace {

CORBA::Long set_option(CORBA::Long fd, int level, int name, CORBA::Boolean on) {
  const int value = on ? 1 : 0;
  return ::setsockopt(fd, level, name, &value, sizeof value) == 0 ? 0 : -1;
}

}  // namespace

CORBA::Long OSNet::sock_socket(int type) { return ::socket(AF_INET, type | SOCK_CLOEXEC, 0); }

CORBA::Long OSNet::sock_block(CORBA::Long fd, CORBA::Boolean on) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return -1;
  const int wanted = on ? flags & ~O_NONBLOCK : flags | O_NONBLOCK;
  return wanted == flags || ::fcntl(fd, F_SETFL, wanted) == 0 ? 0 : -1;
}

CORBA::Long OSNet::sock_ndelay(CORBA::Long fd, CORBA::Boolean on) {
  return set_option(fd, IPPROTO_TCP, TCP_NODELAY, on);
}
CORBA::Long OSNet::sock_reuse(CORBA::Long fd, CORBA::Boolean on) {
  return set_option(fd, SOL_SOCKET, SO_REUSEADDR, on);
}
CORBA::Long OSNet::sock_broadcast(CORBA::Long fd, CORBA::Boolean on) {
  return set_option(fd, SOL_SOCKET, SO_BROADCAST, on);
}

CORBA::Long OSNet::sock_read(CORBA::Long fd, void* buf, CORBA::ULong n) { return ::recv(fd, buf, n, 0); }

CORBA::Long OSNet::sock_write(CORBA::Long fd, const void* buf, CORBA::ULong n) {
  return ::send(fd, buf, n, MSG_NOSIGNAL);
}

CORBA::Long OSNet::sock_write_parts(CORBA::Long fd, const ::iovec* parts, int count) {
  ::msghdr message{};
  message.msg_iov = const_cast<::iovec*>(parts);
  message.msg_iovlen = static_cast<std::size_t>(count);
  return static_cast<CORBA::Long>(::sendmsg(fd, &message, MSG_NOSIGNAL));
}

CORBA::Long OSNet::sock_read_from(CORBA::Long fd, void* buf, CORBA::ULong n, ::sockaddr* addr, CORBA::ULong* addrlen) {
  socklen_t len = addrlen ? *addrlen : 0;
  // MSG_TRUNC makes the result the datagram's whole length, so that a datagram cut short is seen as such.
  const ssize_t got = ::recvfrom(fd, buf, n, MSG_TRUNC, addr, addrlen ? &len : nullptr);
  if (addrlen) *addrlen = len;
  if (got > static_cast<ssize_t>(n)) {
    errno = EMSGSIZE;
    return -1;
  }
  return static_cast<CORBA::Long>(got);
}

CORBA::Long OSNet::sock_write_to(CORBA::Long fd, const void* buf, CORBA::ULong n, const ::sockaddr* addr,
                                 CORBA::ULong addrlen) {
  return ::sendto(fd, buf, n, MSG_NOSIGNAL, addr, addrlen);
}

CORBA::Boolean OSNet::sock_name(CORBA::Long fd, ::sockaddr_in& record) {
  socklen_t len = sizeof record;
  return ::getsockname(fd, reinterpret_cast<::sockaddr*>(&record), &len) == 0;
}

CORBA::Long OSNet::sock_close(CORBA::Long fd) { return ::close(fd); }
CORBA::Long OSNet::sock_shutdown(CORBA::Long fd) { return ::shutdown(fd, SHUT_WR); }
CORBA::Long OSNet::sock_shutdown_both(CORBA::Long fd) { return ::shutdown(fd, SHUT_RDWR); }

CORBA::Long OSNet::sock_wait(CORBA::Long fd, CORBA::Boolean for_write, CORBA::Long ms) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
  ::pollfd p{fd, static_cast<short>(for_write ? POLLOUT : POLLIN), 0};
  int left = ms < 0 ? -1 : ms;
  for (;;) {
    const int n = ::poll(&p, 1, left);
    if (n >= 0) return n;
    if (errno != EINTR) return -1;
    // A signal ends no wait: it goes on for the time that is left.
    if (ms < 0) continue;
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (rest <= 0) return 0;
    left = static_cast<int>(rest);
  }
}

CORBA::Long OSNet::sock_connect(CORBA::Long fd, const ::sockaddr* addr, CORBA::ULong addrlen) {
  if (::connect(fd, addr, addrlen) == 0) return 0;
  if (errno != EINTR && errno != EINPROGRESS) return -1;
  // An interrupted connect goes on in the background; it is over once the socket is writable.
  if (sock_wait(fd, TRUE, -1) < 0) return -1;
  int err = 0;
  socklen_t len = sizeof err;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return -1;
  if (err != 0) {
    errno = err;
    return -1;
  }
  return 0;
}

void OSNet::sock_drain(CORBA::Long fd) {
  // Enough for the messages a peer may have sent after our last read, without letting a peer keep us here.
  constexpr int max_reads = 16;
  char sink[4096];
  for (int i = 0; i < max_reads; ++i) {
    const ssize_t got = ::recv(fd, sink, sizeof sink, MSG_DONTWAIT);
    if (got > 0) continue;
    if (got < 0 && errno == EINTR) continue;
    break;
  }
}

std::int64_t OSNet::sock_acked(CORBA::Long fd) {
  // The system's own tcp_info, the C library's lacks the count.
  tcp_info info{};
  socklen_t length = sizeof info;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 ||
      length < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked) {
    return -1;
  }
  return static_cast<std::int64_t>(info.tcpi_bytes_acked);
}

bool OSNet::would_block(int err) { return err == 0 || err == EWOULDBLOCK || err == EAGAIN; }
bool OSNet::interrupted(int err) { return err == EINTR; }

}  // namespace ZORV
