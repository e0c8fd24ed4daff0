// One peer's share of a server whose requests go to the request pool: peers that reset, that pipeline, that flood
// with oneways or that never read take neither the server's memory nor its descriptors, nor hold up other clients.
// Each case drives the server through plain sockets and asks it, through a well-behaved client, what it holds.
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "raw_peer.h"
#include "support/sanitizers.h"

namespace models_test {
namespace {

using std::chrono::steady_clock;

constexpr CORBA::ULongLong MiB = 1 << 20;

struct Load {
  Model server;
  std::vector<std::string> options;  // beside the model's
  int connections;                   // of the churn
};

void PrintTo(const Load& load, std::ostream* out) { *out << load.server.name; }

class PeerShare : public testing::TestWithParam<Load> {
 protected:
  void SetUp() override {
    orb_ = client_in(client_models[0]);
    std::vector<std::string> options = GetParam().options;
    options.insert(options.begin(), GetParam().server.option);
    server_ = std::make_unique<ControlServer>(options);
    control_ = server_->control(orb_.in());
    target_ = target_of(control_.in());
  }
  void TearDown() override {
    control_ = Models::Control::_nil();
    server_.reset();
    orb_->destroy();
  }

  // Asks the server, in time, how many pauses it has run: a well-behaved client is served in turn whatever the
  // others send.
  CORBA::ULong paused_in_time() {
    const auto start = steady_clock::now();
    const CORBA::ULong paused = control_->paused();
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(1)) << "a well-behaved client waited";
    return paused;
  }

  // Waits until the server has taken every connection made so far: it takes them in the order they came, so a
  // request on a connection made now is answered only after that. However long a slow server takes, the wait ends
  // when it has, and a server that takes none fails the test after half a minute.
  void await_connections_taken() {
    const int fd = connect_to(target_);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(write_all(fd, support::GiopRequest(target_.key, "paused", 0, true).message()));
    pollfd answer{fd, POLLIN, 0};
    EXPECT_EQ(::poll(&answer, 1, 30000), 1) << "the server took no new connection";
    ::close(fd);
  }

  // Waits, a second at most, for the server to hold no more descriptors than it did before.
  void expect_descriptors_back(CORBA::ULong before) {
    const auto deadline = steady_clock::now() + std::chrono::seconds(1);
    CORBA::ULong now = control_->open_descriptors();
    while (now > before && steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      now = control_->open_descriptors();
    }
    EXPECT_LE(now, before);
  }

