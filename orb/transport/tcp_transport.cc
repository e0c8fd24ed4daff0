#include "transport/tcp_transport.h"

#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/base/text.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <utility>

#include "transport/os_net.h"

namespace ZORV {

namespace {

const InetAddress* stream_address(const CORBA::Address* addr) {
  ZORV_ASSERT(addr != nullptr && std::strcmp(addr->proto(), "inet") == 0);
  return static_cast<const InetAddress*>(addr);
}

// Binds fd to inet; "" on success, else what went wrong.
std::string bind_to(int fd, const InetAddress& inet) {
  ::sockaddr_in record{};
  if (!inet.sockaddr(record)) return "invalid address";
  if (::bind(fd, reinterpret_cast<const ::sockaddr*>(&record), sizeof record) != 0) return xstrerror(errno);
  return {};
}

}  // namespace

TCPTransport::~TCPTransport() {
  tell_going();
  close();
}

void TCPTransport::open(CORBA::Long fd) {
  ZORV_ASSERT(state_ == 0);
  if (fd < 0) {
    fd = OSNet::sock_socket(SOCK_STREAM);
    if (fd < 0) set_error(errno);
  }
  if (fd >= 0) OSNet::sock_ndelay(fd, TRUE);
  SocketTransport::open(fd);
  // Set explicitly, whatever mode the descriptor came in.
  blocking_ = FALSE;
  block(TRUE);
  state_ = fd >= 0 ? 1 : 0;
}

void TCPTransport::close() {
  if (state_ != 1) return;
  state_ = 0;
  OSNet::sock_shutdown(fd_);
  // Unread input would make the system reset the connection at close and drop what we sent last.
  OSNet::sock_drain(fd_);
  OSNet::sock_close(fd_);
  SocketTransport::close();
}

CORBA::Boolean TCPTransport::bind(const CORBA::Address* addr) {
  const InetAddress* inet = stream_address(addr);
  if (state_ != 1) {
    // A socket that could not be made has its error recorded already.
    if (!bad()) set_error(EBADF);
    return FALSE;
  }
  if (std::string failed = bind_to(fd_, *inet); !failed.empty()) {
    set_error(std::move(failed));
    return FALSE;
  }
  return TRUE;
}

CORBA::Boolean TCPTransport::connect(const CORBA::Address* addr) {
  const InetAddress* inet = stream_address(addr);
  if (state_ != 1) {
    // A socket that could not be made has its error recorded already.
    if (!bad()) set_error(EBADF);
    return FALSE;
  }
  // A host that did not resolve the last time is looked up again; our copy, since the caller's may be shared.
  InetAddress target(*inet);
  target.refresh();
  ::sockaddr_in record{};
  if (!target.valid() || !std::as_const(target).sockaddr(record)) {
    set_error("invalid address");
    return FALSE;
  }
  if (Logger::IsLogged(Logger::Security)) {
    ZORVMT::AutoDebugLock lock;
    Logger::Stream(Logger::Security) << "TCP: connecting to " << target.stringify() << std::endl;
  }
  if (OSNet::sock_connect(fd_, reinterpret_cast<const ::sockaddr*>(&record), sizeof record) != 0) {
    set_error(errno);
    return FALSE;
  }
  connected(record);
  return TRUE;
}

void TCPTransport::connected(const ::sockaddr_in& peer) { peer_.emplace(peer, InetAddress::STREAM); }

CORBA::Long TCPTransport::read(void* buf, CORBA::Long len) {
  ZORV_ASSERT(len >= 0);
  if (len == 0) return 0;
  for (;;) {
    const CORBA::Long got = OSNet::sock_read(fd_, buf, static_cast<CORBA::ULong>(len));
    if (got > 0) return got;
    if (got == 0) {
      eof_ = TRUE;
      return 0;
    }
    if (state_ != 1) return got;
    if (OSNet::interrupted(errno)) continue;
    if (OSNet::would_block(errno)) return 0;
    set_error(errno);
    return got;
  }
}

CORBA::Long TCPTransport::write(const void* buf, CORBA::Long len) {
  ZORV_ASSERT(len >= 0);
  const char* p = static_cast<const char*>(buf);
  CORBA::Long done = 0;
  while (done < len) {
    const CORBA::Long put = OSNet::sock_write(fd_, p + done, static_cast<CORBA::ULong>(len - done));
    if (put > 0) {
      done += put;
      continue;
    }
    if (put < 0 && OSNet::interrupted(errno)) continue;
    if (put == 0 || OSNet::would_block(errno) || done > 0) break;
    set_error(errno);
    return put;
  }
  return done;
}

CORBA::Long TCPTransport::write_parts(const ::iovec* parts, int count) {
  for (;;) {
    const CORBA::Long put = OSNet::sock_write_parts(fd_, parts, count);
    if (put >= 0) return put;
    if (OSNet::interrupted(errno)) continue;
    if (OSNet::would_block(errno)) return 0;
    set_error(errno);
    return put;
  }
}

const CORBA::Address* TCPTransport::addr() {
  ::sockaddr_in record{};
  if (!OSNet::sock_name(fd_, record)) {
    set_error(errno);
    return nullptr;
  }
  local_ = InetAddress(record, InetAddress::STREAM);
  return &local_;
}

const CORBA::Address* TCPTransport::peer() {
  if (!peer_) {
    set_error(ENOTCONN);
    return nullptr;
  }
  return &*peer_;
}

TCPTransportServer::TCPTransportServer() { make_socket(); }

TCPTransportServer::~TCPTransportServer() { shut_down(TRUE); }

void TCPTransportServer::make_socket() {
  fd_ = OSNet::sock_socket(SOCK_STREAM);
  if (fd_ < 0) {
    set_error(errno);
    return;
  }
  OSNet::sock_reuse(fd_, TRUE);
  blocking_ = TRUE;
  OSNet::sock_block(fd_, TRUE);
  listening_ = FALSE;
}

CORBA::Boolean TCPTransportServer::bind(const CORBA::Address* addr) {
  const InetAddress* inet = stream_address(addr);
  if (fd_ < 0) return FALSE;
  if (std::string failed = bind_to(fd_, *inet); !failed.empty()) {
    set_error(std::move(failed));
    return FALSE;
  }
  clear_error();
  // Listening at once, a client that comes before the first accept is queued rather than refused.
  return listen();
}

CORBA::Boolean TCPTransportServer::listen() {
  if (listening_) return TRUE;
  if (fd_ < 0) return FALSE;
  // A small backlog drops connections that arrive in a burst, and each dropped client waits a second to retry.
  if (::listen(fd_, SOMAXCONN) != 0) {
    set_error(errno);
    return FALSE;
  }
  listening_ = TRUE;
  return TRUE;
}

void TCPTransportServer::close() {
  if (Logger::IsLogged(Logger::Transport)) {
    ZORVMT::AutoDebugLock lock;
    Logger::Stream(Logger::Transport) << "ZORV::TCPTransportServer::close ()" << std::endl;
  }
  shut_down(FALSE);
  make_socket();
}

CORBA::Transport* TCPTransportServer::accept() {
  if (!listen()) return nullptr;
  ::sockaddr_in peer{};
  CORBA::Long fd;
  do {
    // The peer's address comes with the connection: asked for later, it is gone once the peer has reset.
    socklen_t len = sizeof peer;
    fd = ::accept4(fd_, reinterpret_cast<::sockaddr*>(&peer), &len, SOCK_CLOEXEC);
  } while (fd < 0 && OSNet::interrupted(errno));
  if (fd < 0) {
    const int err = errno;
    if (OSNet::would_block(err)) return nullptr;
    set_error(err);
    // Out of descriptors, the pending connection stays queued and accept would fail again at once.
    if (err == EMFILE || err == ENFILE) pause_accepting();
    return nullptr;
  }
  auto* transport = new TCPTransport;
  transport->open(fd);
  transport->connected(peer);
  return transport;
}

const CORBA::Address* TCPTransportServer::addr() {
  ::sockaddr_in record{};
  if (fd_ < 0 || !OSNet::sock_name(fd_, record)) {
    set_error(fd_ < 0 ? EBADF : errno);
    return nullptr;
  }
  local_ = InetAddress(record, InetAddress::STREAM);
  return &local_;
}

}  // namespace ZORV
