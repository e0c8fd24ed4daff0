// The soak: clients in every client concurrency model call servers in every server model through a relay while
// faults are injected, and every call is checked.
//
//   soak [--calls <n>] [--seconds <s>] [--clients <n>] [--threads <n>] [--pause <ms between faults>]
//        [--phase <1 to 9, to run one pair of models alone>]
//
// Each pair of models is one phase with a server of its own, in two rounds. In the first round the server is killed
// (SIGKILL) while the calls run and another takes its place behind the relay; its persistent object keeps its
// reference. The second round runs on that server, whose descriptors and resident memory are taken between the
// rounds, while the relay cuts links, truncates them in the middle of a message or stalls them, peers that never
// read (clients stopped with SIGSTOP, then killed) hold replies back, a peer sends part of a message and stalls, and
// bursts of connections run out the server's descriptors (its open-file limit is lowered). A phase passes when
// every call of the clients that were not killed ended in its own reply or a system exception, the server ran no id
// twice, every process ended by the phase's deadline, and the server's descriptors and memory are back at their
// level. The exit status is 0 when every phase passed.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child.h"
#include "relay.h"

namespace soak {
namespace {

constexpr const char* client_models[] = {"-ORBClientThreaded", "-ORBClientReactive", "-ORBClientThreadedBlocking"};
constexpr const char* server_models[] = {"-ORBThreadPool", "-ORBThreadPerConnection", "-ORBThreadPerRequest"};
constexpr int phases = 9;
constexpr unsigned long victim_calls = 16;    // each victim calls this many times with a large payload
constexpr unsigned long victim_ids = 100000;  // ids kept for victims after the clients' own
constexpr const char* victim_payload = "1048576";
constexpr int server_file_limit = 64;
constexpr long memory_slack = 8L << 20;  // allocator arenas and thread stacks may stay
// The server's allocator keeps one arena and gives every large block back when it is freed, so that what it holds
// after a round is what the server holds, not what the allocator kept for later.
constexpr const char* server_allocator = "GLIBC_TUNABLES=glibc.malloc.arena_max=1:glibc.malloc.mmap_threshold=65536";
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer's allocator keeps freed memory on purpose; its leak checker judges the server when it ends instead.
// Its programs run about ten times slower, and the faults come as much less often.
constexpr bool judge_memory = false;
constexpr unsigned long slowdown = 10;
#else
constexpr bool judge_memory = true;
constexpr unsigned long slowdown = 1;
#endif

struct Settings {
  unsigned long calls = 1000000;
  long seconds = 1800;
  unsigned long clients = 3;
  unsigned long threads = 4;
  unsigned long pause = 5;  // milliseconds between two faults
  unsigned long phase = 0;  // 1 to 9 runs that phase alone
};

// What all phases add up to.
struct Tally {
  unsigned long calls = 0, ok = 0, system = 0, wrong = 0, unaccounted = 0;
  unsigned long served = 0, repeated = 0, hangs = 0, leaks = 0;
  unsigned long server_kills = 0, victims_killed = 0, victims_stopped = 0, cuts = 0, truncations = 0, stalls = 0;
  unsigned long exhaustions = 0, stalled_peers = 0;
};

struct Levels {
  long fds = 0, rss = 0;
};

Levels levels_of(pid_t pid) { return {support::open_descriptors(pid), support::resident_octets(pid)}; }

// A server and the port it listens on.
struct Server {
  std::unique_ptr<Child> child;
  std::uint16_t port = 0;
  std::string reference;
};

Server start_server(const char* model, unsigned long ids, Clock::time_point deadline) {
  Server server;
  server.child.reset(new Child({SOAK_SERVER, std::to_string(ids), std::to_string(server_file_limit), model,
                                "-ORBIIOPAddr", "inet:127.0.0.1:0", "-POAImplName", "Soak"},
                               server_allocator));
  std::string line;
  if (!server.child->read_line(line, deadline)) return server;
  std::istringstream words(line);
  unsigned port = 0;
  words >> port >> server.reference;
  server.port = static_cast<std::uint16_t>(port);
  return server;
}

std::unique_ptr<Child> start_client(const Server& server, const Relay& relay, const char* model, unsigned long first,
                                    unsigned long calls, unsigned long threads, const char* payload) {
  return std::unique_ptr<Child>(
      new Child({SOAK_CLIENT, server.reference, std::to_string(relay.port()), std::to_string(first),
                 std::to_string(calls), std::to_string(threads), payload, model, "-ORBNoIIOPServer"}));
}

// The outcomes a client printed; FALSE when it printed none by the deadline.
struct ClientOutcome {
  unsigned long ok = 0, system = 0, wrong = 0;
  long fds_before = 0, fds_after = 0;
};
bool collect(Child& client, ClientOutcome& outcome, Clock::time_point deadline) {
  std::string line;
  if (!client.read_line(line, deadline)) return false;
  return std::sscanf(line.c_str(), "ok %lu system %lu wrong %lu fds %ld %ld", &outcome.ok, &outcome.system,
                     &outcome.wrong, &outcome.fds_before, &outcome.fds_after) == 5 &&
         client.wait() == 0;
}

// A peer that sends the start of a request and then nothing more.
int stalled_peer(std::uint16_t port) {
  const int fd = loopback_socket(port, false);
  const unsigned char start[] = {'G', 'I', 'O', 'P', 1, 2, 1, 0, 0, 0, 0x10, 0, 0, 0, 0, 7};
  if (fd >= 0) (void)::send(fd, start, sizeof start, MSG_NOSIGNAL);
  return fd;
}

// The faults of a second round, injected from a thread of their own until stop is set.
class Faults {
 public:
  Faults(Relay& relay, const Server& server, const char* model, unsigned long first_victim_id, unsigned long pause,
         Tally& tally)
      : relay_(relay),
        server_(server),
        model_(model),
        next_victim_id_(first_victim_id),
        pause_(pause * slowdown),
        tally_(tally),
        thread_([this] { run(); }) {}
  ~Faults() { stop(); }
  Faults(const Faults&) = delete;
  Faults& operator=(const Faults&) = delete;

