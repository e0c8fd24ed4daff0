// A GIOP connection in each way of reading, against a peer that speaks literal octets over a loopback socket.
#include "giop/connection.h"

#include <sys/socket.h>
#include <unistd.h>
#include <zorv/base/hex.h>
#include <zorv/base/kept_blocks.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/mapping/exception.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/interrupting_timer.h"
#include "support/loopback_socket.h"
#include "support/saved_concurrency_models.h"
#include "thread/mt_manager.h"
#include "transport/tcp_transport.h"

namespace {

using Octets = std::vector<unsigned char>;
using ZORV::GIOPConn;
using ZORV::MTManager;
using namespace std::chrono_literals;

constexpr auto patience = 30s;

Octets hex(std::string text) {
  std::erase(text, ' ');
  Octets octets;
  EXPECT_TRUE(ZORV::parse_hex(text.data(), text.size(), octets)) << text;
  return octets;
}

void send_all(int fd, const Octets& octets) {
  std::size_t at = 0;
  while (at < octets.size()) {
    const ssize_t n = ::send(fd, octets.data() + at, octets.size() - at, MSG_NOSIGNAL);
    ASSERT_GT(n, 0);
    at += static_cast<std::size_t>(n);
  }
}

Octets receive(int fd, std::size_t n) {
  Octets octets(n);
  std::size_t at = 0;
  while (at < n) {
    const ssize_t got = ::recv(fd, octets.data() + at, n - at, 0);
    if (got <= 0) break;
    at += static_cast<std::size_t>(got);
  }
  octets.resize(at);
  return octets;
}

// Records what its one connection hands on, and ends the connection when told that it closed, as the IIOP proxy
// and server do.
class Owner final : public ZORV::GIOPConnCallback {
 public:
  ~Owner() override { await_messages(); }

  CORBA::Boolean input_callback(GIOPConn*, std::unique_ptr<CORBA::Buffer> message) override {
    if (raise_) throw CORBA::MARSHAL(0, CORBA::COMPLETED_NO);
    std::lock_guard lock(mutex_);
    messages_.emplace_back(message->data(), message->data() + message->length());
    last_ = std::move(message);
    changed_.notify_all();
    return TRUE;
  }

  void connection_closed(ZORV::ConnectionBase* base) override {
    auto* conn = static_cast<GIOPConn*>(base);
    ZORV::ConnectionRef ref;
    {
      std::lock_guard lock(mutex_);
      ref = std::move(ref_);
    }
    conn->terminate();
    if (ref) send_kill(std::move(ref));
    // Counted once terminated, so that a test that waits for it sees what terminate did.
    std::lock_guard lock(mutex_);
    ++closed_;
    changed_.notify_all();
  }

  void adopt(GIOPConn* conn) { ref_ = ZORV::ConnectionRef::adopt(conn); }
  // Lets the last message go, as a request does once it is answered.
  void drop_last() {
    std::lock_guard lock(mutex_);
    last_.reset();
  }
  // Every message then raises, as a decoder that fails half-way might.
  void raise() { raise_ = true; }

  bool wait_messages(std::size_t n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [&] { return messages_.size() >= n; });
  }
  bool wait_closed() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [&] { return closed_ != 0; });
  }
  std::vector<Octets> messages() {
    std::lock_guard lock(mutex_);
    return messages_;
  }
  int closed() {
    std::lock_guard lock(mutex_);
    return closed_;
  }

 private:
  std::mutex mutex_;  // guards the fields below
  std::condition_variable changed_;
  std::vector<Octets> messages_;
  std::unique_ptr<CORBA::Buffer> last_;
  int closed_ = 0;
  ZORV::ConnectionRef ref_;
  std::atomic<bool> raise_{false};
};

// Drives a dispatcher on a thread of its own until stopped.
class Driver {
 public:
  explicit Driver(CORBA::Dispatcher& d)
      : d_(d), thread_([this] {
          while (!stop_.load()) d_.run(FALSE);
        }) {}
  ~Driver() {
    stop_.store(true);
    d_.wake();
    thread_.join();
  }

 private:
  CORBA::Dispatcher& d_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Passes once patience has passed, for a test that drives a dispatcher itself.
class Deadline final : public CORBA::DispatcherCallback {
 public:
  explicit Deadline(CORBA::Dispatcher& d) : d_(d) {
    d.tm_event(this, std::chrono::duration_cast<std::chrono::milliseconds>(patience).count());
  }
  ~Deadline() override { d_.remove(this, CORBA::Dispatcher::All); }
  void callback(CORBA::Dispatcher*, CORBA::Dispatcher::Event ev) override {
    passed_ = passed_ || ev == CORBA::Dispatcher::Timer;
  }
  bool passed() const { return passed_; }

