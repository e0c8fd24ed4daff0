#include <gtest/gtest.h>
#include <zorv/cdr/buffer.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>

#include <netinet/tcp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/interrupting_timer.h"
#include "support/loopback_socket.h"
#include "support/refused_epoll.h"
#include "transport/os_net.h"
#include "transport/tcp_transport.h"
#include "transport_fixture.h"

namespace {

using namespace transport_test;

// A connected pair: the client made by the address, the server's end by accept.
struct TcpPair {
  std::unique_ptr<CORBA::Address> where;
  std::unique_ptr<CORBA::TransportServer> server = bound_server("inet", where);
  std::unique_ptr<CORBA::Transport> client = client_of(*where);
  std::unique_ptr<CORBA::Transport> accepted;

  TcpPair() {
    EXPECT_TRUE(client->connect(where.get())) << client->errormsg();
    accepted.reset(server->accept());
    EXPECT_NE(accepted, nullptr) << server->errormsg();
  }
};

TEST(TcpTransport, CarriesAMessageBothWaysAndKnowsBothEnds) {
  TcpPair pair;
  const std::string request(100, 'q');
  CORBA::Buffer out(request.data(), static_cast<CORBA::ULong>(request.size()));
  ASSERT_EQ(pair.client->write(out, static_cast<CORBA::Long>(out.length())), 100);
  EXPECT_EQ(out.length(), 0u);

  // Asking for more than is there returns the message as soon as it is in, in one read.
  CORBA::Buffer in;
  ASSERT_EQ(pair.accepted->read(in, 8192), 100);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(in.data()), in.length()), request);

  ASSERT_EQ(pair.accepted->write("pong", 4), 4);
  char reply[16];
  ASSERT_EQ(pair.client->read(reply, sizeof reply), 4);
  EXPECT_EQ(std::string(reply, 4), "pong");

  EXPECT_EQ(port_of(pair.client->peer()), port_of(pair.where.get()));
  EXPECT_EQ(port_of(pair.accepted->peer()), port_of(pair.client->addr()));
  EXPECT_EQ(port_of(pair.accepted->addr()), port_of(pair.where.get()));
  EXPECT_FALSE(pair.client->bad());
  EXPECT_FALSE(pair.accepted->bad());
}

TEST(TcpTransport, ReportsAPeerThatClosesAndWhatItSentFirst) {
  TcpPair pair;
  ASSERT_EQ(pair.client->write("hello", 5), 5);
  pair.client->close();
  pair.client->close();  // a second close does nothing

  char buf[12];
  EXPECT_EQ(pair.accepted->read(buf, sizeof buf), 5);
  EXPECT_EQ(pair.accepted->read(buf, sizeof buf), 0);
  EXPECT_TRUE(pair.accepted->eof());
  EXPECT_FALSE(pair.accepted->bad());
}

TEST(TcpTransport, NothingToDoNowIsNotAnError) {
  TcpPair pair;
  pair.accepted->block(FALSE);
  EXPECT_FALSE(pair.accepted->isblocking());
  EXPECT_FALSE(pair.accepted->isreadable());
  char buf[4];
  EXPECT_EQ(pair.accepted->read(buf, sizeof buf), 0);
  EXPECT_FALSE(pair.accepted->eof());
  EXPECT_FALSE(pair.accepted->bad());

  pair.server->block(FALSE);
  EXPECT_EQ(pair.server->accept(), nullptr);
  EXPECT_FALSE(pair.server->bad()) << pair.server->errormsg();

  CORBA::Buffer empty;
  EXPECT_EQ(pair.client->write(empty, 0), 0);
}

TEST(TcpTransport, BufferingSwitchesNoDelayOffAndOnAgain) {
  TcpPair pair;
  auto nodelay = [&] {
    int value = -1;
    socklen_t len = sizeof value;
    ::getsockopt(static_cast<ZORV::TCPTransport&>(*pair.client).fd(), IPPROTO_TCP, TCP_NODELAY, &value, &len);
    return value;
  };
  EXPECT_NE(nodelay(), 0);
  pair.client->buffering(TRUE);
  EXPECT_TRUE(pair.client->isbuffering());
  EXPECT_EQ(nodelay(), 0);
  pair.client->buffering(FALSE);
  EXPECT_NE(nodelay(), 0);
}

