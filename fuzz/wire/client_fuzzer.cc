// A client's connection under arbitrary reply octets: a call of FuzzWire::Target is made through the generated stub
// to a fake server on loopback, which reads the request and answers with the input, then closes. The call must end,
// in a result or an exception, whatever the input holds.
//
// The input's first octet picks the GIOP version of the reference (its value modulo 3) and the operation (the
// quotient modulo 7); the rest is what the fake server sends. Each "RQID" in it becomes the id of the request just
// read, in the byte order of the first message, so that seeds (replies that Zorv wrote) answer the call in flight.
//
// A reply may forward the call to any address: connections to anywhere but the fake server are refused at once, and
// host names are not looked up, so that the call meets a refusal instead of the network (whose connection attempts
// and look-ups take minutes to give up) or another program on this host.
#include <dlfcn.h>
#include <netdb.h>

#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "loopback.h"
#include "target.h"

namespace {

using Octets = std::vector<std::uint8_t>;

std::uint32_t get_ulong(const Octets& m, std::size_t pos, bool little) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{m[pos + i]} << (little ? 8 * i : 8 * (3 - i));
  return v;
}

// The request id of a whole GIOP Request or LocateRequest message that Zorv wrote.
std::uint32_t request_id(const Octets& m) {
  const bool little = (m[6] & 1) != 0;
  std::size_t pos = 12;
  if (m[5] < 2 && m[7] == 0) {  // a 1.0 or 1.1 Request: the service contexts come first
    const std::uint32_t count = get_ulong(m, pos, little);
    pos += 4;
    for (std::uint32_t n = 0; n < count; ++n) {
      pos += 4;
      const std::uint32_t length = get_ulong(m, pos, little);
      pos = (pos + 4 + length + 3) & ~std::size_t{3};
    }
  }
  return get_ulong(m, pos, little);
}

// The fake server: one connection per call, answered with the current input.
class FakeServer {
 public:
  FakeServer() : listener_(fuzz_wire::listen_at_any_port(port_)) {
    std::thread([this] { serve(); }).detach();
  }

  std::uint16_t port() const { return port_; }

  // Answers the next connection with reply; the call runs while it may be taken.
  void offer(const std::uint8_t* reply, std::size_t size) {
    std::lock_guard lock(mutex_);
    reply_.assign(reply, reply + size);
    served_ = false;
  }
  // Whether the offered reply was taken by a connection, after which that connection is closed.
  bool served() {
    std::unique_lock lock(mutex_);
    if (taken_) done_.wait(lock, [&] { return !taken_; });
    return served_;
  }

 private:
  void serve() {
    for (;;) {
      if (!fuzz_wire::wait_for(listener_.fd(), POLLIN)) continue;
      fuzz_wire::Socket conn(::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC));
      if (conn.fd() < 0) continue;
      Octets request(12);
      if (!fuzz_wire::read_exactly(conn.fd(), request.data(), 12)) continue;
      const std::uint32_t size = get_ulong(request, 8, (request[6] & 1) != 0);
      request.resize(12 + size);
      if (size > (1u << 20) || !fuzz_wire::read_exactly(conn.fd(), request.data() + 12, size)) continue;
      Octets reply = take();
      patch_ids(reply, request_id(request));
      if (fuzz_wire::write_all(conn.fd(), reply.data(), reply.size())) ::shutdown(conn.fd(), SHUT_WR);
      fuzz_wire::drain(conn.fd());
      std::lock_guard lock(mutex_);
      taken_ = false;
      done_.notify_all();
    }
  }

  Octets take() {
    std::lock_guard lock(mutex_);
    taken_ = true;
    served_ = true;
    return reply_;
  }

  static void patch_ids(Octets& reply, std::uint32_t id) {
    const bool little = reply.size() > 6 && (reply[6] & 1) != 0;
    for (std::size_t at = 0; at + 4 <= reply.size(); ++at) {
      if (std::memcmp(reply.data() + at, "RQID", 4) != 0) continue;
      for (int i = 0; i < 4; ++i) reply[at + i] = static_cast<std::uint8_t>(id >> (little ? 8 * i : 8 * (3 - i)));
    }
  }

  std::uint16_t port_ = 0;
  fuzz_wire::Socket listener_;
  std::mutex mutex_;
  std::condition_variable done_;
  Octets reply_;
  bool taken_ = false;
  bool served_ = false;
};