 private:
  CORBA::Dispatcher& d_;
  bool passed_ = false;
};

struct Mode {
  const char* name;
  ZORV::GIOPSide side;
  GIOPConn::Reading reading;
};

const Mode modes[] = {
    {"ThreadPoolServer", ZORV::GIOPServerSide, GIOPConn::Reading::dispatcher},
    {"ThreadPerConnectionServer", ZORV::GIOPServerSide, GIOPConn::Reading::blocking},
    {"ReactiveClient", ZORV::GIOPClientSide, GIOPConn::Reading::dispatcher},
    {"ThreadedClient", ZORV::GIOPClientSide, GIOPConn::Reading::own_dispatcher},
    {"BlockingThreadedClient", ZORV::GIOPClientSide, GIOPConn::Reading::blocking},
};

class GIOPConnTest : public testing::Test {
 protected:
  void SetUp() override {
    ZORV::register_input_handler();
    MTManager::server_concurrency_model(MTManager::ServerThreadPool);
    // One request worker keeps the order of arrival.
    MTManager::thread_setup(0, 1);
  }
  void TearDown() override {
    held_.reset();
    MTManager::free();
    MTManager::request_handler(nullptr);
  }

  // A new connection on our end of a loopback pair, started, owned by owner; answers the peer's end.
  int connect(Owner& owner, const Mode& mode, CORBA::ULong max_size = 0) {
    const auto [ours, peer] = support::loopback_connection();
    auto* transport = new ZORV::TCPTransport;
    transport->open(ours);
    CORBA::Dispatcher* d = &dispatcher_;
    if (mode.reading == GIOPConn::Reading::own_dispatcher) d = new ZORV::SelectDispatcher;
    auto* codec = new ZORV::GIOPCodec(new ZORV::CDRDecoder, new ZORV::CDREncoder, ZORV::giop_1_2);
    conn_ = new GIOPConn(d, transport, &owner, codec, max_size, mode.side, mode.reading);
    owner.adopt(conn_);
    held_ = ZORV::ConnectionRef(conn_);
    conn_->start();
    return peer;
  }

  // Put back after the pools have gone.
  support::SavedConcurrencyModels models_;
  ZORV::SelectDispatcher dispatcher_;
  GIOPConn* conn_ = nullptr;
  // The test's own reference while it uses conn_, as every user of a connection holds one: the connection goes only
  // once the test is done with it too, and never while the test is still inside one of its calls.
  ZORV::ConnectionRef held_;
};

const Octets locate = hex("47494F50 01000003 00000009 00000007 00000001 78");
const Octets little = hex("47494F50 01000104 08000000 07000000 00000000");

TEST_F(GIOPConnTest, HandsOnMessagesWritesWholeAndClosesOnceInEveryWayOfReading) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    Owner owner;
    {
      Driver driver(dispatcher_);
      const int peer = connect(owner, mode);
      // A burst, cut in the middle of a header.
      Octets burst = locate;
      burst.insert(burst.end(), little.begin(), little.end());
      burst.insert(burst.end(), locate.begin(), locate.end());
      send_all(peer, Octets(burst.begin(), burst.begin() + 26));
      send_all(peer, Octets(burst.begin() + 26, burst.end()));
      ASSERT_TRUE(owner.wait_messages(3));
      EXPECT_EQ(owner.messages(), (std::vector<Octets>{locate, little, locate}));

      // More than the socket holds, before the peer reads: a server whose reader does not block, and a reactive
      // client, wait for nothing; a blocking transport and a client with a reader thread of its own wait until
      // the whole message is out.
      Octets large = hex("47494F50 01000000 01000000");
      large.resize(12 + (1 << 24), 0x5A);
      auto big = std::make_unique<CORBA::Buffer>();
      big->put(large.data(), static_cast<CORBA::ULong>(large.size()));
      Octets got;
      std::thread reader;
      if (mode.reading == GIOPConn::Reading::blocking ||
          (mode.side == ZORV::GIOPClientSide && mode.reading == GIOPConn::Reading::own_dispatcher)) {
        reader = std::thread([&] { got = receive(peer, large.size() + locate.size()); });
      }
      // The large message goes last: nothing written after it pushes its rest out.
      auto small = std::make_unique<CORBA::Buffer>();
      small->put(locate.data(), static_cast<CORBA::ULong>(locate.size()));
      conn_->output(std::move(small));
      conn_->output(std::move(big));
      if (!reader.joinable()) {
        reader = std::thread([&] { got = receive(peer, large.size() + locate.size()); });
      }
      reader.join();
      Octets expected = locate;
      expected.insert(expected.end(), large.begin(), large.end());
      EXPECT_TRUE(got == expected) << got.size() << " octets arrived";

      ::close(peer);
      ASSERT_TRUE(owner.wait_closed());
    }
    EXPECT_EQ(owner.closed(), 1);
  }
}

