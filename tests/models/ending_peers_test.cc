// Peers that go, in every server model: the oneways that a sender wrote before it ended still run, and a server whose
// descriptors ran out serves again once the idle connections that took them have gone. The peers are plain sockets,
// which end as a client process does, closing or resetting.
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <chrono>
#include <future>
#include <thread>

#include "raw_peer.h"
#include "support/sanitizers.h"

namespace models_test {
namespace {

using std::chrono::steady_clock;

// Waits, bounded, for ready to hold; the last answer.
template <typename Ready>
bool within(std::chrono::milliseconds bound, Ready ready) {
  const auto deadline = steady_clock::now() + bound;
  bool now = ready();
  while (!now && steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    now = ready();
  }
  return now;
}

// Whether the peer of fd has acknowledged every octet written: they are in its system's hands, for it to read.
bool all_taken(int fd) {
  int unsent = 0;
  return ::ioctl(fd, SIOCOUTQ, &unsent) == 0 && unsent == 0;
}

enum class Ending { close, reset };

struct Senders {
  Model server;
  Ending ending;
  const char* request_limit;  // null: the default
};

void PrintTo(const Senders& senders, std::ostream* out) { *out << senders.server.name; }

class LastOneways : public testing::TestWithParam<Senders> {};

// Three senders write 1,000 oneways each and end at once, as clients that call orb->destroy() and exit do: every
// oneway runs, in the order its sender sent them. A reset loses what the
// server's system had not yet taken, so those senders first wait until it has. Where the server hands requests to
// its pool, each sender also writes a two-way request after every tenth oneway: nobody waits for their replies
// once it has gone, and most never run.
TEST_P(LastOneways, RunAfterTheirSendersEnd) {
  constexpr int senders = 3;
  constexpr int oneways = 1000;
  const Senders& param = GetParam();
  const bool pooled = std::string_view(param.server.option) != server_models[1].option;
  std::vector<std::string> options{param.server.option};
  if (param.request_limit != nullptr) options.insert(options.end(), {"-ORBRequestLimit", param.request_limit});
  CORBA::ORB_var orb = client_in(client_models[0]);
  {
    ControlServer server(options);
    Models::Control_var control = server.control(orb.in());
    const Target target = target_of(control.in());
    std::vector<int> fds;
    for (int sender = 0; sender < senders; ++sender) {
      fds.push_back(connect_to(target));
      ASSERT_GE(fds.back(), 0);
    }
    int two_ways = 0;
    for (int sender = 0; sender < senders; ++sender) {
      std::vector<unsigned char> requests;
      for (int i = 0; i < oneways; ++i) {
        // A millisecond each: most still wait to run when their senders end.
        const auto id = static_cast<std::uint32_t>(i);
        const std::vector<unsigned char> one =
            support::GiopRequest(target.key, "pause_in_turn", id, false).ulong(sender).ulong(id).message();
        requests.insert(requests.end(), one.begin(), one.end());
        if (pooled && i % 10 == 9) {
          const std::vector<unsigned char> two_way = giop_request(target, "pause", 1, true, oneways + id);
          requests.insert(requests.end(), two_way.begin(), two_way.end());
          ++two_ways;
        }
      }
      ASSERT_TRUE(write_all(fds[sender], requests));
    }
    if (param.ending == Ending::reset) {
      for (const int fd : fds) ASSERT_TRUE(within(std::chrono::seconds(10), [fd] { return all_taken(fd); }));
    }
    for (const int fd : fds) param.ending == Ending::reset ? reset(fd) : static_cast<void>(::close(fd));
    CORBA::ULong ran = 0;
    within(std::chrono::seconds(20), [&] { return (ran = control->ran_in_turn()) >= senders * oneways; });
    EXPECT_EQ(ran, static_cast<CORBA::ULong>(senders * oneways));
    EXPECT_EQ(control->out_of_turn(), 0u);
    // Those that a worker took before the server saw the sender go run; they are few, since the sender wrote all
    // its requests at once.
    EXPECT_LT(control->paused(), static_cast<CORBA::ULong>(two_ways / 2 + 1));
  }
  orb->destroy();
}

INSTANTIATE_TEST_SUITE_P(Models, LastOneways,
                         testing::Values(Senders{server_models[0], Ending::close, nullptr},
                                         Senders{server_models[0], Ending::reset, nullptr},
                                         Senders{server_models[0], Ending::close, "1"},
                                         Senders{server_models[1], Ending::close, nullptr},
                                         Senders{server_models[2], Ending::close, nullptr},
                                         Senders{server_models[2], Ending::reset, nullptr},
                                         Senders{server_models[2], Ending::reset, "1"}),
                         [](const testing::TestParamInfo<Senders>& info) {
                           return std::string(info.param.server.name) +
                                  (info.param.ending == Ending::reset ? "Reset" : "Closed") +
                                  (info.param.request_limit != nullptr ? "OneWorker" : "");
                         });

// A server model, and the most descriptors the server may have open.
using Starved = std::tuple<Model, long>;

class FewDescriptors : public testing::TestWithParam<Starved> {};

// A server allowed a few descriptors, whose connection limit they cannot meet, takes idle connections until none
// are left; once those have gone it serves the next client within a second. Limits one apart leave the server each
// of the descriptors that a connection may take last: the socket, or one of the others it costs.
TEST_P(FewDescriptors, ServesAgainOnceIdleConnectionsGo) {
  const Model& model = std::get<0>(GetParam());
  const long limit = std::get<1>(GetParam());
  if (support::needs_free_descriptors) GTEST_SKIP() << "the sanitizer's own checks need descriptors";
  constexpr int idle = 80;  // more than the server can hold, whatever a connection costs it
  CORBA::ORB_var orb = client_in(client_models[0]);
  {
    ControlServer server({model.option, "-ORBConnLimit", "1000"}, static_cast<rlim_t>(limit));
    Target target;
    {
      Models::Control_var control = server.control(orb.in());
      target = target_of(control.in());
    }
    std::vector<int> fds;
    for (int i = 0; i < idle; ++i) {
      fds.push_back(connect_to(target));
      ASSERT_GE(fds.back(), 0);
    }
    // The server takes connections until its descriptors run out; those it cannot take wait in its listen queue.
    EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return server.open_descriptors() >= limit - 2; }))
        << server.open_descriptors() << " descriptors open";
    for (const int fd : fds) ::close(fd);
    // The client's connection is new, since the server holds none of the client's now. A connection that the server
    // closes at once, as one it cannot read yet, fails the call, which the client then makes again.
    const auto bound = std::chrono::seconds(support::sanitized ? 5 : 1);
    const auto deadline = steady_clock::now() + bound;
    std::promise<void> answered;
    std::future<void> answer = answered.get_future();
    std::thread caller([&] {
      Models::Control_var control = server.control(orb.in());
      for (;;) {
        try {
          control->paused();
          answered.set_value();
          return;
        } catch (const CORBA::SystemException&) {
          if (steady_clock::now() >= deadline) return;
        }
      }
    });
    const bool served = answer.wait_until(deadline) == std::future_status::ready;
    EXPECT_TRUE(served) << "no answer within " << bound.count() << " s of the idle connections going";
    // A server that no longer accepts never answers: ending it ends the call.
    if (!served) server.kill();
    caller.join();
  }
  orb->destroy();
}

INSTANTIATE_TEST_SUITE_P(Models, FewDescriptors,
                         testing::Combine(testing::ValuesIn(server_models), testing::Values(64L, 65L, 66L)),
                         [](const testing::TestParamInfo<Starved>& info) {
                           return std::string(std::get<0>(info.param).name) + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace models_test
