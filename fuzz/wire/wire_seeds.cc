// Writes the seed corpora of the wire fuzzers: calls of every operation of FuzzWire::Target, in GIOP 1.0, 1.1 and
// 1.2, made by this process's ORB to its own server through a relay on loopback that records both directions.
// Each request becomes a seed of server_fuzzer (with a stream of all of one version's requests, and a 1.2 request
// cut into two fragments); each reply, its request id replaced by "RQID", becomes a seed of client_fuzzer after the
// octet that picks its version and operation.
//
// wire_seeds <corpus directory>: writes <directory>/server_fuzzer/* and <directory>/client_fuzzer/*.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "loopback.h"
#include "target.h"

namespace {

using Octets = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

std::uint32_t get_ulong(const Octets& m, std::size_t pos) {
  const bool little = (m[6] & 1) != 0;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{m[pos + i]} << (little ? 8 * i : 8 * (3 - i));
  return v;
}

void put_ulong(Octets& m, std::size_t pos, std::uint32_t v) {
  const bool little = (m[6] & 1) != 0;
  for (int i = 0; i < 4; ++i) m[pos + i] = static_cast<std::uint8_t>(v >> (little ? 8 * i : 8 * (3 - i)));
}

// Cuts a stream into whole GIOP messages.
std::vector<Octets> messages(const Octets& stream) {
  std::vector<Octets> out;
  for (std::size_t at = 0; at + 12 <= stream.size();) {
    const Octets header(stream.begin() + at, stream.begin() + at + 12);
    const std::size_t end = at + 12 + get_ulong(header, 8);
    out.emplace_back(stream.begin() + at, stream.begin() + end);
    at = end;
  }
  return out;
}

// Relays one connection to port, recording what each side sent into record (client first), until either side
// closes.
void relay(int client, std::uint16_t port, std::mutex& mutex, Octets record[2]) {
  fuzz_wire::Socket server(fuzz_wire::connect_to(port));
  pollfd p[2] = {{client, POLLIN, 0}, {server.fd(), POLLIN, 0}};
  std::uint8_t chunk[65536];
  for (;;) {
    if (::poll(p, 2, -1) <= 0) return;
    for (int side = 0; side < 2; ++side) {
      if (p[side].revents == 0) continue;
      const ssize_t n = ::recv(p[side].fd, chunk, sizeof chunk, 0);
      if (n <= 0) return;
      {
        std::lock_guard lock(mutex);
        record[side].insert(record[side].end(), chunk, chunk + n);
      }
      fuzz_wire::write_all(p[1 - side].fd, chunk, static_cast<std::size_t>(n));
    }
  }
}

// Relays every connection made to it to the target server, recording each.
class Relay {
 public:
  explicit Relay(std::uint16_t target_port) : listener_(fuzz_wire::listen_at_any_port(port_)) {
    std::thread([this, target_port] {
      for (int i = 0; i < max_connections; ++i) {
        const int client = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
        std::thread([this, client, target_port, i] { relay(client, target_port, mutex_, connections_[i]); }).detach();
      }
    }).detach();
  }
  std::uint16_t port() const { return port_; }
  // What each side of the i-th connection has sent so far.
  Octets sent(int i, int side) {
    std::lock_guard lock(mutex_);
    return connections_[i][side];
  }

 private:
  static constexpr int max_connections = 3;
  std::uint16_t port_ = 0;
  fuzz_wire::Socket listener_;
  std::mutex mutex_;
  Octets connections_[max_connections][2];
};

// A 1.2 Request or Reply cut into a first part that holds its first body octets and a Fragment with the rest.
Octets fragmented(const Octets& m) {
  constexpr std::size_t first_body = 16;
  Octets first(m.begin(), m.begin() + 12 + first_body);
  first[6] |= 2;
  put_ulong(first, 8, first_body);
  Octets fragment(m.begin(), m.begin() + 16);
  fragment[6] &= 1;
  fragment[7] = 7;
  fragment.insert(fragment.end(), m.begin() + 12 + first_body, m.end());
  std::copy(m.begin() + 12, m.begin() + 16, fragment.begin() + 12);
  put_ulong(fragment, 8, static_cast<std::uint32_t>(fragment.size() - 12));
  first.insert(first.end(), fragment.begin(), fragment.end());
  return first;
}

// Where the request id of a Request or Reply stands: after the header in 1.2, after the service contexts before.
std::size_t id_offset(const Octets& m) {
  std::size_t pos = 12;
  if (m[5] < 2) {
    const std::uint32_t count = get_ulong(m, pos);
    pos += 4;
    for (std::uint32_t n = 0; n < count; ++n) pos = (pos + 8 + get_ulong(m, pos + 4) + 3) & ~std::size_t{3};
  }
  return pos;
}

void write_file(const fs::path& path, const Octets& octets) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()), octets.size());
}