// A message that finds the queue empty goes straight to the transport; what the transport leaves of it, and every
// message written meanwhile, goes out after it in order.
TEST_F(GIOPConnTest, MessagesBehindOneTheTransportTookPartOfFollowItInOrder) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    Owner owner;
    Driver driver(dispatcher_);
    const int peer = connect(owner, mode);
    Octets large = hex("47494F50 01000000 01000000");
    large.resize(12 + (1 << 24), 0x3C);
    Octets expected = locate;
    expected.insert(expected.end(), large.begin(), large.end());
    expected.insert(expected.end(), little.begin(), little.end());
    expected.insert(expected.end(), locate.begin(), locate.end());
    Octets got;
    std::thread reader([&] { got = receive(peer, expected.size()); });
    const Octets* const order[] = {&locate, &large, &little, &locate};
    for (const Octets* octets : order) {
      auto message = std::make_unique<CORBA::Buffer>();
      message->put(octets->data(), static_cast<CORBA::ULong>(octets->size()));
      EXPECT_TRUE(conn_->output(std::move(message)));
    }
    reader.join();
    EXPECT_TRUE(got == expected) << got.size() << " octets arrived";
    ::close(peer);
    ASSERT_TRUE(owner.wait_closed());
  }
}

// -ORBIIOPBlocking: a connection that a dispatcher reads takes the dispatchers' blocking mode. It still reads once
// for each readiness, so that a peer that sends part of a message holds nothing up, and writes a message whole
// before output returns.
TEST_F(GIOPConnTest, TheDispatchersBlockingModeMakesItsConnectionsBlock) {
  struct Restore {
    ~Restore() { ZORV::SelectDispatcher().block(FALSE); }
  } restore;
  for (const Mode& mode : modes) {
    if (mode.reading == GIOPConn::Reading::blocking) continue;
    SCOPED_TRACE(mode.name);
    for (const bool blocking : {false, true}) {
      dispatcher_.block(blocking);
      Owner owner;
      {
        Driver driver(dispatcher_);
        const int peer = connect(owner, mode);
        EXPECT_EQ(conn_->transport()->isblocking(), blocking);
        // Half a message, then another message's worth later: the first message is handed on whole.
        Octets burst = locate;
        burst.insert(burst.end(), little.begin(), little.end());
        send_all(peer, Octets(burst.begin(), burst.begin() + 8));
        send_all(peer, Octets(burst.begin() + 8, burst.end()));
        ASSERT_TRUE(owner.wait_messages(2));
        EXPECT_EQ(owner.messages(), (std::vector<Octets>{locate, little}));
        if (blocking) {
          // More than the socket holds: output returns once all of it has gone.
          Octets large = hex("47494F50 01000000 01000000");
          large.resize(12 + (1 << 24), 0x5A);
          auto big = std::make_unique<CORBA::Buffer>();
          big->put(large.data(), static_cast<CORBA::ULong>(large.size()));
          Octets got;
          std::thread reader([&] { got = receive(peer, large.size()); });
          conn_->output(std::move(big));
          reader.join();
          EXPECT_TRUE(got == large) << got.size() << " octets arrived";
        }
        ::close(peer);
        ASSERT_TRUE(owner.wait_closed());
      }
    }
  }
}

TEST_F(GIOPConnTest, AConnectionKeepsTheBufferOfASmallMessageWrittenWholeForOneTaker) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    Owner owner;
    {
      Driver driver(dispatcher_);
      const int peer = connect(owner, mode);
      auto small = std::make_unique<CORBA::Buffer>();
      small->put(locate.data(), static_cast<CORBA::ULong>(locate.size()));
      const CORBA::Buffer* written = small.get();
      // Into an empty socket the message goes whole before output returns, in every way of reading.
      ASSERT_TRUE(conn_->output(std::move(small)));
      EXPECT_EQ(receive(peer, locate.size()), locate);
      const std::unique_ptr<CORBA::Buffer> spare = conn_->take_spare();
      EXPECT_EQ(spare.get(), written);
      EXPECT_EQ(conn_->take_spare(), nullptr);

      // A large message goes back to the allocator once written.
      Octets large = hex("47494F50 01000000 00004E20");
      large.resize(12 + 20000, 0x5A);
      auto big = std::make_unique<CORBA::Buffer>();
      big->put(large.data(), static_cast<CORBA::ULong>(large.size()));
      ASSERT_TRUE(conn_->output(std::move(big)));
      EXPECT_TRUE(receive(peer, large.size()) == large);
      EXPECT_EQ(conn_->take_spare(), nullptr);

      ::close(peer);
      ASSERT_TRUE(owner.wait_closed());
    }
  }
}

