// GIOP over UDP: "inet-dgram" addresses make these. A client connects by a handshake of marker datagrams; the
// server answers each with a socket of its own for that client, bound to the server's port and connected to the
// client. Afterwards each write travels as one datagram, and reads are served from the last datagram received.
// Nothing is retransmitted or reordered.
#pragma once

#include <zorv/cdr/buffer.h>
#include <zorv/reference/inet_address.h>

#include <netinet/in.h>

#include "transport/socket_transport.h"

namespace ZORV {

class UDPTransport final : public SocketTransport {
 public:
  // The largest datagram, and so the largest message, the transport carries.
  static constexpr CORBA::Long max_datagram = 10000;
  // Tries of the handshake, and how long each waits for the reply marker.
  static constexpr int handshake_tries = 5;
  static constexpr CORBA::Long handshake_ms = 300;

  UDPTransport() = default;
  ~UDPTransport() override;

  void open(CORBA::Long fd = -1) override;
  void close() override;
  CORBA::Boolean bind(const CORBA::Address* addr) override;
  // Sends the request marker up to handshake_tries times and returns at the first reply marker; FALSE with
  // "timeout" when none comes.
  CORBA::Boolean connect(const CORBA::Address* addr) override;
  // Octets of the current datagram, receiving the next when it is used up. Markers before the first data are
  // handled (a repeated request marker is answered, a late reply marker skipped).
  CORBA::Long read(void* buf, CORBA::Long len) override;
  // One datagram; more than max_datagram octets is refused with a negative result.
  CORBA::Long write(const void* buf, CORBA::Long len) override;
  const CORBA::Address* addr() override;
  const CORBA::Address* peer() override;

  // The server's side: binds to the server's own address and port (reusing it), and connects to the client.
  CORBA::Boolean bind_server(const ::sockaddr_in& local);
  CORBA::Boolean connect_server(const ::sockaddr_in& client);

 private:
  CORBA::Boolean bind_record(const ::sockaddr_in& local);
  // Receives one datagram into dgram_: its length, 0 when none is there now, negative on error.
  CORBA::Long read_dgram();
  CORBA::Long send_marker(const char* marker);
  // Waits up to ms for a reply marker: 1 when one came, 0 when none did, negative on error.
  CORBA::Long await_reply(CORBA::Long ms);

  InetAddress local_{nullptr, 0, InetAddress::DGRAM};
  InetAddress peer_{nullptr, 0, InetAddress::DGRAM};
  CORBA::Buffer dgram_;
  CORBA::Boolean data_seen_ = FALSE;
  CORBA::Boolean send_to_ = FALSE;  // the client's datagrams go to peer_addr_ explicitly
  CORBA::Boolean bound_ = FALSE;
  CORBA::Boolean has_peer_ = FALSE;  // connected, by the handshake or to a client
  ::sockaddr_in peer_addr_{};
  ::sockaddr_in local_addr_{};
};

class UDPTransportServer final : public SocketTransportServer {
 public:
  UDPTransportServer();
  ~UDPTransportServer() override;

  CORBA::Boolean bind(const CORBA::Address* addr) override;
  void close() override;
  // Answers one request marker with a new transport for its sender; nil for any other datagram or on failure.
  CORBA::Transport* accept() override;
  const CORBA::Address* addr() override;

 private:
  void make_socket();

  InetAddress local_{nullptr, 0, InetAddress::DGRAM};
  CORBA::Boolean bound_ = FALSE;
  ::sockaddr_in local_addr_{};
};

}  // namespace ZORV