  CORBA::ORB_var orb_;
  std::unique_ptr<ControlServer> server_;
  Models::Control_var control_;
  Target target_;
};

TEST_P(PeerShare, RequestsOfResetConnectionsDoNotRunAndTheirDescriptorsGoBack) {
  const CORBA::ULong before = control_->open_descriptors();
  const int connections = GetParam().connections;
  const std::vector<unsigned char> request = giop_request(target_, "pause", 5, true, 1);
  for (int i = 0; i < connections; ++i) {
    const int fd = connect_to(target_);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(write_all(fd, request));
    reset(fd);
  }
  // A well-behaved client is served in turn meanwhile.
  paused_in_time();
  // Many of the connections may still wait in the server's listen queue, the more so the slower the server: only
  // the requests of connections it has taken could have run, and only their descriptors can have gone back.
  await_connections_taken();
  expect_descriptors_back(before);
  // Run in turn, the requests would hold the pool for connections * 5 ms / 4 workers.
  EXPECT_LT(control_->paused(), static_cast<CORBA::ULong>(connections / 4));
}

TEST_P(PeerShare, APipeliningPeerDoesNotHoldUpOthers) {
  const int fd = connect_to(target_);
  ASSERT_GE(fd, 0);
  constexpr int pipelined = 400;  // 2 s of pauses, 0.5 s on four workers
  std::vector<unsigned char> requests;
  for (int i = 0; i < pipelined; ++i) {
    const std::vector<unsigned char> one = giop_request(target_, "pause", 5, true, static_cast<std::uint32_t>(i));
    requests.insert(requests.end(), one.begin(), one.end());
  }
  ASSERT_TRUE(write_all(fd, requests));
  // Served in the order of arrival, the question would wait behind every pause.
  EXPECT_LT(paused_in_time(), static_cast<CORBA::ULong>(pipelined / 2));
  reset(fd);
}

TEST_P(PeerShare, AOnewayFloodTakesBoundedMemoryAndHoldsUpNobody) {
  const CORBA::ULongLong resident = control_->resident_octets();
  const int fd = connect_to(target_);
  ASSERT_GE(fd, 0);
  constexpr int flood = 400000;  // 28 MB of requests; 400 s of pauses, 100 s on four workers
  // A oneway's id is never answered, so one will do for all.
  const std::vector<unsigned char> one = giop_request(target_, "pause_oneway", 1, false, 0);
  std::vector<unsigned char> requests;
  requests.reserve(one.size() * flood);
  for (int i = 0; i < flood; ++i) requests.insert(requests.end(), one.begin(), one.end());
  // The server stops reading once its share is full, and TCP then holds the rest back: written by a thread of its
  // own, which the reset at the end stops.
  std::atomic<std::size_t> written{0};
  std::thread flooding([&] {
    for (std::size_t at = 0; at < requests.size();) {
      const ssize_t n =
          ::send(fd, requests.data() + at, std::min<std::size_t>(64 << 10, requests.size() - at), MSG_NOSIGNAL);
      if (n <= 0) return;
      at += static_cast<std::size_t>(n);
      written = at;
    }
  });
  // A server that reads all it can has taken megabytes by the time these have gone through TCP's buffers.
  const auto deadline = steady_clock::now() + std::chrono::seconds(2);
  while (written < (std::size_t{4} << 20) && steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_LT(paused_in_time(), static_cast<CORBA::ULong>(flood / 2));
  EXPECT_LT(control_->resident_octets(), resident + 64 * MiB);
  reset(fd);
  flooding.join();
}

TEST_P(PeerShare, APeerThatNeverReadsTakesBoundedMemoryAndHoldsUpNobody) {
  const CORBA::ULongLong resident = control_->resident_octets();
  const int fd = connect_to(target_);
  ASSERT_GE(fd, 0);
  constexpr int asked = 200;  // 200 MiB of replies
  std::vector<unsigned char> requests;
  for (int i = 0; i < asked; ++i) {
    const std::vector<unsigned char> one =
        giop_request(target_, "octets", 1 << 20, true, static_cast<std::uint32_t>(i));
    requests.insert(requests.end(), one.begin(), one.end());
  }
  ASSERT_TRUE(write_all(fd, requests));
  // The replies the server makes before it stops are made by now, since the pool serves this client after them.
  control_->paused();
  control_->paused();
  EXPECT_LT(control_->resident_octets(), resident + 64 * MiB);
  reset(fd);
}

TEST_P(PeerShare, ALargeReplysMemoryGoesBackOnceItIsWrittenOut) {
  if (support::sanitized) GTEST_SKIP() << "a sanitizer's allocator keeps what the server frees";
  // Within 32 MiB of what the server held before.
  const long bound = server_->resident_octets() + (32L << 20);
  {
    Models::Octets_var large = control_->octets(128 << 20);
    ASSERT_EQ(large->length(), 128u << 20);
  }
  // No further call: the next one would let the blocks go in any case. They go a second after they were last used.
  const auto deadline = steady_clock::now() + std::chrono::seconds(4);
  while (server_->resident_octets() > bound && steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_LT(server_->resident_octets(), bound);
}

INSTANTIATE_TEST_SUITE_P(Models, PeerShare,
                         testing::Values(Load{server_models[0], {}, 2000},
                                         // A thread a connection: fewer of them, under a limit that lets them in.
                                         Load{server_models[2], {"-ORBConnLimit", "300"}, 200}),
                         [](const testing::TestParamInfo<Load>& info) { return std::string(info.param.server.name); });

std::string model_name(const testing::TestParamInfo<Model>& info) { return info.param.name; }

class SharedConnection : public testing::TestWithParam<Model> {};

// The two-way calls that the threads of one client make over its one connection run side by side, up to the request
// limit.
TEST_P(SharedConnection, TwoWayCallsRunSideBySide) {
  CORBA::ORB_var orb = client_in(client_models[0]);
  {
    ControlServer server({GetParam().option, "-ORBRequestLimit", "4"});
    Models::Control_var control = server.control(orb.in());
    std::vector<std::thread> callers;
    for (int i = 0; i < 6; ++i) callers.emplace_back([&] { control->pause(300); });
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(control->most_at_once(), 4u);
  }
  orb->destroy();
}

// Four threads of one client send oneways, with a two-way call after every second, over its one connection: each
// thread's calls run in the order it made them. A oneway runs once every request sent before it has ended, so that
// when each thread's last two-way call has returned, every oneway has run.
class SharedConnectionOrder : public testing::TestWithParam<Model> {};

TEST_P(SharedConnectionOrder, EachThreadsOnewaysAndTwoWayCallsRunInItsOrder) {
  constexpr CORBA::ULong threads = 4;
  constexpr CORBA::ULong calls = 300;
  CORBA::ORB_var orb = client_in(client_models[0]);
  {
    ControlServer server({GetParam().option});
    Models::Control_var control = server.control(orb.in());
    std::vector<std::thread> senders;
    for (CORBA::ULong sender = 0; sender < threads; ++sender) {
      senders.emplace_back([&control, sender] {
        for (CORBA::ULong index = 0; index < calls; ++index) {
          if (index % 3 == 2) {
            control->in_turn(sender, index);
          } else {
            control->pause_in_turn(sender, index);
          }
        }
      });
    }
    for (std::thread& sender : senders) sender.join();
    EXPECT_EQ(control->ran_in_turn(), threads * calls);
    EXPECT_EQ(control->out_of_turn(), 0u);
  }
  orb->destroy();
}

// The server models that hand requests to the pool.
INSTANTIATE_TEST_SUITE_P(Models, SharedConnection, testing::Values(server_models[0], server_models[2]), model_name);
INSTANTIATE_TEST_SUITE_P(Models, SharedConnectionOrder, testing::ValuesIn(server_models), model_name);

}  // namespace
}  // namespace models_test
