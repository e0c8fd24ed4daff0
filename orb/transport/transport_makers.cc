// What the transport layer gives the layers below it once the library is loaded: the transports of the internet
// addresses, and the text of a principal's peer.
#include <zorv/reference/address.h>
#include <zorv/transport/transport.h>
#include <zorv/types/dii.h>

#include "transport/tcp_transport.h"
#include "transport/udp_transport.h"

namespace ZORV {

namespace {

template <class T, class Server>
constexpr CORBA::TransportMaker maker_of{
    [](const CORBA::Address&) -> CORBA::Transport* {
      auto* transport = new T;
      transport->open(-1);
      return transport;
    },
    [](const CORBA::Address&) -> CORBA::TransportServer* { return new Server; },
};

std::string peer_text(CORBA::Transport* transport) {
  const CORBA::Address* peer = transport != nullptr ? transport->peer() : nullptr;
  return peer != nullptr ? peer->stringify() : std::string();
}

struct Registration {
  Registration() {
    CORBA::Address::register_transport_maker("inet", &maker_of<TCPTransport, TCPTransportServer>);
    CORBA::Address::register_transport_maker("inet-dgram", &maker_of<UDPTransport, UDPTransportServer>);
    CORBA::set_peer_address_text(&peer_text);
  }
};

// Made while the library loads; it holds nothing.
const Registration registration;

}  // namespace

}  // namespace ZORV
