// Loopback endpoints for the transport tests: servers on 127.0.0.1 with a port the system chooses, and clients
// made through the addresses, as the ORB makes them.
#pragma once

#include <gtest/gtest.h>
#include <zorv/reference/inet_address.h>
#include <zorv/transport/transport.h>

#include <memory>
#include <string>

namespace transport_test {

using ZORV::InetAddress;

inline std::unique_ptr<CORBA::Address> parse(const std::string& text) {
  return std::unique_ptr<CORBA::Address>(CORBA::Address::parse(text.c_str()));
}

// A server of proto ("inet" or "inet-dgram") bound to a free loopback port; bound_to is where it listens.
inline std::unique_ptr<CORBA::TransportServer> bound_server(const char* proto,
                                                            std::unique_ptr<CORBA::Address>& bound_to,
                                                            const char* host = "127.0.0.1") {
  auto any_port = parse(std::string(proto) + ":" + host + ":0");
  std::unique_ptr<CORBA::TransportServer> server(any_port->make_transport_server());
  EXPECT_TRUE(server->bind(any_port.get())) << server->errormsg();
  const CORBA::Address* local = server->addr();
  EXPECT_NE(local, nullptr);
  const auto* inet = static_cast<const InetAddress*>(local);
  EXPECT_NE(inet->port(), 0);
  bound_to = parse(std::string(proto) + ":127.0.0.1:" + std::to_string(inet->port()));
  return server;
}

inline std::unique_ptr<CORBA::Transport> client_of(const CORBA::Address& addr) {
  return std::unique_ptr<CORBA::Transport>(addr.make_transport());
}

inline CORBA::UShort port_of(const CORBA::Address* addr) { return static_cast<const InetAddress*>(addr)->port(); }

}  // namespace transport_test
