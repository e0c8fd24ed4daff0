#include "transport/udp_transport.h"

#include <zorv/base/assert.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <utility>

#include "transport/os_net.h"
#include "transport/udp_markers.h"

namespace ZORV {

namespace {

const InetAddress* dgram_address(const CORBA::Address* addr) {
  ZORV_ASSERT(addr != nullptr && std::strcmp(addr->proto(), "inet-dgram") == 0);
  return static_cast<const InetAddress*>(addr);
}

const ::sockaddr* as_sockaddr(const ::sockaddr_in& record) { return reinterpret_cast<const ::sockaddr*>(&record); }

}  // namespace

UDPTransport::~UDPTransport() {
  tell_going();
  close();
}

void UDPTransport::open(CORBA::Long fd) {
  ZORV_ASSERT(state_ == 0);
  if (fd < 0) {
    fd = OSNet::sock_socket(SOCK_DGRAM);
    if (fd < 0) set_error(errno);
  }
  SocketTransport::open(fd);
  if (fd < 0) return;
  OSNet::sock_block(fd, TRUE);
  OSNet::sock_broadcast(fd, TRUE);
  OSNet::sock_reuse(fd, TRUE);
  data_seen_ = send_to_ = bound_ = has_peer_ = FALSE;
  peer_addr_ = {};
  local_addr_ = {};
  state_ = 1;
}

void UDPTransport::close() {
  if (state_ != 1) return;
  state_ = 0;
  OSNet::sock_close(fd_);
  SocketTransport::close();
}

CORBA::Boolean UDPTransport::bind(const CORBA::Address* addr) {
  const InetAddress* inet = dgram_address(addr);
  ::sockaddr_in record{};
  if (!inet->sockaddr(record)) {
    set_error("invalid address");
    return FALSE;
  }
  return bind_record(record);
}

CORBA::Boolean UDPTransport::bind_record(const ::sockaddr_in& local) {
  if (state_ != 1) {
    if (!bad()) set_error(EBADF);
    return FALSE;
  }
  local_addr_ = local;
  bound_ = TRUE;
  if (::bind(fd_, as_sockaddr(local_addr_), sizeof local_addr_) != 0) {
    set_error(errno);
    return FALSE;
  }
  return TRUE;
}

CORBA::Boolean UDPTransport::bind_server(const ::sockaddr_in& local) {
  if (fd_ >= 0) OSNet::sock_reuse(fd_, TRUE);
  return bind_record(local);
}

CORBA::Boolean UDPTransport::connect(const CORBA::Address* addr) {
  const InetAddress* inet = dgram_address(addr);
  if (state_ != 1) {
    if (!bad()) set_error(EBADF);
    return FALSE;
  }
  InetAddress target(*inet);
  target.refresh();
  if (!target.valid() || !std::as_const(target).sockaddr(peer_addr_)) {
    set_error("invalid address");
    return FALSE;
  }
  peer_ = InetAddress(peer_addr_, InetAddress::DGRAM);
  send_to_ = TRUE;
  for (int attempt = 0; attempt < handshake_tries; ++attempt) {
    if (send_marker(udp_markers::request) != static_cast<CORBA::Long>(udp_markers::length)) break;
    const CORBA::Long replied = await_reply(handshake_ms);
    if (replied > 0) {
      has_peer_ = TRUE;
      return TRUE;
    }
    if (replied < 0) break;
  }
  if (!bad()) set_error("timeout");
  send_to_ = FALSE;
  return FALSE;
}

CORBA::Long UDPTransport::await_reply(CORBA::Long ms) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return 0;
    const CORBA::Long ready = OSNet::sock_wait(fd_, FALSE, static_cast<CORBA::Long>(left));
    if (ready == 0) return 0;
    if (ready < 0) {
      if (errno == EAGAIN) continue;
      set_error(errno);
      return -1;
    }
    const CORBA::Long got = read_dgram();
    if (got < 0) return -1;
    // Anything but the reply marker is not for the handshake; a stray datagram must not end it.
    if (udp_markers::is(udp_markers::reply, dgram_.data(), static_cast<std::size_t>(got))) {
      dgram_.reset(0);
      return 1;
    }
  }
}

CORBA::Boolean UDPTransport::connect_server(const ::sockaddr_in& client) {
  if (state_ != 1) {
    if (!bad()) set_error(EBADF);
    return FALSE;
  }
  if (::connect(fd_, as_sockaddr(client), sizeof client) != 0) {
    set_error(errno);
    return FALSE;
  }
  peer_ = InetAddress(client, InetAddress::DGRAM);
  has_peer_ = TRUE;
  return TRUE;
}

CORBA::Long UDPTransport::send_marker(const char* marker) { return write(marker, udp_markers::length); }

CORBA::Long UDPTransport::read_dgram() {
  dgram_.reset(max_datagram);
  for (;;) {
    const CORBA::Long got = OSNet::sock_read_from(fd_, dgram_.wdata(), max_datagram, nullptr, nullptr);
    if (got >= 0) {
      dgram_.wseek_rel(got);
      return got;
    }
    if (state_ != 1) return got;
    if (OSNet::interrupted(errno)) continue;
    if (OSNet::would_block(errno)) return 0;
    set_error(errno);
    return got;
  }
}