  // Ends the faults; the first id that a victim after them may take.
  unsigned long stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return next_victim_id_;
  }

 private:
  void run() {
    std::mt19937 random(static_cast<unsigned>(server_.port));
    std::unique_ptr<Child> victim;
    int victim_step = 0;
    // A round's faults end no sooner than one victim has gone all the way, so that every kind was injected.
    for (unsigned i = 0; !stop_ || victims_gone_ == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(pause_));
      switch (i % 4) {
        case 0:
          tally_.cuts += relay_.inject(Relay::Cut, random());
          break;
        case 1:
          tally_.truncations += relay_.inject(Relay::Truncate, random());
          break;
        case 2:
          tally_.stalls += relay_.inject(Relay::Stall, random());
          break;
        default:
          break;
      }
      if (i % 40 == 20) exhaust();
      if (i % 10 == 0) step_victim(victim, victim_step);
    }
    if (victim) {
      victim->signal(SIGKILL);
      victim->wait();
      ++tally_.victims_killed;
    }
  }

  // Connections straight to the server, more than its open-file limit lets it accept, held a moment.
  void exhaust() {
    std::vector<int> fds;
    for (int n = 0; n < 2 * server_file_limit; ++n) fds.push_back(loopback_socket(server_.port, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (int fd : fds) {
      if (fd >= 0) ::close(fd);
    }
    ++tally_.exhaustions;
  }

  // A client with large payloads: started, stopped so that it reads nothing, let go, stopped again and killed.
  void step_victim(std::unique_ptr<Child>& victim, int& step) {
    if (!victim) {
      victim = start_client(server_, relay_, model_, next_victim_id_, victim_calls, 1, victim_payload);
      next_victim_id_ += victim_calls;
      step = 0;
      return;
    }
    switch (step++) {
      case 0:
      case 2:
        victim->signal(SIGSTOP);
        ++tally_.victims_stopped;
        break;
      case 1:
        victim->signal(SIGCONT);
        break;
      default:
        victim->signal(SIGKILL);
        victim->wait();
        victim.reset();
        ++tally_.victims_killed;
        ++victims_gone_;
        break;
    }
  }

  Relay& relay_;
  const Server& server_;
  const char* model_;
  unsigned long next_victim_id_;
  const unsigned long pause_;
  Tally& tally_;
  std::atomic<bool> stop_{false};
  unsigned long victims_gone_ = 0;  // the faults' thread's own
  std::thread thread_;
};

// Runs clients over calls ids from first, and adds their outcomes; FALSE when one did not finish by the deadline.
// What happens while they run is meanwhile's.
bool run_clients(const Server& server, const Relay& relay, const char* model, unsigned long first, unsigned long calls,
                 const Settings& settings, Clock::time_point deadline, Tally& tally,
                 const std::function<void()>& meanwhile) {
  std::vector<std::unique_ptr<Child>> clients;
  const unsigned long share = calls / settings.clients;
  for (unsigned long k = 0; k < settings.clients; ++k) {
    const unsigned long count = k + 1 == settings.clients ? calls - k * share : share;
    clients.push_back(start_client(server, relay, model, first + k * share, count, settings.threads, "0"));
  }
  meanwhile();
  bool finished = true;
  for (auto& client : clients) {
    ClientOutcome outcome;
    if (!collect(*client, outcome, deadline)) {
      finished = false;
      ++tally.hangs;
      continue;
    }
    tally.ok += outcome.ok;
    tally.system += outcome.system;
    tally.wrong += outcome.wrong;
    if (outcome.fds_after > outcome.fds_before) ++tally.leaks;
  }
  tally.calls += calls;
  return finished;
}

// Waits until the process has no more descriptors than before, at most until the deadline.
Levels settled(pid_t pid, const Levels& before, Clock::time_point deadline) {
  Levels now = levels_of(pid);
  while (now.fds > before.fds && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    now = levels_of(pid);
  }
  return now;
}

void run_phase(const char* client_model, const char* server_model, unsigned long calls, const Settings& settings,
               Clock::time_point deadline, Tally& tally) {
  const unsigned long first_round = calls / 5;
  const Tally start = tally;
  Relay relay;
  Server server = start_server(server_model, calls + victim_ids, deadline);
  relay.target(server.port);

  // First round: the faults start once the server has been killed under load and another has taken its place.
  std::optional<Faults> faults;
  Levels at_start;
  run_clients(server, relay, client_model, 0, first_round, settings, deadline, tally, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.child->signal(SIGKILL);
    server.child->wait();
    ++tally.server_kills;
    // The new server's persistent object answers to the first one's reference.
    Server next = start_server(server_model, calls + victim_ids, deadline);
    server.child = std::move(next.child);
    server.port = next.port;
    relay.target(server.port);
    at_start = levels_of(server.child->pid());
    faults.emplace(relay, server, client_model, calls, settings.pause, tally);
  });
  const unsigned long next_victim_id = faults->stop();

  // Second round: the same faults on the same server, whose levels after the first round are the mark.
  const pid_t pid = server.child->pid();
  const Levels before = settled(pid, at_start, std::min(deadline, Clock::now() + std::chrono::seconds(2)));
  {
    const int stalled = stalled_peer(server.port);
    ++tally.stalled_peers;
    Faults again(relay, server, client_model, next_victim_id, settings.pause, tally);
    run_clients(server, relay, client_model, first_round, calls - first_round, settings, deadline, tally, [] {});
    if (stalled >= 0) ::close(stalled);
  }
  const Levels after = settled(pid, before, std::min(deadline, Clock::now() + std::chrono::seconds(5)));

  server.child->close_input();
  std::string line;
  unsigned long served = 0, repeated = 0;
  if (!server.child->read_line(line, deadline) ||
      std::sscanf(line.c_str(), "served %lu repeated %lu", &served, &repeated) != 2 || server.child->wait() != 0) {
    ++tally.hangs;
  }
  tally.served += served;
  tally.repeated += repeated;
  const bool leaked = after.fds > before.fds || (judge_memory && after.rss > before.rss + memory_slack);
  tally.leaks += leaked;
  std::printf(
      "%-27s %-24s calls %8lu ok %8lu system %6lu wrong %lu repeated %lu hangs %lu | server fds %ld -> %ld, "
      "RSS %ld -> %ld KiB%s\n",
      client_model, server_model, tally.calls - start.calls, tally.ok - start.ok, tally.system - start.system,
      tally.wrong - start.wrong, repeated, tally.hangs - start.hangs, before.fds, after.fds, before.rss >> 10,
      after.rss >> 10, leaked ? " LEAKED" : "");
  std::fflush(stdout);
}

Settings parse(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const unsigned long value = std::strtoul(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--calls") == 0) {
      settings.calls = value;
    } else if (std::strcmp(argv[i], "--seconds") == 0) {
      settings.seconds = static_cast<long>(value);
    } else if (std::strcmp(argv[i], "--clients") == 0) {
      settings.clients = value;
    } else if (std::strcmp(argv[i], "--threads") == 0) {
      settings.threads = value;
    } else if (std::strcmp(argv[i], "--pause") == 0) {
      settings.pause = value;
    } else if (std::strcmp(argv[i], "--phase") == 0) {
      settings.phase = value;
    } else {
      std::fprintf(stderr,
                   "usage: soak [--calls n] [--seconds s] [--clients n] [--threads n] [--pause ms] [--phase 1-9]\n");
      std::exit(2);
    }
  }
  if (settings.clients == 0) settings.clients = 1;
  if (settings.threads == 0) settings.threads = 1;
  return settings;
}

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  using namespace soak;
  const Settings settings = parse(argc, argv);
  ::signal(SIGPIPE, SIG_IGN);
  const Levels before = levels_of(::getpid());
  const Clock::time_point began = Clock::now();
  const auto budget = std::chrono::seconds(settings.seconds);
  Tally tally;
  int phase = 0;
  for (const char* client_model : client_models) {
    for (const char* server_model : server_models) {
      const auto deadline = settings.phase != 0 ? began + budget : began + budget * (phase + 1) / phases;
      const unsigned long calls = settings.calls / phases + (phase == 0 ? settings.calls % phases : 0);
      ++phase;
      if (settings.phase == 0 || settings.phase == static_cast<unsigned long>(phase)) {
        run_phase(client_model, server_model, calls, settings, deadline, tally);
      }
    }
  }
  const Levels after = levels_of(::getpid());
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  const unsigned long ended = tally.ok + tally.system;
  tally.unaccounted = tally.calls - ended;
  std::printf(
      "calls %lu in %.1f s: ok %lu, system exceptions %lu, wrong %lu, not ended %lu; served %lu, "
      "repeated %lu; hangs %lu, leaks %lu\n",
      tally.calls, seconds, tally.ok, tally.system, tally.wrong, tally.unaccounted, tally.served, tally.repeated,
      tally.hangs, tally.leaks);
  std::printf(
      "faults: %lu servers killed, %lu clients stopped and %lu killed, %lu links cut, %lu truncated, %lu "
      "stalled, %lu descriptor run-outs, %lu stalled peers\n",
      tally.server_kills, tally.victims_stopped, tally.victims_killed, tally.cuts, tally.truncations, tally.stalls,
      tally.exhaustions, tally.stalled_peers);
  std::printf("soak process: fds %ld -> %ld, RSS %ld -> %ld KiB\n", before.fds, after.fds, before.rss >> 10,
              after.rss >> 10);
  const bool clean = tally.wrong == 0 && tally.unaccounted == 0 && tally.repeated == 0 && tally.hangs == 0 &&
                     tally.leaks == 0 && after.fds <= before.fds;
  std::printf("%s\n", clean ? "soak clean" : "soak FAILED");
  return clean ? 0 : 1;
}