TEST(TcpTransport, ConnectFailuresAreReportedNotRaised) {
  // A host that cannot resolve, and a port where nothing listens (the port of a server that has just closed).
  InetAddress nowhere("no-such-host.invalid", 1);
  auto client = client_of(nowhere);
  EXPECT_FALSE(client->connect(&nowhere));
  EXPECT_EQ(client->errormsg(), "invalid address");

  std::unique_ptr<CORBA::Address> where;
  auto server = bound_server("inet", where);
  server.reset();
  auto refused = client_of(*where);
  EXPECT_FALSE(refused->connect(where.get()));
  EXPECT_TRUE(refused->bad());
  EXPECT_NE(refused->errormsg(), "");
}

TEST(TcpTransportServer, AClosedServerBindsTheSamePortAgainAtOnce) {
  std::unique_ptr<CORBA::Address> where;
  auto server = bound_server("inet", where);
  auto client = client_of(*where);
  ASSERT_TRUE(client->connect(where.get()));
  std::unique_ptr<CORBA::Transport> accepted(server->accept());
  ASSERT_NE(accepted, nullptr);
  server->close();
  ASSERT_TRUE(server->bind(where.get())) << server->errormsg();
  auto second = client_of(*where);
  EXPECT_TRUE(second->connect(where.get())) << second->errormsg();
  std::unique_ptr<CORBA::Transport> again(server->accept());
  EXPECT_NE(again, nullptr);
}

// The system resets a connection closed with unread input and drops the output not yet sent; the peer would lose
// the last reply.
TEST(TcpTransport, CloseWithUnreadInputStillDeliversEverythingWritten) {
  TcpPair pair;
  ASSERT_EQ(pair.client->write("unread", 6), 6);
  const std::vector<char> reply(1 << 20, 'r');
  std::size_t received = 0;
  bool reset = false;
  std::thread reader([&] {
    std::vector<char> buf(65536);
    for (;;) {
      const CORBA::Long got = pair.client->read(buf.data(), static_cast<CORBA::Long>(buf.size()));
      if (got < 0) reset = true;
      if (got <= 0) return;
      received += static_cast<std::size_t>(got);
    }
  });
  ASSERT_EQ(pair.accepted->write(reply.data(), static_cast<CORBA::Long>(reply.size())),
            static_cast<CORBA::Long>(reply.size()));
  pair.accepted->close();
  reader.join();
  EXPECT_FALSE(reset) << pair.client->errormsg();
  EXPECT_EQ(received, reply.size());
  EXPECT_TRUE(pair.client->eof());
}

TEST(TcpTransport, PrincipalsNameThePeer) {
  TcpPair pair;
  std::unique_ptr<CORBA::Principal, void (*)(CORBA::Principal*)> principal(pair.accepted->get_principal(),
                                                                           CORBA::release);
  std::unique_ptr<CORBA::Any> text(principal->get_property("peer-address"));
  const char* value = nullptr;
  ASSERT_TRUE(*text >>= value);
  EXPECT_EQ(std::string(value), pair.accepted->peer()->stringify());
  EXPECT_NE(std::string(value), "");
}

class Readiness : public CORBA::TransportCallback {
 public:
  void callback(CORBA::Transport*, Event ev) override { events.push_back(ev); }
  std::vector<Event> events;
};

TEST(TcpTransport, TellsItsCallbackWhatTheDispatcherSees) {
  TcpPair pair;
  ZORV::SelectDispatcher first;
  ZORV::SelectDispatcher second;
  Readiness watcher;
  pair.accepted->rselect(&first, nullptr);  // not watching: nothing happens
  pair.accepted->rselect(&first, &watcher);
  pair.accepted->rselect(&second, &watcher);  // moves the watch
  ASSERT_EQ(pair.client->write("x", 1), 1);
  while (watcher.events.empty()) second.run(FALSE);
  EXPECT_EQ(watcher.events.front(), CORBA::TransportCallback::Read);

  Readiness going;
  pair.accepted->wselect(&second, &going);
  pair.accepted.reset();
  ASSERT_FALSE(going.events.empty());
  EXPECT_EQ(going.events.back(), CORBA::TransportCallback::Remove);
  EXPECT_EQ(watcher.events.back(), CORBA::TransportCallback::Remove);
}

