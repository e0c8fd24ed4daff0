// GIOP over TCP: a connected stream socket, and the listening socket that accepts them. "inet" addresses make both.
#pragma once

#include <zorv/reference/inet_address.h>

#include <netinet/in.h>

#include <optional>

#include "transport/socket_transport.h"

namespace ZORV {

// Opened on a new socket by the stream address's make_transport, or on an accepted one by the server. The peer
// address is found once, when the transport connects or is accepted, and stays as it is.
class TCPTransport final : public SocketTransport {
 public:
  TCPTransport() = default;
  ~TCPTransport() override;

  // A new socket for a negative fd. Switches TCP no-delay on and the socket to blocking mode.
  void open(CORBA::Long fd = -1) override;
  // Shuts the sending side down and lets what the peer still sends drain, so that the last message written reaches
  // it, then closes.
  void close() override;
  CORBA::Boolean bind(const CORBA::Address* addr) override;
  // Looks the host up again first, so that a host that failed to resolve earlier is tried afresh.
  CORBA::Boolean connect(const CORBA::Address* addr) override;
  // One receive, repeated only while it is interrupted.
  CORBA::Long read(void* buf, CORBA::Long len) override;
  // Sends until all is written, the socket is full, or an error.
  CORBA::Long write(const void* buf, CORBA::Long len) override;
  CORBA::Boolean gathers() const override { return TRUE; }
  // One send of all the parts, repeated only while it is interrupted.
  CORBA::Long write_parts(const ::iovec* parts, int count) override;
  const CORBA::Address* addr() override;
  const CORBA::Address* peer() override;

  // Records the peer, once: the address connected to, or the one accept reported.
  void connected(const ::sockaddr_in& peer);

 private:
  InetAddress local_;
  std::optional<InetAddress> peer_;
};

class TCPTransportServer final : public SocketTransportServer {
 public:
  // Makes the listening socket; without one the server is bad and binds nothing.
  TCPTransportServer();
  ~TCPTransportServer() override;

  // Binds and listens.
  CORBA::Boolean bind(const CORBA::Address* addr) override;
  // Stops listening and makes a fresh socket, so that the server can be bound again.
  void close() override;
  // After the system ran out of descriptors, accepting pauses for a moment.
  CORBA::Transport* accept() override;
  const CORBA::Address* addr() override;

 protected:
  CORBA::Boolean listen() override;

 private:
  void make_socket();

  InetAddress local_;
};

}  // namespace ZORV