// Calls every operation once through target, in the order of the client fuzzer's operation numbers.
void call_all(FuzzWire::Target_ptr target, CORBA::Object_ptr self) {
  FuzzWire::Choice text, anys, real;
  text.text("seven");
  FuzzWire::Anys list(2);
  list.length(2);
  list[0] <<= CORBA::Long{7};
  list[1] <<= text;
  anys.anys(list);
  real.real(7.5);
  FuzzWire::Node_var node = new fuzz_wire::Node_impl, second = new fuzz_wire::Node_impl;
  FuzzWire::Label_var label = new FuzzWire::Label("one");
  node->id(1);
  node->payload() <<= anys;
  node->label(label.in());
  node->next(second.in());
  second->id(2);
  second->next(node.in());  // a cycle, which the encoder writes as an indirection
  CORBA::Any any;
  any <<= node.in();

  CORBA::Any_var a = target->echo_any(any);
  FuzzWire::Choice_var c = target->echo_choice(anys);
  FuzzWire::Node_var n = target->echo_node(node.in());
  CORBA::Object_var o = target->echo_object(self);
  FuzzWire::Target_var t = target->echo_target(target);
  target->note(any, real);
  CORBA::Any_var ao;
  FuzzWire::Label_var lo;
  FuzzWire::Node_var m = target->mixed(any, text, node.in(), self, ao.out(), real, lo.out());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wire_seeds <corpus directory>\n");
    return 2;
  }
  const fs::path server_dir = fs::path(argv[1]) / "server_fuzzer", client_dir = fs::path(argv[1]) / "client_fuzzer";
  fs::create_directories(server_dir);
  fs::create_directories(client_dir);

  fuzz_wire::TargetServer server;
  Relay relay(server.port());
  for (int minor = 0; minor < 3; ++minor) {
    const std::string loc =
        "corbaloc:iiop:1." + std::to_string(minor) + "@127.0.0.1:" + std::to_string(relay.port()) + "/Fuzz";
    FuzzWire::Target_var target = fuzz_wire::target_at(server.orb(), loc);
    call_all(target.in(), server.reference());
  }

  // Each version has a connection of its own; the messages tell their versions.
  for (int minor = 0; minor < 3; ++minor) {
    const std::vector<Octets> requests = messages(relay.sent(minor, 0)), replies = messages(relay.sent(minor, 1));
    const std::string version = "giop1_" + std::to_string(minor);
    Octets stream;
    int n = 0;
    for (const Octets& request : requests) {
      if (request[5] != minor) continue;
      stream.insert(stream.end(), request.begin(), request.end());
      write_file(server_dir / (version + "_request" + std::to_string(n++)), request);
      if (minor == 2 && n == 7) write_file(server_dir / (version + "_fragments"), fragmented(request));
    }
    write_file(server_dir / (version + "_all"), stream);

    // The replies answer the operations in order, the oneway note (operation 5) excepted.
    unsigned op = 0;
    for (const Octets& answer : replies) {
      if (answer[5] != minor) continue;
      Octets reply = answer;
      std::copy_n("RQID", 4, reply.begin() + static_cast<std::ptrdiff_t>(id_offset(reply)));
      Octets seed = {static_cast<std::uint8_t>(minor + 3 * op)};
      seed.insert(seed.end(), reply.begin(), reply.end());
      write_file(client_dir / (version + "_reply" + std::to_string(op)), seed);
      if (minor == 2 && op == 0) {
        seed.resize(1);
        const Octets cut = fragmented(reply);
        seed.insert(seed.end(), cut.begin(), cut.end());
        write_file(client_dir / (version + "_fragments"), seed);
      }
      op = op == 4 ? 6 : op + 1;
    }
  }
  std::fflush(nullptr);
  ::_exit(0);  // the ORB's threads still run; nothing of this process needs an orderly end
}