class Acceptor : public CORBA::TransportServerCallback {
 public:
  void callback(CORBA::TransportServer* server, Event ev) override {
    events.push_back(ev);
    if (ev != Accept) return;
    if (CORBA::Transport* t = server->accept()) accepted.emplace_back(t);
  }
  std::vector<Event> events;
  std::vector<std::unique_ptr<CORBA::Transport>> accepted;
};

// Also when the system has no room to watch the socket at first (its epoll memory or the user's watches have run
// out): the server waits a moment, as when descriptors run out, and watches it then.
TEST(TcpTransportServer, ADispatcherWatchesForConnections) {
  for (const int refusals : {0, 1}) {
    SCOPED_TRACE(refusals);
    std::unique_ptr<CORBA::Address> where;
    auto server = bound_server("inet", where);
    ZORV::SelectDispatcher dispatcher;
    Acceptor acceptor;
    refused_epoll::refuse_adds(refusals, ENOSPC);
    server->aselect(&dispatcher, &acceptor);
    EXPECT_EQ(refused_epoll::refusals_left(), 0);
    auto client = client_of(*where);
    ASSERT_TRUE(client->connect(where.get()));
    while (acceptor.accepted.empty()) dispatcher.run(FALSE);
    server.reset();
    EXPECT_EQ(acceptor.events.back(), CORBA::TransportServerCallback::Remove);
  }
}

// Out of descriptors, accept fails at once as long as the connection waits; the server reports it and stops
// accepting for a moment instead of spinning, then takes the connection once descriptors are free again.
TEST(TcpTransportServer, RunningOutOfDescriptorsPausesAccepting) {
  std::unique_ptr<CORBA::Address> where;
  auto server = bound_server("inet", where);
  ZORV::SelectDispatcher dispatcher;
  Acceptor acceptor;
  server->aselect(&dispatcher, &acceptor);
  // A first connection with descriptors to spare, so that the sanitizers' runtime has seen every call on the way.
  auto first = client_of(*where);
  ASSERT_TRUE(first->connect(where.get()));
  while (acceptor.accepted.empty()) dispatcher.run(FALSE);
  acceptor.accepted.clear();
  acceptor.events.clear();
  auto client = client_of(*where);
  ASSERT_TRUE(client->connect(where.get()));

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  const int highest = ::dup(0);
  ::close(highest);
  rlimit tight = saved;
  tight.rlim_cur = static_cast<rlim_t>(highest);  // every descriptor below the lowest free one is taken
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  while (acceptor.events.empty()) dispatcher.run(FALSE);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  EXPECT_TRUE(acceptor.accepted.empty());
  EXPECT_TRUE(server->bad());
  EXPECT_NE(server->errormsg(), "");
  EXPECT_EQ(acceptor.events.size(), 1u);

  while (acceptor.accepted.empty()) dispatcher.run(FALSE);
  // The pause let the failed accept be tried only once more, when the pause ended.
  EXPECT_EQ(acceptor.events.size(), 2u);
}

TEST(SocketWait, GoesOnThroughSignalsForTheTimeLeft) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;
  const auto [ours, peer] = support::loopback_connection();
  {
    // Nothing comes: the wait lasts its whole time, however many signals fall in it.
    const support::InterruptingTimer timer(5ms);
    const auto start = Clock::now();
    EXPECT_EQ(ZORV::OSNet::sock_wait(ours, FALSE, 200), 0);
    EXPECT_GE(Clock::now() - start, 200ms);
  }
  {
    // A wait without limit ends with what comes, after signals.
    const support::InterruptingTimer timer(2ms);
    std::thread writer([peer = peer] {
      support::InterruptingTimer::await(5);
      EXPECT_EQ(::send(peer, "x", 1, MSG_NOSIGNAL), 1);
    });
    EXPECT_EQ(ZORV::OSNet::sock_wait(ours, FALSE, -1), 1);
    writer.join();
  }
  ::close(ours);
  ::close(peer);
}

}  // namespace