CORBA::Long UDPTransport::read(void* buf, CORBA::Long len) {
  ZORV_ASSERT(len >= 0);
  if (len == 0) return 0;
  while (dgram_.length() == 0) {
    const CORBA::Long got = read_dgram();
    if (got <= 0) return got;
    if (data_seen_ || got != static_cast<CORBA::Long>(udp_markers::length)) break;
    const auto n = static_cast<std::size_t>(got);
    if (udp_markers::is(udp_markers::reply, dgram_.data(), n)) {
      // A late answer to a repeated request marker.
      dgram_.reset(0);
      continue;
    }
    if (udp_markers::is(udp_markers::request, dgram_.data(), n)) {
      // The client repeats its handshake: our reply was lost or late.
      dgram_.reset(0);
      if (send_marker(udp_markers::reply) != got) {
        if (!bad()) set_error("short handshake reply");
        return -1;
      }
      continue;
    }
    break;
  }
  data_seen_ = TRUE;
  const CORBA::ULong n = std::min(static_cast<CORBA::ULong>(len), dgram_.length());
  dgram_.get(buf, n);
  return static_cast<CORBA::Long>(n);
}

CORBA::Long UDPTransport::write(const void* buf, CORBA::Long len) {
  ZORV_ASSERT(len >= 0);
  if (len > max_datagram) {
    set_error("message longer than a datagram can carry");
    return -1;
  }
  for (;;) {
    const CORBA::Long put = send_to_ ? OSNet::sock_write_to(fd_, buf, static_cast<CORBA::ULong>(len),
                                                            as_sockaddr(peer_addr_), sizeof peer_addr_)
                                     : OSNet::sock_write(fd_, buf, static_cast<CORBA::ULong>(len));
    if (put >= 0) return put;
    if (OSNet::interrupted(errno)) continue;
    if (OSNet::would_block(errno)) return 0;
    set_error(errno);
    return put;
  }
}

const CORBA::Address* UDPTransport::addr() {
  ::sockaddr_in record{};
  if (!OSNet::sock_name(fd_, record)) {
    set_error(errno);
    return nullptr;
  }
  local_ = InetAddress(record, InetAddress::DGRAM);
  return &local_;
}

const CORBA::Address* UDPTransport::peer() {
  if (!has_peer_) {
    set_error(ENOTCONN);
    return nullptr;
  }
  return &peer_;
}

UDPTransportServer::UDPTransportServer() { make_socket(); }

UDPTransportServer::~UDPTransportServer() { shut_down(TRUE); }

void UDPTransportServer::make_socket() {
  fd_ = OSNet::sock_socket(SOCK_DGRAM);
  bound_ = FALSE;
  blocking_ = TRUE;
  if (fd_ < 0) {
    set_error(errno);
    return;
  }
  OSNet::sock_reuse(fd_, TRUE);
  OSNet::sock_block(fd_, TRUE);
  // Tells accept which local address a request marker was sent to.
  const int on = 1;
  ::setsockopt(fd_, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
}

CORBA::Boolean UDPTransportServer::bind(const CORBA::Address* addr) {
  const InetAddress* inet = dgram_address(addr);
  if (fd_ < 0) return FALSE;
  if (!inet->sockaddr(local_addr_)) {
    set_error("invalid address");
    return FALSE;
  }
  bound_ = TRUE;
  if (::bind(fd_, as_sockaddr(local_addr_), sizeof local_addr_) != 0) {
    set_error(errno);
    return FALSE;
  }
  clear_error();
  return TRUE;
}

void UDPTransportServer::close() {
  shut_down(FALSE);
  make_socket();
}

CORBA::Transport* UDPTransportServer::accept() {
  // One octet more than a marker, so that a longer datagram is not taken for one.
  char data[udp_markers::length + 1];
  ::sockaddr_in client{};
  alignas(::cmsghdr) char control[CMSG_SPACE(sizeof(::in_pktinfo))];
  ::iovec iov{data, sizeof data};
  ::msghdr msg{};
  ssize_t got;
  do {
    msg.msg_name = &client;
    msg.msg_namelen = sizeof client;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    got = ::recvmsg(fd_, &msg, 0);
  } while (got < 0 && OSNet::interrupted(errno));
  if (got < 0) {
    if (!OSNet::would_block(errno)) set_error(errno);
    return nullptr;
  }
  if (!udp_markers::is(udp_markers::request, data, static_cast<std::size_t>(got))) return nullptr;

  // The per-client socket answers from the address the client sent to, on this server's port: bound to every
  // interface it would take the route's source address, which a client that sent elsewhere does not listen to.
  ::sockaddr_in local{};
  if (!OSNet::sock_name(fd_, local)) {
    set_error(errno);
    return nullptr;
  }
  for (::cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(&msg, c)) {
    if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
      ::in_pktinfo info;
      std::memcpy(&info, CMSG_DATA(c), sizeof info);
      local.sin_addr = info.ipi_addr;
    }
  }
  auto transport = std::make_unique<UDPTransport>();
  transport->open(-1);
  if (!transport->bind_server(local) || !transport->connect_server(client) ||
      transport->write(udp_markers::reply, udp_markers::length) != static_cast<CORBA::Long>(udp_markers::length)) {
    set_error(transport->bad() ? transport->errormsg() : "short handshake reply");
    return nullptr;
  }
  return transport.release();
}

const CORBA::Address* UDPTransportServer::addr() {
  ::sockaddr_in record{};
  if (fd_ < 0 || !OSNet::sock_name(fd_, record)) {
    set_error(fd_ < 0 ? EBADF : errno);
    return nullptr;
  }
  local_ = InetAddress(record, InetAddress::DGRAM);
  return &local_;
}

}  // namespace ZORV