CORBA::ORB_ptr orb = nullptr;
FakeServer* fake = nullptr;
FuzzWire::Target_ptr targets[3];

void call(FuzzWire::Target_ptr target, unsigned op) {
  try {
    switch (op) {
      case 0: {
        CORBA::Any a;
        a <<= CORBA::Long{7};
        CORBA::Any_var r = target->echo_any(a);
        break;
      }
      case 1: {
        FuzzWire::Choice c;
        c.text("seven");
        FuzzWire::Choice_var r = target->echo_choice(c);
        break;
      }
      case 2: {
        FuzzWire::Node_var r = target->echo_node(nullptr);
        break;
      }
      case 3: {
        CORBA::Object_var r = target->echo_object(target);
        break;
      }
      case 4: {
        FuzzWire::Target_var r = target->echo_target(target);
        break;
      }
      case 5: {
        CORBA::Any a;
        FuzzWire::Choice c;
        c.number(7);
        target->note(a, c);
        break;
      }
      default: {
        CORBA::Any a, ao_keep;
        FuzzWire::Choice c, co;
        c.real(7.0);
        co.number(7);
        CORBA::Any_var ao;
        FuzzWire::Label_var lo;
        FuzzWire::Node_var r = target->mixed(a, c, nullptr, CORBA::Object::_nil(), ao.out(), co, lo.out());
        break;
      }
    }
  } catch (const CORBA::Exception&) {
  }
}

}  // namespace

// The C library's look-up and connect, as this program sees them.
extern "C" int getaddrinfo(const char*, const char*, const addrinfo*, addrinfo**) { return EAI_NONAME; }

extern "C" int connect(int fd, const sockaddr* addr, socklen_t length) {
  static auto real = reinterpret_cast<int (*)(int, const sockaddr*, socklen_t)>(::dlsym(RTLD_NEXT, "connect"));
  const auto* inet = reinterpret_cast<const sockaddr_in*>(addr);
  if (addr == nullptr || addr->sa_family != AF_INET || length < sizeof(sockaddr_in) ||
      inet->sin_addr.s_addr != htonl(INADDR_LOOPBACK) || fake == nullptr || inet->sin_port != htons(fake->port())) {
    return errno = ECONNREFUSED, -1;
  }
  return real(fd, addr, length);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // No host name is looked up: a forward in a reply may name any host.
  char* argv[] = {
      const_cast<char*>("fuzz"), const_cast<char*>("-ORBNoIIOPServer"), const_cast<char*>("-ORBGIOPVersion"),
      const_cast<char*>("1.2"),  const_cast<char*>("-ORBNoResolve"),    nullptr};
  int argc = 5;
  orb = CORBA::ORB_init(argc, argv);
  fuzz_wire::register_node_factory(orb);
  fake = new FakeServer;
  for (int minor = 0; minor < 3; ++minor) {
    const std::string loc =
        "corbaloc:iiop:1." + std::to_string(minor) + "@127.0.0.1:" + std::to_string(fake->port()) + "/Fuzz";
    targets[minor] = fuzz_wire::target_at(orb, loc);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  fake->offer(data + 1, size - 1);
  FuzzWire::Target_ptr target = targets[data[0] % 3];
  // A call may meet the connection of the last input still closing; it is made again on a fresh one.
  for (int attempt = 0; attempt < 3; ++attempt) {
    call(target, (data[0] / 3) % 7);
    if (fake->served()) break;
  }
  return 0;
}
