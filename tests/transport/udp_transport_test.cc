#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "transport/os_net.h"
#include "transport/udp_markers.h"
#include "transport/udp_transport.h"
#include "transport_fixture.h"

namespace {

using namespace transport_test;
namespace markers = ZORV::udp_markers;

const std::string request_marker(markers::request, markers::length);
const std::string reply_marker(markers::reply, markers::length);

// A plain datagram socket on loopback that plays the other side by hand.
class RawPeer {
 public:
  RawPeer() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    ::sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<::sockaddr*>(&any), sizeof any);
    // Bounds every receive, so that a missing datagram fails the test instead of hanging it.
    timeval limit{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  }
  ~RawPeer() { ::close(fd_); }

  InetAddress address() const {
    ::sockaddr_in record{};
    socklen_t len = sizeof record;
    ::getsockname(fd_, reinterpret_cast<::sockaddr*>(&record), &len);
    return InetAddress(record, InetAddress::DGRAM);
  }
  void send_to(const CORBA::Address& to, const std::string& data) {
    ::sockaddr_in record{};
    ASSERT_TRUE(static_cast<const InetAddress&>(to).sockaddr(record));
    ASSERT_EQ(::sendto(fd_, data.data(), data.size(), 0, reinterpret_cast<::sockaddr*>(&record), sizeof record),
              static_cast<ssize_t>(data.size()));
  }
  // The next datagram and who sent it; "" after the time limit.
  std::string receive(::sockaddr_in* from = nullptr) {
    char buf[20000];
    ::sockaddr_in sender{};
    socklen_t len = sizeof sender;
    const ssize_t got = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<::sockaddr*>(&sender), &len);
    if (from) *from = sender;
    return got > 0 ? std::string(buf, static_cast<std::size_t>(got)) : std::string();
  }
  void reply_to(const ::sockaddr_in& to, const std::string& data) {
    ::sendto(fd_, data.data(), data.size(), 0, reinterpret_cast<const ::sockaddr*>(&to), sizeof to);
  }

 private:
  int fd_;
};

struct UdpPair {
  std::unique_ptr<CORBA::Address> where;
  std::unique_ptr<CORBA::TransportServer> server;
  std::unique_ptr<CORBA::Transport> client;
  std::unique_ptr<CORBA::Transport> accepted;

  explicit UdpPair(const char* host = "127.0.0.1", const char* connect_to = "127.0.0.1") {
    server = bound_server("inet-dgram", where, host);
    auto target = parse(std::string("inet-dgram:") + connect_to + ":" + std::to_string(port_of(where.get())));
    auto served = std::async(std::launch::async, [&] { return server->accept(); });
    client = client_of(*target);
    EXPECT_TRUE(client->connect(target.get())) << client->errormsg();
    accepted.reset(served.get());
    EXPECT_NE(accepted, nullptr) << server->errormsg();
  }
};

TEST(UdpTransport, AMessageIsOneDatagramReadInPieces) {
  UdpPair pair;
  ASSERT_NE(pair.accepted, nullptr);
  const std::string message(100, 'm');
  ASSERT_EQ(pair.client->write(message.data(), 100), 100);
  char header[12];
  char body[200];
  ASSERT_EQ(pair.accepted->read(header, sizeof header), 12);
  // The rest comes from the same datagram, even when more is asked for.
  ASSERT_EQ(pair.accepted->read(body, sizeof body), 88);
  EXPECT_EQ(std::string(header, 12) + std::string(body, 88), message);

  ASSERT_EQ(pair.accepted->write("reply", 5), 5);
  ASSERT_EQ(pair.client->read(body, sizeof body), 5);
  EXPECT_EQ(std::string(body, 5), "reply");
  EXPECT_EQ(port_of(pair.client->peer()), port_of(pair.where.get()));
  EXPECT_EQ(port_of(pair.accepted->peer()), port_of(pair.client->addr()));
}

