// The rows that load a server: several client processes at once, one of them not reading, idle connections and many
// active objects.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench.h"
#include "child.h"
#include "floor.h"
#include "measure.h"
#include "modes.h"
#include "support/giop_request.h"

namespace bench {

namespace {

std::int64_t monotonic_ns() {
  timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void sleep_until(std::int64_t ns) {
  const timespec at{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  // The deadline is absolute, so a sleep cut short by a signal resumes without growing longer, and
  // a time already past returns at once.
  while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
  }
}

// Calls completed from now until end.
template <class Call>
long calls_until(std::int64_t end, Call&& call) {
  long done = 0;
  // The clock is read only between calls, so one begun just before end still counts and may finish
  // after it.
  while (monotonic_ns() < end) {
    if (!call()) {
      std::fprintf(stderr, "a reply differs from what was sent\n");
      std::exit(3);
    }
    ++done;
  }
  return done;
}

// A null call to target, as the timed loops take a call.
auto ping(Bench::Target_ptr target) {
  // Keeps the pointer without taking a reference, so the caller's _var must outlive the returned
  // function.
  return [target] {
    target->ping();
    return true;
  };
}

}  // namespace

// Takes the first target, the reference, the start, the phase length in ns, the rounds, then ORB
// options. The start is a CLOCK_MONOTONIC time that the client processes share, which lines up
// their phases without any talk between them.
int many(const Args& args) {
  CORBA::ORB_var orb = make_orb(Args(args.begin() + 5, args.end()));
  const auto target_of = [&](const std::string& reference) {
    CORBA::Object_var object = orb->string_to_object(reference.c_str());
    return Bench::Target::_narrow(object.in());
  };
  Bench::Target_var target = target_of(args.at(1)), first;
  std::optional<FloorClient> floor;
  // A stringified reference starts with "IOR:"; anything else is taken as the floor's port.
  if (args.at(0).starts_with("IOR:"))
    first = target_of(args.at(0));
  else
    floor.emplace(std::stoul(args.at(0)));
  const std::int64_t start = std::stoll(args.at(2)), phase = std::stoll(args.at(3));
  const int phases = 2 * std::stoi(args.at(4));
  const std::vector<std::uint8_t> nothing;
  const auto call_first = [&] { return floor ? floor->echo(nothing) : ping(first.in())(); };
  // Connects and warms both paths before the first timed phase.
  for (int i = 0; i < 100; ++i) call_first(), target->ping();
  std::string counts;
  for (int k = 0; k < phases; ++k) {
    // With phases of 300 ms, k = 3 runs from 900 to 1200 ms after start and calls target, as odd
    // phases do. An overrun shortens the next phase rather than shifting the rest.
    sleep_until(start + k * phase);
    const std::int64_t end = start + (k + 1) * phase;
    const long done = k % 2 == 0 ? calls_until(end, call_first) : calls_until(end, ping(target.in()));
    // The driver adds up the clients' counts by position, so their order must stay that of the
    // phases.
    counts += (k == 0 ? "" : " ") + std::to_string(done);
  }
  std::printf("%s\n", counts.c_str());
  orb->destroy();
  return 0;
}

int unread(const Args& args) {
  const CORBA::IOR ior(args.at(0).c_str());
  CORBA::ULong key_length = 0;
  const CORBA::Octet* key = ior.profile(CORBA::IORProfile::TAG_INTERNET_IOP)->objectkey(key_length);
  const auto* inet = dynamic_cast<const ZORV::InetAddress*>(ior.addr(CORBA::IORProfile::TAG_INTERNET_IOP));
  const int fd = open_idle_connections(inet->port(), 1).front();
  ::fcntl(fd, F_SETFL, O_NONBLOCK);
  const CORBA::ULong size = std::stoul(args.at(2)), count = std::stoul(args.at(1));
  // A request for echo_octets of size octets.
  const auto echo_request = [&](CORBA::ULong id) {
    return support::GiopRequest(std::span(key, key_length), "echo_octets", id, true)
        .ulong(size)
        .octets(size, 0x5a)
        .message();
  };
  std::vector<unsigned char> request;
  CORBA::ULong sent = 0;
  // at is how far the current request has gone: the request is built at 0, kept through partial
  // sends, and counted once its last octet is taken. sent is thus the number of whole requests,
  // and also the next id.
  for (std::size_t at = 0; sent < count;) {
    if (at == 0) request = echo_request(sent);
    const ssize_t n = ::send(fd, request.data() + at, request.size() - at, MSG_NOSIGNAL);
    if (n > 0) {
      at += static_cast<std::size_t>(n);
      if (at == request.size()) ++sent, at = 0;
      continue;
    }
    // The server broke the connection off, or has taken nothing for a second: it reads this peer no further.
    pollfd writable{fd, POLLOUT, 0};
    if ((n < 0 && errno != EAGAIN) || ::poll(&writable, 1, 1000) <= 0) break;
  }
  std::printf("sent %u\n", sent);
  // The driver waits for this line before it measures, and this process then holds the connection
  // open until its input is closed.
  std::fflush(stdout);
  // The replies stay unread until the row ends.
  for (char c; ::read(0, &c, 1) > 0;) {
  }
  ::close(fd);
  return 0;
}

int scale(const Args& args) {
  CORBA::ORB_var orb = make_orb(Args(args.begin() + 4, args.end()));
  CORBA::Object_var object = orb->string_to_object(args.at(0).c_str());
  Bench::Target_var plain = Bench::Target::_narrow(object.in());
  object = orb->string_to_object(args.at(1).c_str());
  Bench::Target_var loaded = Bench::Target::_narrow(object.in());
  const pid_t server = std::stoi(args.at(3));
  constexpr int kIdle = 5000;
  constexpr CORBA::ULong kObjects = 100000;

  // Both connections exist before the server's descriptors are counted.
  plain->ping();
  loaded->ping();
  const int descriptors = open_descriptors(server);
  const long before = resident_octets(server);
  std::vector<int> idle = open_idle_connections(std::stoul(args.at(2)), kIdle);
  // The server has taken them all in once it holds a descriptor for each.
  while (open_descriptors(server) < descriptors + kIdle) ::usleep(10000);
  loaded->ping();
  // The growth of the server's resident memory, shared out over the idle connections: 81,920,000
  // octets more would give 16,384 each.
  const long per_connection = (resident_octets(server) - before) / kIdle;
  // The floor member carries the plain server's median here, and zorv the loaded one's.
  const Medians beside_idle = interleave(7, 4000, ping(plain.in()), ping(loaded.in()));
  // The idle connections must be gone before the objects are measured, or both loads would count
  // in the second figure.
  for (int fd : idle) ::close(fd);
  while (open_descriptors(server) > descriptors) ::usleep(10000);

  loaded->populate(kObjects);
  const Medians beside_objects = interleave(7, 4000, ping(plain.in()), ping(loaded.in()));
  std::printf("alone %.9g idle %.9g alone_objects %.9g objects %.9g connection %ld\n", beside_idle.floor,
              beside_idle.zorv, beside_objects.floor, beside_objects.zorv, per_connection);
  orb->destroy();
  return 0;
}

}  // namespace bench
