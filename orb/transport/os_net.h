// The socket calls the transports make, in one place. Every call reports failure as -1 with the cause in errno;
// callers treat errno 0, EWOULDBLOCK and EAGAIN as "nothing can be done now" and EINTR as "call again at once"
// (would_block, interrupted). Every socket is made close-on-exec, and no send raises SIGPIPE: the process's signal
// handling is never touched. Any thread may call them.
#pragma once

#include <zorv/base/types.h>

#include <cstdint>

struct iovec;
struct sockaddr;
struct sockaddr_in;

namespace ZORV {

class OSNet {
 public:
  OSNet() = delete;

  // A new IPv4 socket of the given type (SOCK_STREAM or SOCK_DGRAM), close-on-exec; -1 on failure.
  static CORBA::Long sock_socket(int type);
  static CORBA::Long sock_block(CORBA::Long fd, CORBA::Boolean on);
  static CORBA::Long sock_ndelay(CORBA::Long fd, CORBA::Boolean on);
  static CORBA::Long sock_reuse(CORBA::Long fd, CORBA::Boolean on);
  static CORBA::Long sock_broadcast(CORBA::Long fd, CORBA::Boolean on);

  static CORBA::Long sock_read(CORBA::Long fd, void* buf, CORBA::ULong n);
  static CORBA::Long sock_write(CORBA::Long fd, const void* buf, CORBA::ULong n);
  // The parts in order, with one system call.
  static CORBA::Long sock_write_parts(CORBA::Long fd, const ::iovec* parts, int count);
  // One datagram with its sender's address. A datagram longer than n is a read error (EMSGSIZE), its rest dropped.
  static CORBA::Long sock_read_from(CORBA::Long fd, void* buf, CORBA::ULong n, ::sockaddr* addr, CORBA::ULong* addrlen);
  static CORBA::Long sock_write_to(CORBA::Long fd, const void* buf, CORBA::ULong n, const ::sockaddr* addr,
                                   CORBA::ULong addrlen);
  // The socket's own name; FALSE when the system cannot say.
  static CORBA::Boolean sock_name(CORBA::Long fd, ::sockaddr_in& record);
  static CORBA::Long sock_close(CORBA::Long fd);
  // Shuts the sending direction down; how the reading one as well.
  static CORBA::Long sock_shutdown(CORBA::Long fd);
  static CORBA::Long sock_shutdown_both(CORBA::Long fd);

  // Waits up to ms milliseconds (negative: without limit) for fd to become readable (or writable): 1 ready, 0 timed
  // out, -1 failed. A signal does not end the wait: it goes on for the time left.
  static CORBA::Long sock_wait(CORBA::Long fd, CORBA::Boolean for_write, CORBA::Long ms);
  // Connects a blocking socket, finishing a connect that a signal interrupted; 0 or -1.
  static CORBA::Long sock_connect(CORBA::Long fd, const ::sockaddr* addr, CORBA::ULong addrlen);
  // Reads and drops what the peer sent and nobody will read, without blocking and at most a bounded amount, so that
  // closing the socket afterwards does not reset the connection and lose what was sent last.
  static void sock_drain(CORBA::Long fd);
  // How many octets the peer of a TCP socket has acknowledged so far; -1 when the system cannot say.
  static std::int64_t sock_acked(CORBA::Long fd);

  static bool would_block(int err);
  static bool interrupted(int err);
};

}  // namespace ZORV