TEST_F(GIOPConnTest, TheBlocksOfALargeMessageGoOnceItsConnectionIdlesOrEnds) {
  const auto release_all = [] { ZORV::release_stale_blocks(std::chrono::steady_clock::now() + ZORV::kept_block_life); };
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    release_all();
    Owner owner;
    const int peer = connect(owner, mode);
    Octets large = hex("47494F50 01000000 00040000");
    large.resize(12 + 0x40000, 0x5A);
    send_all(peer, large);
    const bool dispatched = mode.reading == GIOPConn::Reading::dispatcher;
    if (dispatched) {
      // This thread drives the dispatcher: each pass waits for the socket or a timer.
      const Deadline deadline(dispatcher_);
      while (owner.messages().empty() && !deadline.passed()) dispatcher_.run(FALSE);
      ASSERT_EQ(owner.messages(), std::vector<Octets>{large});
      // Answered, as a server answers a request: the reply goes out, then the request is let go.
      auto reply = std::make_unique<CORBA::Buffer>();
      reply->put(locate.data(), static_cast<CORBA::ULong>(locate.size()));
      ASSERT_TRUE(conn_->output(std::move(reply)));
      owner.drop_last();
      EXPECT_NE(ZORV::kept_block_octets(), 0U);
      while (ZORV::kept_block_octets() != 0 && !deadline.passed()) dispatcher_.run(FALSE);
      EXPECT_FALSE(deadline.passed());
    }
    Driver driver(dispatcher_);
    if (!dispatched) {
      ASSERT_TRUE(owner.wait_messages(1));
      owner.drop_last();
      // A reader thread waits for the peer at most their life before it lets them go; its end does at once.
      if (mode.reading == GIOPConn::Reading::blocking) {
        EXPECT_NE(ZORV::kept_block_octets(), 0U);
      }
    }
    ::close(peer);
    ASSERT_TRUE(owner.wait_closed());
    EXPECT_EQ(ZORV::kept_block_octets(), 0U);
  }
}

// A message whose runs refer to memory outside it goes out whole in every way of reading, in one gather write or
// in many when the socket takes part of it at a time; one that has to wait for the peer no longer needs the lent
// memory once output returns, and a block it was given goes with it.
TEST_F(GIOPConnTest, AMessageWithRunsGoesOutWholeAndOneLeftWaitingNeedsNoLentMemory) {
  // 12 octets of header, a lent run larger than the socket holds and a given one, each with a few octets of the
  // buffer's own after it.
  constexpr std::size_t lent_size = (std::size_t{1} << 24) + 3;
  constexpr std::size_t given_size = (std::size_t{1} << 18) + 8;
  Octets lent(lent_size);
  for (std::size_t i = 0; i < lent.size(); ++i) lent[i] = static_cast<unsigned char>(i * 11 + (i >> 16));
  Octets expected = hex("47494F50 01000000 01040010");
  expected.insert(expected.end(), lent.begin(), lent.end());
  expected.resize(expected.size() + given_size, 0x5A);
  expected.insert(expected.end(), {1, 2, 3, 4, 5});

  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    Owner owner;
    Driver driver(dispatcher_);
    const int peer = connect(owner, mode);
    Octets source = lent;
    auto message = std::make_unique<CORBA::Buffer>();
    message->put(expected.data(), 12);
    message->allow_reference(CORBA::Buffer::Reference::lent);
    message->refer(source.data(), static_cast<CORBA::ULong>(source.size()));
    auto* block = static_cast<CORBA::Octet*>(ZORV::allocate_block(given_size).memory);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x5A, given_size);
    message->refer_block(block, given_size, 0, static_cast<CORBA::ULong>(given_size));
    message->put(expected.data() + expected.size() - 5, 5);
    message->allow_reference(CORBA::Buffer::Reference::none);

    Octets got;
    std::thread reader;
    // A blocking transport and a client with a reader thread of its own write it all before output returns.
    if (mode.reading == GIOPConn::Reading::blocking ||
        (mode.side == ZORV::GIOPClientSide && mode.reading == GIOPConn::Reading::own_dispatcher)) {
      reader = std::thread([&] { got = receive(peer, expected.size()); });
    }
    ASSERT_TRUE(conn_->output(std::move(message)));
    // The caller's memory is its own again.
    std::fill(source.begin(), source.end(), 0xEE);
    if (!reader.joinable()) reader = std::thread([&] { got = receive(peer, expected.size()); });
    reader.join();
    EXPECT_TRUE(got == expected) << got.size() << " octets arrived";
    ::close(peer);
    ASSERT_TRUE(owner.wait_closed());
  }
}