// A client that sent to another local address than the server's route would choose still gets its answers.
TEST(UdpTransport, AServerOnEveryInterfaceAnswersFromTheAddressTheClientUsed) {
  UdpPair pair("0.0.0.0", "127.0.0.2");
  ASSERT_NE(pair.accepted, nullptr);
  ASSERT_EQ(pair.accepted->write("hi", 2), 2);
  char buf[8];
  EXPECT_EQ(pair.client->read(buf, sizeof buf), 2);
  // Bound to every interface, the per-client socket would take 127.0.0.1 and never hear this.
  ASSERT_EQ(pair.client->write("there", 5), 5);
  const auto& accepted = static_cast<ZORV::UDPTransport&>(*pair.accepted);
  ASSERT_GT(ZORV::OSNet::sock_wait(accepted.fd(), FALSE, 5000), 0);
  EXPECT_EQ(pair.accepted->read(buf, sizeof buf), 5);
}

TEST(UdpTransport, TooLongDatagramsAreErrorsEitherWay) {
  UdpPair pair;
  ASSERT_NE(pair.accepted, nullptr);
  const std::string big(ZORV::UDPTransport::max_datagram + 1, 'b');
  EXPECT_LT(pair.client->write(big.data(), static_cast<CORBA::Long>(big.size())), 0);
  EXPECT_TRUE(pair.client->bad());

  RawPeer raw;
  // The per-client socket hears only its client, so the oversized datagram comes from a raw client of its own.
  raw.send_to(*pair.where, request_marker);
  std::unique_ptr<CORBA::Transport> accepted(pair.server->accept());
  ASSERT_NE(accepted, nullptr);
  EXPECT_EQ(raw.receive(), reply_marker);
  raw.send_to(*pair.where, big);
  raw.send_to(*pair.where, "next");
  char buf[64];
  EXPECT_LT(accepted->read(buf, sizeof buf), 0);
  EXPECT_TRUE(accepted->bad());
  // The rest of the long datagram is not taken for the next message.
  EXPECT_EQ(accepted->read(buf, sizeof buf), 4);
}

TEST(UdpTransport, TheServerHandlesMarkersUntilTheFirstData) {
  std::unique_ptr<CORBA::Address> where;
  auto server = bound_server("inet-dgram", where);
  RawPeer raw;
  raw.send_to(*where, "not a marker");
  EXPECT_EQ(server->accept(), nullptr);
  EXPECT_FALSE(server->bad());

  raw.send_to(*where, request_marker);
  std::unique_ptr<CORBA::Transport> accepted(server->accept());
  ASSERT_NE(accepted, nullptr);
  EXPECT_EQ(raw.receive(), reply_marker);

  // The client repeats its handshake: answered again, then the first data is read.
  raw.send_to(*where, request_marker);
  raw.send_to(*where, "first");
  char buf[64];
  ASSERT_EQ(accepted->read(buf, sizeof buf), 5);
  EXPECT_EQ(std::string(buf, 5), "first");
  EXPECT_EQ(raw.receive(), reply_marker);
  // After data a marker is data.
  raw.send_to(*where, request_marker);
  ASSERT_EQ(accepted->read(buf, sizeof buf), 30);
  EXPECT_EQ(std::string(buf, 30), request_marker);
}

// The client's side against a hand-played server: lost markers, a stray datagram and late replies.
TEST(UdpTransport, TheClientSurvivesLossStraysAndLateReplies) {
  RawPeer raw;
  const InetAddress server = raw.address();
  std::thread played([&] {
    ::sockaddr_in client{};
    // The first two request markers are lost.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(raw.receive(&client), request_marker);
    raw.reply_to(client, std::string(30, 's'));
    raw.reply_to(client, reply_marker);
    raw.reply_to(client, reply_marker);  // late answer to a repeated request
    raw.reply_to(client, "data");
  });
  auto client = client_of(server);
  EXPECT_TRUE(client->connect(&server)) << client->errormsg();
  played.join();
  char buf[16];
  ASSERT_EQ(client->read(buf, sizeof buf), 4);
  EXPECT_EQ(std::string(buf, 4), "data");
}

TEST(UdpTransport, NoAnswerIsATimeout) {
  RawPeer silent;
  const InetAddress server = silent.address();
  auto client = client_of(server);
  EXPECT_FALSE(client->connect(&server));
  EXPECT_EQ(client->errormsg(), "timeout");
  // Each try sent its marker.
  for (int i = 0; i < ZORV::UDPTransport::handshake_tries; ++i) EXPECT_EQ(silent.receive(), request_marker);
}

}  // namespace