TEST_F(GIOPConnTest, ClosesOnWhatTheFramerRefuses) {
  struct Case {
    const char* name;
    CORBA::ULong max_size;
    Octets stream;
    std::size_t handed_on;
  };
  Octets at_limit = hex("47494F50 01000000 00000400");
  at_limit.resize(12 + 1024);
  const Case cases[] = {
      {"SizeAtTheMaximum", 1024, at_limit, 1},
      {"SizeAboveTheMaximum", 1024, hex("47494F50 01000000 00000401"), 0},
      {"SizeOfFourGigabytes", 0, hex("47494F50 01000000 FFFFFFFF"), 0},
      {"FragmentForAnUnknownId", 0, hex("47494F50 01020007 00000004 00000009"), 0},
      {"VersionAboveTheCodec", 0, hex("47494F50 01030000 00000000"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Owner owner;
    {
      Driver driver(dispatcher_);
      const int peer = connect(owner, modes[0], c.max_size);
      send_all(peer, c.stream);
      if (c.handed_on != 0) {
        ASSERT_TRUE(owner.wait_messages(c.handed_on));
        // The owner answers a header it cannot read and closes; a message it can read leaves the connection open.
        conn_->close_connection();
      }
      ASSERT_TRUE(owner.wait_closed());
      ::close(peer);
    }
    EXPECT_EQ(owner.messages().size(), c.handed_on);
  }
}

TEST_F(GIOPConnTest, AnOwnerThatRaisesClosesOnlyItsConnection) {
  for (const Mode& mode : {modes[2], modes[1]}) {
    SCOPED_TRACE(mode.name);
    Owner bad;
    Owner good;
    Driver driver(dispatcher_);
    bad.raise();
    const int bad_peer = connect(bad, mode);
    const int good_peer = connect(good, mode);
    send_all(bad_peer, locate);
    ASSERT_TRUE(bad.wait_closed());
    send_all(good_peer, locate);
    ASSERT_TRUE(good.wait_messages(1));
    EXPECT_EQ(good.closed(), 0);
    conn_->close_connection();
    ASSERT_TRUE(good.wait_closed());
    ::close(bad_peer);
    ::close(good_peer);
  }
}

TEST_F(GIOPConnTest, TerminateWakesAReaderWaitingForThePeer) {
  Owner owner;
  const int peer = connect(owner, modes[1]);
  conn_->close_connection();
  ASSERT_TRUE(owner.wait_closed());
  // The peer sees the end of the stream although it never wrote.
  EXPECT_TRUE(receive(peer, 1).empty());
  ::close(peer);
}

TEST_F(GIOPConnTest, TheLastMessageGoesWholeThoughSignalsFallInItsWaitForRoom) {
  Owner owner;
  Driver driver(dispatcher_);
  const int peer = connect(owner, modes[0]);
  Octets large = hex("47494F50 01000000 01000000");
  large.resize(12 + (1 << 24), 0x5A);
  auto big = std::make_unique<CORBA::Buffer>();
  big->put(large.data(), static_cast<CORBA::ULong>(large.size()));
  Octets got;
  std::promise<void> reading;
  std::thread reader;
  {
    // The peer reads only once the writer, waiting for room, has taken several signals; then up to the end.
    const support::InterruptingTimer timer(std::chrono::milliseconds(2));
    reader = std::thread([&] {
      support::InterruptingTimer::await(5);
      reading.set_value();
      got = receive(peer, large.size() + 1);
    });
    conn_->output_last(std::move(big));
    reading.get_future().wait();
  }
  reader.join();
  EXPECT_TRUE(got == large) << got.size() << " octets arrived";
  ASSERT_TRUE(owner.wait_closed());
  ::close(peer);
}

}  // namespace
